/*
 * Runs the current-code flexure window. The constructor lays out the section, material, action,
 * result and 1985 comparison frames. It wires the option buttons to show or hide rows, and the
 * grade lists to their 1985 counterparts. It then resets everything with qk and binds γ0Md to the
 * published action combinations. yunx gathers every field into a FlexureComparisonForm and runs
 * compareFlexure. It fills the result fields for design or for check, then writes the report.
 */
#include "frmxgzm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "comparisongrades.h"
#include "currentcodefigures.h"
#include "typednumber.h"
#include "fedfields.h"
#include "flexurecomparison.h"
#include "forms.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"
#include "materialgrades.h"
#include "windowregistry.h"

namespace vardex {

namespace {

// Hides or shows a field together with its caption, if a QLabel named "lbl" plus the field's
// object name exists under the same parent; without one, only the field changes.
void showRow(QLineEdit* field, bool shown)
{
    field->setVisible(shown);
    if (QLabel* label = field->parentWidget()->findChild<QLabel*>(QStringLiteral("lbl") + field->objectName()))
        label->setVisible(shown);
}

}  // namespace

// The order matters: qk runs before fed_ is created, so the defaults are in place before γ0Md is
// bound.
frmxgzm::frmxgzm(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmxgzm", QStringLiteral("正截面抗弯承载力（JTG 3362-2018）"));
    // The run command calls yunx and the 清空 command calls qk.
    addCommandMenus(this, [this] { yunx(); }, "qingk", QStringLiteral("清空"), [this] { qk(); });
    addHelpMenu(workspace_, this, QStringLiteral("frmxgzmh"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);

    QGroupBox* Frame1 = widgets::frame(central, "Frame1", QStringLiteral("截面(mm)"));
    optjx = widgets::optionButton(Frame1, "optjx", QStringLiteral("矩形"));
    optt = widgets::optionButton(Frame1, "optt", QStringLiteral("T形(翼缘受压)"));
    addRow(Frame1, QString(), optjx);
    addRow(Frame1, QString(), optt);
    txtb = addField(Frame1, "txtb", QStringLiteral("宽度b＝"), false, QStringLiteral("矩形截面宽度或T形截面腹板宽度"));
    txth = addField(Frame1, "txth", QStringLiteral("高度h＝"), false);
    txtbf = addField(Frame1, "txtbf", QStringLiteral("翼缘宽度b′f＝"), false);
    txthf = addField(Frame1, "txthf", QStringLiteral("翼缘厚度h′f＝"), false);
    txtas = addField(Frame1, "txtas", QStringLiteral("as＝"), false, QStringLiteral("受拉钢筋合力点至受拉边缘的距离"));
    txtasy = addField(Frame1, "txtasy", QStringLiteral("a′s＝"), false,
                      QStringLiteral("受压钢筋合力点至受压边缘的距离"));
    // Frame1 spans two grid rows in column 0; Frame2 over Frame3 fill column 1, and Frame4 over
    // Frame5 fill column 2.
    columns->addWidget(Frame1, 0, 0, 2, 1);

    QGroupBox* Frame2 = widgets::frame(central, "Frame2", QStringLiteral("材料"));
    // One grade list feeds both the tension and the compression steel lists.
    const QStringList steels = widgets::qsList(rcdesign::jtg3362::kSteelGrades);
    cbohnt = widgets::fixedList(Frame2, "cbohnt", widgets::qsList(rcdesign::jtg3362::kConcreteClasses));
    addRow(Frame2, QStringLiteral("混凝土＝"), cbohnt);
    cbogj = widgets::fixedList(Frame2, "cbogj", steels);
    addRow(Frame2, QStringLiteral("受拉钢筋＝"), cbogj);
    cbogjy = widgets::fixedList(Frame2, "cbogjy", steels);
    addRow(Frame2, QStringLiteral("受压钢筋＝"), cbogjy);
    cbohnt85 = widgets::fixedList(Frame2, "cbohnt85", widgets::qsList(rcdesign::kConcreteGrades));
    addRow(Frame2, QStringLiteral("1985年规范混凝土＝"), cbohnt85);
    cbogj85 = widgets::fixedList(Frame2, "cbogj85", widgets::qsList(rcdesign::kSteelGrades));
    addRow(Frame2, QStringLiteral("1985年规范钢筋＝"), cbogj85);
    columns->addWidget(Frame2, 0, 1);

    QGroupBox* Frame3 = widgets::frame(central, "Frame3", QStringLiteral("作用与计算类型"));
    txtmd = addField(Frame3, "txtmd", QStringLiteral("γ0Md(kN·m)＝"), false,
                     QStringLiteral("弯矩设计值，含结构重要性系数γ0（作用组合的基本组合）"));
    txtasyl = addField(Frame3, "txtasyl", QStringLiteral("已配A′s(mm2)＝"), false,
                       QStringLiteral("已配受压钢筋面积，0或空为不计受压钢筋"));
    optsj = widgets::optionButton(Frame3, "optsj", QStringLiteral("设计(求As)"));
    optfh = widgets::optionButton(Frame3, "optfh", QStringLiteral("复核(求Mu)"));
    addRow(Frame3, QString(), optsj);
    addRow(Frame3, QString(), optfh);
    txtasl = addField(Frame3, "txtasl", QStringLiteral("已配As(mm2)＝"), false);
    columns->addWidget(Frame3, 1, 1);

    QGroupBox* Frame4 = widgets::frame(central, "Frame4", QStringLiteral("计算结果"));
    txtx = addField(Frame4, "txtx", QStringLiteral("受压区高度x(mm)＝"), true,
                    QStringLiteral("复核时为平衡方程的x，超筋时按ξb·h0计算Mu"));
    txtxb = addField(Frame4, "txtxb", QStringLiteral("ξb·h0(mm)＝"), true);
    txtasr = addField(Frame4, "txtasr", QStringLiteral("所需As(mm2)＝"), true);
    txtasyr = addField(Frame4, "txtasyr", QStringLiteral("所需A′s(mm2)＝"), true);
    txtmu = addField(Frame4, "txtmu", QStringLiteral("Mu(kN·m)＝"), true);
    txtrho = addField(Frame4, "txtrho", QStringLiteral("配筋率ρ(%)＝"), true);
    txtrmin = addField(Frame4, "txtrmin", QStringLiteral("ρmin(%)＝"), true);
    txtjg = addField(Frame4, "txtjg", QStringLiteral("结论＝"), true);
    columns->addWidget(Frame4, 0, 2);

    QGroupBox* Frame5 = widgets::frame(central, "Frame5", QStringLiteral("1985年规范对照"));
    txtx85 = addField(Frame5, "txtx85", QStringLiteral("x(mm)＝"), true);
    txtas85 = addField(Frame5, "txtas85", QStringLiteral("Ag(mm2)＝"), true);
    txtmu85 = addField(Frame5, "txtmu85", QStringLiteral("MP(kN·m)＝"), true);
    columns->addWidget(Frame5, 1, 2);

    // Shape buttons show or hide the flange rows; mode buttons swap the design rows for the check
    // rows.
    widgets::onSelected(optjx, this, [this] { chooseShape(false); });
    widgets::onSelected(optt, this, [this] { chooseShape(true); });
    widgets::onSelected(optsj, this, [this] { chooseMode(true); });
    widgets::onSelected(optfh, this, [this] { chooseMode(false); });
    // A pick of a current grade sets the 1985 list beside it to its default.
    connect(cbohnt, &QComboBox::activated, this, [this] {
        widgets::choose(cbohnt85, widgets::qs(rcwindows::concrete1985For(widgets::listText(cbohnt))));
    });
    // QComboBox::activated fires only on a user pick, so the programmatic choices in qk set the
    // 1985 lists themselves.
    connect(cbogj, &QComboBox::activated, this, [this] {
        widgets::choose(cbogj85, widgets::qs(rcwindows::steel1985For(widgets::listText(cbogj))));
    });

    // fed_ is still null here, and qk's null test lets this call run.
    qk();
    // γ0Md follows the basic combination of the last run of 作用组合.
    fed_ = new FedFields(this);
    const Publication<ActionCombinationsRun>& combinations = workspace_.published.combinations;
    // The lambda keeps a reference to the publication, so each call reads its current value rather
    // than the value at construction.
    fed_->bind(txtmd, {&combinations}, [&combinations]() -> std::optional<FedText> {
        // With no combination run yet there is no fed value for γ0Md.
        if (!combinations.value())
            return std::nullopt;
        return FedText{combinations.value()->Sud, QStringLiteral("取自作用组合 基本组合Sud")};
    });
}

// Only the rows are hidden; yunx still reads txtbf and txthf for a rectangle.
void frmxgzm::chooseShape(bool tee)
{
    showRow(txtbf, tee);
    showRow(txthf, tee);
}

// Design shows required As, A′s and the 1985 Ag; check shows the given As, Mu and the 1985 MP; x,
// ξb·h0, ρ, ρmin, the verdict and the 1985 x stay visible in both.
void frmxgzm::chooseMode(bool design)
{
    showRow(txtasl, !design);
    showRow(txtasr, design);
    showRow(txtasyr, design);
    showRow(txtmu, !design);
    showRow(txtas85, design);
    showRow(txtmu85, !design);
}

void frmxgzm::yunx()
{
    // These fields are passed to runAndHide and cleared before each fill, so a field of the other
    // mode never keeps an old value.
    const QList<QWidget*> results{txtx, txtxb, txtasr, txtmu, txtasyr, txtrho, txtrmin, txtjg, txtx85, txtas85, txtmu85};
    runAndHide(workspace_, this, results, [&] {
        rcwindows::FlexureComparisonForm form;
        // f aliases form.current, so every assignment below fills the current-code part of the
        // form.
        rcdesign::jtg3362::FlexureForm& f = form.current;
        f.tee = optt->isChecked();
        f.design = optsj->isChecked();
        f.concrete = widgets::listText(cbohnt);
        f.tensionSteel = widgets::listText(cbogj);
        f.compressionSteel = widgets::listText(cbogjy);
        f.b = typedNumber(txtb);
        f.h = typedNumber(txth);
        f.bf = typedNumber(txtbf);
        f.hf = typedNumber(txthf);
        f.as = typedNumber(txtas);
        f.asPrime = typedNumber(txtasy);
        // An empty A′s means none.
        f.AsPrime = widgets::fieldText(txtasyl).find_first_not_of(' ') == std::string::npos ? std::optional<double>(0)
                                                                                           : typedNumber(txtasyl);
        f.Md = typedNumber(txtmd);
        f.As = typedNumber(txtasl);
        // The caption of the checked shape button goes into the form for the report.
        form.shape = (f.tee ? optt : optjx)->text().toStdString();
        form.concrete1985 = widgets::listText(cbohnt85);
        form.steel1985 = widgets::listText(cbogj85);

        // Every result first; then the fields; then the report.
        const rcwindows::FlexureComparison r = rcwindows::compareFlexure(form);
        clearResults(results);
        // With no design result, the check result is used without a test, so compareFlexure must
        // supply one of the two.
        if (r.design) {
            widgets::setFieldText(txtx, rcwindows::figure(r.design->x, 2));
            widgets::setFieldText(txtxb, rcwindows::figure(r.design->xb, 2));
            widgets::setFieldText(txtasr, rcwindows::figure(r.design->As, 2));
            widgets::setFieldText(txtasyr, rcwindows::figure(r.design->AsPrimeRequired, 2));
            // Ratios show four decimals, other figures two.
            widgets::setFieldText(txtrho, rcwindows::figure(r.design->rho, 4));
            widgets::setFieldText(txtrmin, rcwindows::figure(r.design->rhoMin, 4));
            // In design the verdict is only whether ρ reaches ρmin; otherwise the steel is to be
            // set by ρmin.
            txtjg->setText(r.design->rho >= r.design->rhoMin ? QStringLiteral("满足ρmin")
                                                            : QStringLiteral("按ρmin配筋"));
        } else {
            widgets::setFieldText(txtx, rcwindows::figure(r.check->x, 2));
            widgets::setFieldText(txtxb, rcwindows::figure(r.check->xb, 2));
            widgets::setFieldText(txtmu, rcwindows::figure(r.check->Mu, 2));
            widgets::setFieldText(txtrho, rcwindows::figure(r.check->rho, 4));
            widgets::setFieldText(txtrmin, rcwindows::figure(r.check->rhoMin, 4));
            const bool minimum = r.check->rho >= r.check->rhoMin;
            // Three outcomes: passed with ρ ≥ ρmin gives 满足; passed with, say, ρ 0.15 < ρmin 0.20
            // gives 不满足ρmin; not passed gives 不满足 whatever ρ is.
            txtjg->setText(r.check->passed && minimum ? QStringLiteral("满足")
                                                      : r.check->passed ? QStringLiteral("不满足ρmin")
                                                                        : QStringLiteral("不满足"));
        }
        // When the 1985 calculation stopped, its fields stay as clearResults left them.
        if (!r.old.stopped) {
            widgets::setFieldText(txtx85, rcwindows::figure(r.old.x, 2));
            if (r.design)
                widgets::setFieldText(txtas85, rcwindows::figure(r.old.Ag, 2));
            else
                widgets::setFieldText(txtmu85, rcwindows::figure(r.old.MP, 2));
        }
        // The report comes last, from the same form and result that filled the fields.
        rcwindows::writeFlexureReport(workspace_.report, form, r);
    });
}

// Clears every QLineEdit child, results included, and resets buttons and lists to their defaults.
void frmxgzm::qk()
{
    for (QLineEdit* f : findChildren<QLineEdit*>())
        f->clear();
    optjx->setChecked(true);
    optsj->setChecked(true);
    // Called directly so the visible rows match the buttons whatever signals setChecked sends.
    chooseShape(false);
    chooseMode(true);
    widgets::choose(cbohnt, QStringLiteral("C30"));
    widgets::choose(cbogj, QStringLiteral("HRB400"));
    widgets::choose(cbogjy, QStringLiteral("HRB400"));
    // The 1985 lists are set here because choose does not trigger the activated handlers.
    widgets::choose(cbohnt85, QStringLiteral("30号"));
    widgets::choose(cbogj85, QStringLiteral("Ⅲ级"));
    if (fed_)
        fed_->clear();
}

}  // namespace vardex

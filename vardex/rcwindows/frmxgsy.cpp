/*
 * Computes crack width, stiffness, long-term deflection and camber of a rectangular or T girder or
 * slab from the fields of six frames. The constructor builds four input frames (section, materials
 * and bars, member and environment, actions) and two result frames whose thirteen fields make up
 * results_. FedFields keeps Ms and Ml filled from the published combinations run. yunx copies
 * every input into a CrackDeflectionForm inside runAndHide, computes and formats all results,
 * fills the result fields and writes the report. qk resets the inputs and lets Ms and Ml follow
 * the combinations again.
 */
#include "frmxgsy.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <optional>

#include "crackdeflectionrun.h"
#include "fedfields.h"
#include "forms.h"
#include "jtg3362/cracks.h"
#include "jtg3362/materials.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"
#include "windowregistry.h"

namespace vardex {

frmxgsy::frmxgsy(Workspace& workspace) : workspace_(workspace), fed_(new FedFields(this))
{
    widgets::window(this, "frmxgsy", QStringLiteral("裂缝宽度与挠度（JTG 3362-2018）"));
    // The run and clear commands come from addCommandMenus; the help item opens the window
    // registered as frmxgsyh.
    addCommandMenus(this, [this] { yunx(); }, "qingk", QStringLiteral("清空"), [this] { qk(); });
    QMenu* help = widgets::menu(this, "bz", QStringLiteral("帮助(&H)"));
    connect(widgets::menuItem(help, "bangzh", QStringLiteral("帮助")), &QAction::triggered, this,
            [this] { workspace_.windows.show(QStringLiteral("frmxgsyh")); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);

    QGroupBox* Frame1 = widgets::frame(central, "Frame1", QStringLiteral("截面"));
    optjx = widgets::optionButton(Frame1, "optjx", QStringLiteral("矩形"));
    optt = widgets::optionButton(Frame1, "optt", QStringLiteral("T形（翼缘受压）"));
    // The option buttons take rows with empty captions so they line up with the fields below them.
    addRow(Frame1, QString(), optjx);
    addRow(Frame1, QString(), optt);
    // The flag of addField is false for every input and true only for the result fields of Frame5
    // and Frame6; the optional text after it is a note for that field.
    txtb = addField(Frame1, "txtb", QStringLiteral("腹板宽度b(mm)＝"), false, QStringLiteral("矩形截面为截面宽度"));
    txth = addField(Frame1, "txth", QStringLiteral("梁高h(mm)＝"), false);
    txtbf = addField(Frame1, "txtbf", QStringLiteral("翼缘宽度b′f(mm)＝"), false);
    txthf = addField(Frame1, "txthf", QStringLiteral("翼缘厚度h′f(mm)＝"), false);
    columns->addWidget(Frame1, 0, 0);

    QGroupBox* Frame2 = widgets::frame(central, "Frame2", QStringLiteral("材料与钢筋"));
    // Fixed lists of the JTG 3362 concrete classes and steel grades; qk resets each to its first
    // entry.
    cbohnt = widgets::fixedList(Frame2, "cbohnt", widgets::qsList(rcdesign::jtg3362::kConcreteClasses));
    addRow(Frame2, QStringLiteral("混凝土＝"), cbohnt);
    cbogj = widgets::fixedList(Frame2, "cbogj", widgets::qsList(rcdesign::jtg3362::kSteelGrades));
    addRow(Frame2, QStringLiteral("受拉钢筋＝"), cbogj);
    chkhy = widgets::checkBox(Frame2, "chkhy", QStringLiteral("环氧涂层"));
    addRow(Frame2, QString(), chkhy);
    txtasl = addField(Frame2, "txtasl", QStringLiteral("钢筋面积As(mm²)＝"), false);
    // Several diameters go in one field, separated by spaces, with their counts in txtn in the
    // same order; yunx passes both strings on as typed.
    txtd = addField(Frame2, "txtd", QStringLiteral("钢筋直径d(mm)＝"), false,
                    QStringLiteral("几种直径以空格分开，如“32 25”"));
    txtn = addField(Frame2, "txtn", QStringLiteral("钢筋根数n＝"), false,
                    QStringLiteral("与直径一一对应，以空格分开，如“4 2”"));
    chkhj = widgets::checkBox(Frame2, "chkhj", QStringLiteral("焊接骨架"));
    addRow(Frame2, QString(), chkhj);
    txtc = addField(Frame2, "txtc", QStringLiteral("净保护层c(mm)＝"), false,
                    QStringLiteral("最外排受拉钢筋的混凝土净保护层，大于50mm时按50mm计"));
    txtas = addField(Frame2, "txtas", QStringLiteral("钢筋重心至受拉边as(mm)＝"), false);
    columns->addWidget(Frame2, 1, 0, 2, 1);

    QGroupBox* Frame3 = widgets::frame(central, "Frame3", QStringLiteral("构件与环境"));
    optl = widgets::optionButton(Frame3, "optl", QStringLiteral("梁"));
    optbs = widgets::optionButton(Frame3, "optbs", QStringLiteral("板"));
    addRow(Frame3, QString(), optl);
    addRow(Frame3, QString(), optbs);
    cbohj = widgets::fixedList(Frame3, "cbohj", widgets::qsList(rcdesign::jtg3362::kEnvironmentClasses));
    addRow(Frame3, QStringLiteral("环境类别＝"), cbohj);
    columns->addWidget(Frame3, 0, 1);

    QGroupBox* Frame4 = widgets::frame(central, "Frame4", QStringLiteral("作用效应"));
    txtms = addField(Frame4, "txtms", QStringLiteral("频遇组合Ms(kN·m)＝"), false,
                     QStringLiteral("不计冲击；取自作用组合的频遇组合"));
    txtml = addField(Frame4, "txtml", QStringLiteral("准永久组合Ml(kN·m)＝"), false,
                     QStringLiteral("不计冲击；取自作用组合的准永久组合"));
    txtmg = addField(Frame4, "txtmg", QStringLiteral("永久作用MG(kN·m)＝"), false,
                     QStringLiteral("结构重力等永久作用的跨中弯矩，用于预拱度"));
    txtl = addField(Frame4, "txtl", QStringLiteral("计算跨径l(m)＝"), false);
    columns->addWidget(Frame4, 1, 1);

    QGroupBox* Frame5 = widgets::frame(central, "Frame5", QStringLiteral("裂缝宽度"));
    // yunx fills these result fields and qk clears them together with the inputs.
    txtss = addField(Frame5, "txtss", QStringLiteral("钢筋应力σss(MPa)＝"), true);
    txtrte = addField(Frame5, "txtrte", QStringLiteral("有效配筋率ρte＝"), true);
    txtwcr = addField(Frame5, "txtwcr", QStringLiteral("裂缝宽度Wcr(mm)＝"), true);
    txtwlim = addField(Frame5, "txtwlim", QStringLiteral("限值(mm)＝"), true);
    txtjg1 = addField(Frame5, "txtjg1", QStringLiteral("结论＝"), true);
    columns->addWidget(Frame5, 0, 2);

    QGroupBox* Frame6 = widgets::frame(central, "Frame6", QStringLiteral("挠度与预拱度"));
    txtmcr = addField(Frame6, "txtmcr", QStringLiteral("开裂弯矩Mcr(kN·m)＝"), true);
    txtb0 = addField(Frame6, "txtb0", QStringLiteral("全截面刚度B0(kN·m²)＝"), true);
    txtbb = addField(Frame6, "txtbb", QStringLiteral("刚度B(kN·m²)＝"), true);
    txtyq = addField(Frame6, "txtyq", QStringLiteral("长期增长系数ηθ＝"), true);
    txtfq = addField(Frame6, "txtfq", QStringLiteral("汽车人群长期挠度(mm)＝"), true);
    txtflim = addField(Frame6, "txtflim", QStringLiteral("限值l/600(mm)＝"), true);
    txtjg2 = addField(Frame6, "txtjg2", QStringLiteral("结论＝"), true);
    txtyg = addField(Frame6, "txtyg", QStringLiteral("预拱度(mm)＝"), true);
    columns->addWidget(Frame6, 1, 2, 2, 1);

    // These are the thirteen result fields, in frame order, that runAndHide receives on every run.
    results_ = {txtss, txtrte, txtwcr, txtwlim, txtjg1, txtmcr, txtb0, txtbb, txtyq, txtfq, txtflim, txtjg2, txtyg};

    // A rectangle disables the flange fields and a T enables them; disabled fields keep their
    // text, and yunx passes txtbf and txthf whatever the shape.
    widgets::onSelected(optjx, this, [this] { flangeFields(false); });
    widgets::onSelected(optt, this, [this] { flangeFields(true); });

    // The starting state: a rectangular beam; Ms and Ml from the combinations.
    optjx->setChecked(true);
    optl->setChecked(true);
    // Each provider built by take reads this publication whenever FedFields asks for a value.
    const Publication<ActionCombinationsRun>& combinations = workspace_.published.combinations;
    // take turns a pointer to a QString member of ActionCombinationsRun and an origin note into a
    // provider that yields nullopt while no run is published, and otherwise that member's text
    // paired with the note.
    const auto take = [&combinations](QString ActionCombinationsRun::*value, const QString& origin) {
        return [&combinations, value, origin]() -> std::optional<FedText> {
            if (!combinations.value())
                return std::nullopt;
            return FedText{(*combinations.value()).*value, origin};
        };
    };
    // Ms is bound to Sfd and Ml to Sqd, each with the combinations publication as its only
    // dependency.
    fed_->bind(txtms, {&combinations}, take(&ActionCombinationsRun::Sfd, QStringLiteral("取自作用组合 频遇组合Sfd")));
    fed_->bind(txtml, {&combinations}, take(&ActionCombinationsRun::Sqd, QStringLiteral("取自作用组合 准永久组合Sqd")));
}

void frmxgsy::flangeFields(bool tee)
{
    txtbf->setEnabled(tee);
    txthf->setEnabled(tee);
}

void frmxgsy::yunx()
{
    // The whole run goes through runAndHide together with results_.
    runAndHide(workspace_, this, results_, [this] {
        rcwindows::CrackDeflectionForm f;
        f.tee = optt->isChecked();
        f.txtb = widgets::fieldText(txtb);
        f.txth = widgets::fieldText(txth);
        f.txtbf = widgets::fieldText(txtbf);
        f.txthf = widgets::fieldText(txthf);
        f.cbohnt = widgets::listText(cbohnt);
        f.cbogj = widgets::listText(cbogj);
        f.chkhy = chkhy->isChecked();
        f.txtasl = widgets::fieldText(txtasl);
        f.txtd = widgets::fieldText(txtd);
        f.txtn = widgets::fieldText(txtn);
        f.chkhj = chkhj->isChecked();
        f.txtc = widgets::fieldText(txtc);
        f.txtas = widgets::fieldText(txtas);
        // The member is a slab when optbs is checked and a beam otherwise.
        f.slab = optbs->isChecked();
        f.cbohj = widgets::listText(cbohj);
        f.txtms = widgets::fieldText(txtms);
        f.txtml = widgets::fieldText(txtml);
        f.txtmg = widgets::fieldText(txtmg);
        f.txtl = widgets::fieldText(txtl);
        // Every result is computed before anything is written.
        const rcwindows::CrackDeflectionResult r = rcwindows::crackAndDeflection(f);
        const rcwindows::CrackDeflectionTexts t = rcwindows::resultTexts(r);
        // Each field is paired with a reference into t, which lives until the loop below ends.
        const std::pair<QLineEdit*, const std::string&> shown[] = {
            {txtss, t.txtss},   {txtrte, t.txtrte}, {txtwcr, t.txtwcr},   {txtwlim, t.txtwlim}, {txtjg1, t.txtjg1},
            {txtmcr, t.txtmcr}, {txtb0, t.txtb0},   {txtbb, t.txtbb},     {txtyq, t.txtyq},     {txtfq, t.txtfq},
            {txtflim, t.txtflim}, {txtjg2, t.txtjg2}, {txtyg, t.txtyg}};
        for (const auto& [field, text] : shown)
            widgets::setFieldText(field, text);
        // The report receives the form and the unformatted result after the fields are shown.
        rcwindows::writeCrackDeflectionReport(workspace_.report, f, r);
    });
}

void frmxgsy::qk()
{
    // findChildren reaches every line edit, inputs and results alike, Ms and Ml included.
    for (QLineEdit* f : findChildren<QLineEdit*>())
        f->clear();
    // Index 0 is the first entry of each fixed list.
    cbohnt->setCurrentIndex(0);
    cbogj->setCurrentIndex(0);
    cbohj->setCurrentIndex(0);
    chkhy->setChecked(false);
    chkhj->setChecked(false);
    optjx->setChecked(true);
    optl->setChecked(true);
    // Ms and Ml follow the combinations again, from their last run on.
    fed_->clear();
}

}  // namespace vardex

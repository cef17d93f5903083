#include "frmxgzh.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

#include "currentcodecombinations.h"
#include "forms.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"
#include "projectfile.h"
#include "windowregistry.h"

namespace vardex {

namespace {

using loads::ActionField;

// The effects of the effects window in its order, with their units.
struct EffectChoice {
    const char16_t* name;
    const char16_t* unit;
};
constexpr std::array<EffectChoice, 4> kEffects{{
    {u"跨中弯矩 M(L/2)", u"KN.m"},
    {u"四分点弯矩 M(L/4)", u"KN.m"},
    {u"支点剪力 V0", u"KN"},
    {u"跨中剪力 V(L/2)", u"KN"},
}};

const EffectChoice& effectAt(int index) { return kEffects.at(static_cast<std::size_t>(std::max(0, index))); }

QString rangeTip(ActionField field)
{
    return QStringLiteral("取值范围 ") + widgets::qs(loads::actionRange(field).range);
}

loads::Edition chosenEdition(const QComboBox* list)
{
    return loads::edition(widgets::listText(list)).value_or(loads::Edition::D60_2015);
}

QLabel* labelOf(QLineEdit* field)
{
    return field->parentWidget()->findChild<QLabel*>(QStringLiteral("lbl") + field->objectName());
}

}  // namespace

frmxgzh::frmxgzh(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmxgzh", QStringLiteral("作用组合（JTG D60-2015）"));
    addCommandMenus(this, [this] { yunx(); }, "qingk", QStringLiteral("清空"), [this] { qk(); });
    addHelpMenu(workspace_, this, QStringLiteral("frmxgzhh"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);

    QGroupBox* Frame1 = widgets::frame(central, "Frame1", QStringLiteral("作用效应"));
    Frame1->setToolTip(QStringLiteral("各效应单位必须统一！"));
    cbogf = widgets::fixedList(Frame1, "cbogf",
                               {widgets::qs(loads::editionRules(loads::Edition::D60_2015).name),
                                widgets::qs(loads::editionRules(loads::Edition::D60_2004).name)});
    project::firstEntryWhenMissing(cbogf);
    addRow(Frame1, QStringLiteral("规范版本＝"), cbogf);
    QStringList effects;
    for (const EffectChoice& e : kEffects)
        effects << QString::fromUtf16(e.name);
    cboxl = widgets::fixedList(Frame1, "cboxl", effects);
    cboxl->setToolTip(QStringLiteral("组合哪一个截面效应：未改动的效应取自作用效应的最近一次计算"));
    addRow(Frame1, QStringLiteral("效应＝"), cboxl);
    cboxl->setFixedWidth(160);  // the longest entry in full
    txtsg = addField(Frame1, "txtsg", QString(), false, rangeTip(ActionField::SG));
    txtsq = addField(Frame1, "txtsq", QString(), false, QStringLiteral("不计冲击系数\n") + rangeTip(ActionField::SQ));
    txtmu = addField(Frame1, "txtmu", QStringLiteral("冲击系数μ＝"), false,
                     QStringLiteral("冲击系数μ本身，不是1+μ\n") + rangeTip(ActionField::mu));
    txtsr = addField(Frame1, "txtsr", QString(), false, rangeTip(ActionField::SR));
    txtst = addField(Frame1, "txtst", QString(), false,
                     QStringLiteral("不填时按0计（无温度梯度作用）\n") + rangeTip(ActionField::ST));
    columns->addWidget(Frame1, 0, 0, 2, 1);

    QGroupBox* Frame2 = widgets::frame(central, "Frame2", QStringLiteral("安全等级"));
    auto* classes = new QGridLayout(Frame2);
    opt1 = widgets::optionButton(Frame2, "opt1", QStringLiteral("一级"));
    opt2 = widgets::optionButton(Frame2, "opt2", QStringLiteral("二级"));
    opt3 = widgets::optionButton(Frame2, "opt3", QStringLiteral("三级"));
    for (QRadioButton* option : {opt1, opt2, opt3})
        classes->addWidget(option, 0, classes->columnCount());
    columns->addWidget(Frame2, 0, 1);

    QGroupBox* Frame3 = widgets::frame(central, "Frame3", QStringLiteral("组合结果"));
    txtud = addField(Frame3, "txtud", QString(), true);
    txtfd = addField(Frame3, "txtfd", QString(), true);
    txtqd = addField(Frame3, "txtqd", QString(), true);
    columns->addWidget(Frame3, 1, 1);

    // The starting state: the edition the effects window shows when it is
    // there (on creation only; later choices are each window's own).
    opt1->setChecked(true);
    if (QWidget* effectsWindow = workspace_.windows.existing(QStringLiteral("frmxgwj")))
        if (auto* edition = effectsWindow->findChild<QComboBox*>(QStringLiteral("cbogf")))
            widgets::choose(cbogf, edition->currentText());
    relabel();
    connect(cbogf, &QComboBox::currentIndexChanged, this, [this] { relabel(); });

    // The chosen effect of the effects window's last run comes in when the
    // window is shown.
    fed_ = new FedFields(this);
    const Publication<GirderEffectsRun>& run = workspace_.published.girderEffects;
    const auto take = [this, &run](std::function<QString(const GirderEffectsRun&, std::size_t)> pick) {
        return [this, &run, pick]() -> std::optional<FedText> {
            if (!run.value())
                return std::nullopt;
            const int chosen = cboxl->currentIndex();
            return FedText{pick(*run.value(), static_cast<std::size_t>(std::max(0, chosen))),
                           QStringLiteral("取自作用效应 ") + QString::fromUtf16(effectAt(chosen).name)};
        };
    };
    fed_->bind(txtsg, {&run}, take([](const GirderEffectsRun& r, std::size_t i) { return r.dead.at(i); }));
    fed_->bind(txtsq, {&run}, take([](const GirderEffectsRun& r, std::size_t i) { return r.vehicle.at(i); }));
    fed_->bind(txtmu, {&run}, take([](const GirderEffectsRun& r, std::size_t) { return r.mu; }));
    fed_->bind(txtsr, {&run}, take([](const GirderEffectsRun& r, std::size_t i) { return r.crowd.at(i); }));
    connect(cboxl, &QComboBox::currentIndexChanged, this, [this] {
        relabel();
        fed_->refeed();
    });
}

void frmxgzh::relabel()
{
    const loads::EditionRules& rules = loads::editionRules(chosenEdition(cbogf));
    setWindowTitle(QStringLiteral("作用组合（") + widgets::qs(rules.name) + QStringLiteral("）"));
    const EffectChoice& effect = effectAt(cboxl->currentIndex());
    const QString unit = QStringLiteral("(") + QString::fromUtf16(effect.unit) + QStringLiteral(")＝");
    findChild<QGroupBox*>(QStringLiteral("Frame1"))
        ->setTitle(QStringLiteral("作用效应：") + QString::fromUtf16(effect.name));
    const std::pair<QLineEdit*, QString> labels[] = {
        {txtsg, QStringLiteral("永久作用SG")}, {txtsq, QStringLiteral("汽车荷载SQ")},
        {txtsr, QStringLiteral("人群荷载SR")}, {txtst, QStringLiteral("温度梯度ST")},
        {txtud, QStringLiteral("基本组合Sud")}, {txtfd, widgets::qs(rules.frequentName)},
        {txtqd, widgets::qs(rules.permanentName)}};
    for (const auto& [field, caption] : labels)
        labelOf(field)->setText(caption + unit);
}

void frmxgzh::emptyResults()
{
    for (QLineEdit* f : {txtud, txtfd, txtqd})
        f->clear();
}

void frmxgzh::yunx()
{
    const std::array<QLineEdit*, 5> fields{txtsg, txtsq, txtmu, txtsr, txtst};
    runOrRefuse(
        workspace_, this,
        [this, &fields] {
            const auto read = [&fields](ActionField field) {
                return loads::actionInput(field, inputText(fields[static_cast<std::size_t>(field)]));
            };
            const double gamma0 = opt3->isChecked() ? 0.9 : opt2->isChecked() ? 1.0 : 1.1;
            loads::ActionInput in{read(ActionField::SG), read(ActionField::SQ), read(ActionField::mu),
                                  read(ActionField::SR), 0, gamma0, chosenEdition(cbogf)};
            // No temperature gradient typed: none acts.
            if (!txtst->text().trimmed().isEmpty())
                in.ST = read(ActionField::ST);
            const loads::ActionCombinations c = loads::actionCombinations(in);
            setNumberWithZero(txtud, c.Sud);
            setNumberWithZero(txtfd, c.Sfd);
            setNumberWithZero(txtqd, c.Sqd);
            const EffectChoice& effect = effectAt(cboxl->currentIndex());
            const QString combined = QString::fromUtf16(effect.name) + QStringLiteral("（") +
                                     QString::fromUtf16(effect.unit) + QStringLiteral("）");
            loads::writeCombinationReport(workspace_.report, in, c, combined.toStdString());
            workspace_.published.combinations.publish({txtud->text(), txtfd->text(), txtqd->text()});
        },
        [fields](int i) -> QWidget* {
            return i >= 0 && i < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(i)] : nullptr;
        },
        [this] { emptyResults(); });
}

void frmxgzh::qk()
{
    for (QLineEdit* f : {txtst, txtud, txtfd, txtqd})
        f->clear();
    opt1->setChecked(true);
    cbogf->setCurrentIndex(0);
    cboxl->setCurrentIndex(0);
    fed_->clear();
}

}  // namespace vardex

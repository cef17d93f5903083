/*
 * Combines the action effects of one section to JTG D60-2015 into the basic, frequent and
 * quasi-permanent combinations. Four of the five inputs are bound through FedFields to the
 * workspace publication that frmxgwj fills, each taking the mid-span entry of the last published
 * run. The temperature gradient is always typed. yunx picks γ0 from the safety class, then reads
 * all five inputs and the factor into an ActionInput. It computes, shows and reports the
 * combinations.
 */
#include "frmxgzh.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "currentcodecombinations.h"
#include "forms.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"

namespace vardex {

frmxgzh::frmxgzh(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmxgzh", QStringLiteral("作用组合（JTG D60-2015）"));
    addCommandMenus(this, [this] { yunx(); }, "qingk", QStringLiteral("清空"), [this] { qk(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);

    const QString oneUnit = QStringLiteral("各效应单位必须统一！");
    QGroupBox* Frame1 = widgets::frame(central, "Frame1", QStringLiteral("作用效应"));
    Frame1->setToolTip(oneUnit);
    txtsg = addField(Frame1, "txtsg", QStringLiteral("永久作用SG＝"), false);
    txtsq = addField(Frame1, "txtsq", QStringLiteral("汽车荷载SQ＝"), false, QStringLiteral("不计冲击系数"));
    txtmu = addField(Frame1, "txtmu", QStringLiteral("冲击系数μ＝"), false, QStringLiteral("冲击系数μ本身，不是1+μ"));
    txtsr = addField(Frame1, "txtsr", QStringLiteral("人群荷载SR＝"), false);
    txtst = addField(Frame1, "txtst", QStringLiteral("温度梯度ST＝"), false);
    columns->addWidget(Frame1, 0, 0, 2, 1);

    QGroupBox* Frame2 = widgets::frame(central, "Frame2", QStringLiteral("安全等级"));
    auto* classes = new QGridLayout(Frame2);
    opt1 = widgets::optionButton(Frame2, "opt1", QStringLiteral("一级"));
    opt2 = widgets::optionButton(Frame2, "opt2", QStringLiteral("二级"));
    opt3 = widgets::optionButton(Frame2, "opt3", QStringLiteral("三级"));
    // Each option goes after the columns already used, so the three sit side by side in one row.
    for (QRadioButton* option : {opt1, opt2, opt3})
        classes->addWidget(option, 0, classes->columnCount());
    columns->addWidget(Frame2, 0, 1);

    QGroupBox* Frame3 = widgets::frame(central, "Frame3", QStringLiteral("组合结果"));
    txtud = addField(Frame3, "txtud", QStringLiteral("基本组合Sud＝"), true);
    txtfd = addField(Frame3, "txtfd", QStringLiteral("频遇组合Sfd＝"), true);
    txtqd = addField(Frame3, "txtqd", QStringLiteral("准永久组合Sqd＝"), true);
    columns->addWidget(Frame3, 1, 1);

    // The starting state; the mid-span effects of the effects window's last
    // run come in when the window is shown.
    opt1->setChecked(true);
    fed_ = new FedFields(this);
    const Publication<GirderEffectsRun>& effects = workspace_.published.girderEffects;
    const auto take = [&effects](std::function<QString(const GirderEffectsRun&)> pick) {
        // Until frmxgwj has published a run, the source gives nothing; after that it gives the
        // picked text with a note naming where it came from.
        return [&effects, pick]() -> std::optional<FedText> {
            if (!effects.value())
                return std::nullopt;
            return FedText{pick(*effects.value()), QStringLiteral("取自作用效应 跨中弯矩")};
        };
    };
    // Index 0 of each array is the mid-span moment entry of frmxgwj's fields. The publication is
    // listed as what the binding depends on.
    fed_->bind(txtsg, {&effects}, take([](const GirderEffectsRun& run) { return run.dead[0]; }));
    fed_->bind(txtsq, {&effects}, take([](const GirderEffectsRun& run) { return run.vehicle[0]; }));
    fed_->bind(txtmu, {&effects}, take([](const GirderEffectsRun& run) { return run.mu; }));
    fed_->bind(txtsr, {&effects}, take([](const GirderEffectsRun& run) { return run.crowd[0]; }));
}

void frmxgzh::yunx()
{
    runAndHide(workspace_, this, [this] {
        // Example: safety class two gives 1.0; class one, or no option checked, gives 1.1.
        const double gamma0 = opt3->isChecked() ? 0.9 : opt2->isChecked() ? 1.0 : 1.1;
        // Every input, the typed temperature gradient included, goes through exactInput before any
        // result is written.
        const loads::ActionInput in{exactInput(txtsg), exactInput(txtsq), exactInput(txtmu),
                                    exactInput(txtsr), exactInput(txtst), gamma0};
        const loads::ActionCombinations c = loads::actionCombinations(in);
        setNumber(txtud, c.Sud);
        setNumber(txtfd, c.Sfd);
        setNumber(txtqd, c.Sqd);
        loads::writeCombinationReport(workspace_.report, in, c);
    });
}

void frmxgzh::qk()
{
    // Only the typed temperature gradient and the results are cleared here; the four fed fields
    // are left to fed_->clear().
    for (QLineEdit* f : {txtst, txtud, txtfd, txtqd})
        f->clear();
    opt1->setChecked(true);
    fed_->clear();
}

}  // namespace vardex

/*
 * Computes the load combinations of one section from eight effects typed in two frames. The
 * constructor lays out the inputs and the read-only results, then seeds the vehicle and trailer
 * effects from the several-lane results of frmwjjl through the workspace window registry. yunx
 * reads the inputs once into a CombinationInput and derives the combined effects. From those it
 * derives the three combinations and the governing value, showing each stage and writing it to the
 * workspace report in that order. qk clears every field after a yes/no confirmation.
 */
#include "frmhzzh.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "forms.h"
#include "labelledfields.h"
#include "loadwindowcommands.h"
#include "loadcombinations.h"
#include "platform.h"
#include "windowregistry.h"

namespace vardex {

frmhzzh::frmhzzh(Workspace& workspace) : workspace_(workspace)
{
    widgets::window(this, "frmhzzh", QStringLiteral("荷载组合"));
    addCommandMenus(this, [this] { yunx(); }, "qink", QStringLiteral("清空数据"), [this] { qk(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QGridLayout(central);

    const QString oneUnit = QStringLiteral("荷载单位必须统一！");
    QGroupBox* Frame1 = widgets::frame(central, "Frame1", QStringLiteral("输入荷载"));
    auto* inputs = new QGridLayout(Frame1);
    QGroupBox* Frame5 = widgets::frame(Frame1, "Frame5", QStringLiteral("普通效应"));
    Frame5->setToolTip(oneUnit);
    txtsg = addField(Frame5, "txtsg", QStringLiteral("结构自重"), false);
    txtsqc = addField(Frame5, "txtsqc", QStringLiteral("汽车荷载"), false, QStringLiteral("包括人群荷载"));
    txtsgc = addField(Frame5, "txtsgc", QStringLiteral("挂车荷载"), false);
    Text1 = addField(Frame5, "Text1", QStringLiteral("人群荷载"), false);
    QGroupBox* Frame4 = widgets::frame(Frame1, "Frame4", QStringLiteral("其他效应"));
    Frame4->setToolTip(oneUnit);
    txtsqt = addField(Frame4, "txtsqt", QStringLiteral("温度效应"), false);
    Text2 = addField(Frame4, "Text2", QStringLiteral("混凝土效应"), false);
    Text3 = addField(Frame4, "Text3", QStringLiteral("基础变位"), false);
    Text4 = addField(Frame4, "Text4", QStringLiteral("另外效应"), false);
    inputs->addWidget(Frame5, 0, 0);
    inputs->addWidget(Frame4, 1, 0);

    QGroupBox* Frame6 = widgets::frame(central, "Frame6", QStringLiteral("输出结果"));
    auto* outputs = new QGridLayout(Frame6);
    QGroupBox* Frame3 = widgets::frame(Frame6, "Frame3", QStringLiteral("结果1"));
    Text5 = addField(Frame3, "Text5", QStringLiteral("结构自重效应"), true);
    Text6 = addField(Frame3, "Text6", QStringLiteral("汽车加人群荷载"), true);
    Text7 = addField(Frame3, "Text7", QStringLiteral("挂车荷载效应"), true);
    Text8 = addField(Frame3, "Text8", QStringLiteral("其他效应累计"), true);
    QGroupBox* Frame2 = widgets::frame(Frame6, "Frame2", QStringLiteral("结果2"));
    txtm11 = addField(Frame2, "txtm11", QStringLiteral("荷载组合Ⅰ"), true);
    txtm55 = addField(Frame2, "txtm55", QStringLiteral("荷载组合Ⅱ"), true);
    txtm33 = addField(Frame2, "txtm33", QStringLiteral("荷载组合Ⅲ"), true);
    Text9 = addField(Frame2, "Text9", QStringLiteral("控制设计值"), true);
    // Label16 is the label addField made beside Text9, found by the name lblText9 and renamed.
    // yunx bolds it together with Text9, so this lookup has to find it.
    Label16 = Frame2->findChild<QLabel*>(QStringLiteral("lblText9"));
    Label16->setObjectName(QStringLiteral("Label16"));
    outputs->addWidget(Frame3, 0, 0);
    outputs->addWidget(Frame2, 1, 0);

    columns->addWidget(Frame1, 0, 0);
    columns->addWidget(Frame6, 0, 1);

    // Only these seven start as a single space; the crowd and other-effect inputs and Text5 to
    // Text9 start as addField left them. txtsqc and txtsgc are overwritten just below.
    for (QLineEdit* f : {txtsg, txtsqc, txtsgc, txtsqt, txtm11, txtm33, txtm55})
        f->setText(QStringLiteral(" "));
    // The vehicle and trailer effects over several lanes, as the vehicle-load window found them.
    WindowRegistry& windows = workspace_.windows;
    // Text11 and Text12 of frmwjjl hold its several-lane design and check load results. Nothing in
    // this window reads them again after construction.
    txtsqc->setText(windows.controlText(QStringLiteral("frmwjjl"), QStringLiteral("Text11")));
    txtsgc->setText(windows.controlText(QStringLiteral("frmwjjl"), QStringLiteral("Text12")));
}

void frmhzzh::yunx()
{
    runAndHide(workspace_, this, [this] {
        using widgets::fieldValue;
        // The values are passed in the order dead, vehicle, trailer, crowd, temperature, concrete,
        // foundation displacement, further effect.
        const loads::CombinationInput in{fieldValue(txtsg),  fieldValue(txtsqc), fieldValue(txtsgc),
                                         fieldValue(Text1),  fieldValue(txtsqt), fieldValue(Text2),
                                         fieldValue(Text3),  fieldValue(Text4)};
        loads::writeInputReport(workspace_.report, in);
        const loads::CombinedEffects e = loads::combinedEffects(in);
        setNumber(Text5, e.SG);
        setNumber(Text6, e.SQ);
        setNumber(Text7, e.SGC);
        setNumber(Text8, e.ST);
        loads::writeEffectReport(workspace_.report, e);

        // The combinations are derived from the combined effects e, not from the raw inputs.
        const loads::Combinations c = loads::combinations(e);
        // The field names do not follow the combination numbers: txtm33 shows C3, and txtm55,
        // captioned combination II, shows C2.
        setNumber(txtm11, c.C1);
        setNumber(txtm33, c.C3);
        setNumber(txtm55, c.C2);
        setNumber(Text9, c.CD);
        // The bold stays after qk, which only clears text; setting it again on later runs changes
        // nothing.
        for (QWidget* w : {static_cast<QWidget*>(Text9), static_cast<QWidget*>(Label16)}) {
            QFont bold = w->font();
            bold.setBold(true);
            w->setFont(bold);
        }
        loads::writeCombinationReport(workspace_.report, c);
    });
}

void frmhzzh::qk()
{
    const platform::Answer answer =
        workspace_.platform.messages.show(this, QStringLiteral("真的要清空文件吗？"), QStringLiteral("确认对话框"),
                                          platform::Icon::None, platform::Buttons::YesNo);
    // Any answer but Yes leaves every field as it is.
    if (answer != platform::Answer::Yes)
        return;
    // The list covers all sixteen line edits of the window, inputs and results alike.
    for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, txtsg, txtsqc, txtsgc, txtsqt,
                         txtm11, txtm33, txtm55})
        f->clear();
    txtsg->setFocus();
}

}  // namespace vardex

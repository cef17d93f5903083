/*
 * Builds the help window of the lever rule method: a fixed multi-line text and a button that
 * closes the window. The text gives the wheel and vehicle spacings, the reductions for three and
 * four vehicles side by side, and the ranges of data the calculation accepts.
 */
#include "frmggylh.h"

#include <QPushButton>

#include "forms.h"

namespace vardex {

// Constructed without a parent but with Qt::Window, so it opens as its own top-level window.
frmggylh::frmggylh() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmggylh", QStringLiteral("帮助"));
    const QString help = QStringLiteral("　  本程序用杠杆原理法计算支点处的横向分布系数：桥面板\n"
                                        "按在相邻主梁间简支、在边梁外悬臂考虑。\n"
                                        "　  人群荷载取两侧人行道中心处为正的影响线竖标之和；\n"
                                        "汽车荷载的轮距为1.8m，相邻车辆的车轮间距为1.3m，车轮\n"
                                        "距缘石不小于0.5m，并列车辆数按车道数及行车道宽度取\n"
                                        "最不利者，三车、四车并列分别乘以0.78、0.67。报表中的\n"
                                        "j为控制m0q的并列车辆数。人行道处竖标为负而未布置的\n"
                                        "人群、站在负竖标上的车轮，报表逐梁列出。\n"
                                        "　  数据范围（含端点）：人行道宽度0≤RR≤5m，行车道\n"
                                        "宽度2.8m≤BB≤40m，梁间距0＜AA≤10m，梁片数N为2～50\n"
                                        "的整数，车道数C0为1～4的整数；各梁轴线在桥面以内，\n"
                                        "即(N－1)·AA/2≤BB/2+RR，边梁外的悬臂\n"
                                        "BB/2+RR－(N－1)·AA/2不大于2·AA；算得的m0r、m0q不能\n"
                                        "为负。超出范围的数据不予计算。\n"
                                        "　  为了防止出错，请您用手工的方法进行校核。\n"
                                        "　　谢谢您的使用！　\n");
    // helpText lays out the text and returns its button, and a click on that button closes the
    // window.
    connect(widgets::helpText(this, help, "Command1"), &QPushButton::clicked, this, &QWidget::close);
    resize(440, 400);
}

}  // namespace vardex

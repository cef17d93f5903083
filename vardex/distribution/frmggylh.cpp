#include "frmggylh.h"

#include <QPushButton>

#include "forms.h"

namespace vardex {

frmggylh::frmggylh() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmggylh", QStringLiteral("帮助"));
    const QString help = QStringLiteral("　  本程序用杠杆原理法计算支点处的横向分布系数：桥面板\n"
                                        "按在相邻主梁间简支、在边梁外悬臂考虑。\n"
                                        "　  人群荷载取两侧人行道中心处为正的影响线竖标之和；\n"
                                        "汽车荷载的轮距为1.8m，相邻车辆的车轮间距为1.3m，车轮\n"
                                        "距缘石不小于0.5m，并列车辆数按车道数及行车道宽度取\n"
                                        "最不利者，三车、四车并列分别乘以0.78、0.67。报表中的\n"
                                        "j为控制m0q的并列车辆数。\n"
                                        "　  为了防止出错，请您用手工的方法进行校核。\n"
                                        "　　谢谢您的使用！　\n");
    connect(widgets::helpText(this, help, "Command1"), &QPushButton::clicked, this, &QWidget::close);
    resize(420, 280);
}

}  // namespace vardex

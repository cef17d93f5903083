/*
 * Builds the help window of the jointed plate method: a fixed text on entering the member width
 * and flange of hollow slabs and on the lane count, with a button that hides the window.
 */
#include "frmgjjbz.h"

#include <QPushButton>

#include "forms.h"

namespace vardex {

frmgjjbz::frmgjjbz() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmgjjbz", QStringLiteral("帮助"));
    const QString help = QStringLiteral("　　本程序主要用来计算空心板或T型梁在荷载作用下的横\n"
                                        "向分布系数。                         　　           \n"
                                        "    其中上翼缘宽度对空心板来讲就是板宽度；翼缘悬臂\n"
                                        "长度、翼缘板厚度对于空心板均为０。\n"
                                        "　　只要根据确定的计算要求，输入相应的数据即可，车\n"
                                        "道数不需要输入。　\n"
                                        "谢谢！\n");
    // The button gets its own caption here, and a click hides the window instead of closing it.
    QPushButton* Command1 = widgets::helpText(this, help, "Command1");
    Command1->setText(QStringLiteral("知 道 了！"));
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    resize(400, 260);
}

}  // namespace vardex

/*
 * Builds a standalone help window whose fixed text explains the current-code shear window: its
 * design steps, the units to enter and how the 1985 comparison is obtained.
 */
#include "frmxgxjh.h"

#include <QPushButton>

#include "forms.h"

namespace vardex {

// No parent with Qt::Window makes this a top-level window of its own.
frmxgxjh::frmxgxjh() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmxgxjh", QStringLiteral("帮助"));
    const QString help = QStringLiteral(
        "　  本程序按JTG 3362-2018对简支梁、板作斜截面抗剪设计\n"
        "（第5.2.9～5.2.13、9.3.12、9.3.13条），剪力自支点至跨中\n"
        "按直线变化。\n"
        "　  支点截面尺寸上限不满足时不予计算；支点剪力不大于\n"
        "下限值时仅需按构造配置箍筋（实心板下限值乘1.25）。\n"
        "　  距支点h/2处剪力V′的60%由混凝土和箍筋承担，求箍筋\n"
        "间距Sv（P与h0取跨中与支点的平均）；40%由弯起钢筋承担，\n"
        "逐排求弯起钢筋面积及各直径所需根数。\n"
        "　  剪力含结构重要性系数γ0，长度单位mm（跨径m）。\n"
        "　  对照：同一构件与剪力按1985年规范（JTJ 023-85）的\n"
        "剪力计算，结果写在报表中。\n"
        "　  为了防止出错，请您用手工的方法进行校核。\n"
        "　　谢谢您的使用！　\n");
    // The button that helpText returns closes the window.
    connect(widgets::helpText(this, help, "Command1"), &QPushButton::clicked, this, &QWidget::close);
    resize(440, 300);
}

}  // namespace vardex

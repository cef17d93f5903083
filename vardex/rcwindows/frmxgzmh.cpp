/*
 * Builds a standalone help window whose fixed text explains the current-code flexure window:
 * design and check, the cases it refuses, where γ0Md comes from and how the 1985 comparison is
 * made.
 */
#include "frmxgzmh.h"

#include <QPushButton>

#include "forms.h"

namespace vardex {

// No parent with Qt::Window makes this a top-level window.
frmxgzmh::frmxgzmh() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmxgzmh", QStringLiteral("帮助"));
    const QString help = QStringLiteral(
        "　  本程序按JTG 3362-2018计算矩形或翼缘受压的T形截面\n"
        "正截面抗弯承载力（第5.2.2～5.2.4、5.2.7、9.1.12条）。\n"
        "　  设计：由γ0Md求受压区高度x及受拉钢筋As；x＞ξb·h0时\n"
        "取x＝ξb·h0并计算所需受压钢筋A′s；已配A′s且x＜2a′s时对\n"
        "受压钢筋合力点取矩。报表列出各直径所需根数。\n"
        "　  复核：由已配As求x和Mu，x＞ξb·h0为超筋，按x＝ξb·h0\n"
        "计算Mu；结论比较γ0Md与Mu及ρ与ρmin。\n"
        "　  γ0Md含结构重要性系数γ0，取自作用组合的基本组合，\n"
        "改写后保留所填数值，清空后重新取用。长度单位mm，\n"
        "面积mm2，弯矩kN·m。C25不能配用400MPa及以上钢筋，\n"
        "C75、C80无普通钢筋的ξb，均不予计算。\n"
        "　  对照：同一截面与弯矩按1985年规范（JTJ 023-85）的\n"
        "受弯计算，混凝土与钢筋等级可另选，报表给出比值。\n"
        "　  为了防止出错，请您用手工的方法进行校核。\n"
        "　　谢谢您的使用！　\n");
    // The button that helpText returns closes the window.
    connect(widgets::helpText(this, help, "Command1"), &QPushButton::clicked, this, &QWidget::close);
    resize(440, 320);
}

}  // namespace vardex

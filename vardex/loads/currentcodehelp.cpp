/*
 * Builds the help window of either current-code window from fixed UTF-16 text. currentCodeHelp
 * creates a parentless top-level widget and hands it to fillHelpWindow together with a name, a
 * title, the text and two sizes. The ranges the texts state repeat those in actionRange and
 * girderRange, so the two must be changed together.
 */
#include "currentcodehelp.h"

#include <QWidget>

#include "loadwindowcommands.h"

namespace vardex {

namespace {

// Describes the effects window, the span-dependent Pk rules of both editions and every input range
// that girderRange enforces.
const char16_t kEffects[] =
    u"　  本窗口按JTG D60-2015或JTG D60-2004（规范版本）计算简支梁的车道荷载、\n"
    u"人群荷载及恒载效应：跨中弯矩、四分点弯矩、支点剪力、跨中剪力，汽车荷载\n"
    u"效应分不计冲击与计入冲击两栏，并与1989年规范的汽车荷载效应对照。\n"
    u"　  JTG D60-2015：公路-Ⅰ级Pk在L0≤5m时为270kN，L0≥50m时为360kN，其间为\n"
    u"2(L0+130)；JTG D60-2004：180kN、360kN，其间为4L0+160；公路-Ⅱ级取0.75倍，\n"
    u"qk＝10.5kN/m（Ⅱ级0.75倍），剪力用1.2Pk。\n"
    u"　  梁号取自最近一次横向分布计算（偏心压力法、刚（铰）接板法或比拟正交\n"
    u"异性板法）：该梁的mc、mr及该计算的跨径；其后的杠杆原理法计算给出该梁\n"
    u"的m0、mr0。自己输入过的数值保留，直至“清空”。\n"
    u"　  各项取值范围：\n"
    u"计算跨径 0 < L0 ≤ 150 m；车道折减系数 0.5 ≤ ξ ≤ 1.2（2004版 ≤ 1）；\n"
    u"mc、mr 0～2；m0、mr0 任意有限数值（内梁的人群支点竖标可为负）；\n"
    u"过渡段 0 ≤ a ≤ L0/2；弹性模量 0 < E ≤ 250000 MPa；惯性矩 0 < Ic ≤ 100 m4；\n"
    u"结构重力 0 < G ≤ 1000 KN/m；直接输入的冲击系数 0 ≤ μ ≤ 0.45；\n"
    u"人行道宽度 0 ≤ b ≤ 5 m；恒载集度 0 ≤ g ≤ 1000 KN/m。\n"
    u"　  为了防止出错，请您用手工的方法进行校核。\n"
    u"　　谢谢您的使用！　\n";

// Repeats the combination formulas, the favourable-action rule and the ranges of actionRange.
const char16_t kCombinations[] =
    u"　  本窗口组合一个截面的作用效应（效应：跨中弯矩、四分点弯矩、支点剪力\n"
    u"或跨中剪力），未改动的效应及冲击系数取自作用效应窗口的最近一次计算。\n"
    u"　  基本组合 Sud＝γ0(γG·SG＋1.4(1＋μ)SQ＋ψc·1.4(SR＋ST))，γG取1.2，\n"
    u"永久作用有利时取1.0；与汽车荷载效应反向的人群、温度梯度效应不计入。\n"
    u"JTG D60-2015：ψc＝0.75；频遇组合 SG＋0.7SQ＋0.4SR＋0.8ST，准永久组合\n"
    u"SG＋0.4SQ＋0.4SR＋0.8ST。\n"
    u"JTG D60-2004：ψc＝0.80（另有一种可变作用）、0.70（两种）；作用短期效应\n"
    u"组合 SG＋0.7SQ＋1.0SR＋0.8ST，作用长期效应组合 SG＋0.4SQ＋0.4SR＋0.8ST。\n"
    u"SQ均不计冲击。\n"
    u"　  各项取值范围：各效应 |S| ≤ 1000000（单位须统一）；冲击系数\n"
    u"0 ≤ μ ≤ 0.45；温度梯度不填时按0计。\n"
    u"　  为了防止出错，请您用手工的方法进行校核。\n"
    u"　　谢谢您的使用！　\n";

}  // namespace

QWidget* currentCodeHelp(CurrentCodeHelp topic)
{
    // With no parent the widget is a separate window, and the caller owns it and must delete it.
    auto* help = new QWidget(nullptr, Qt::Window);
    // Any topic other than Effects shows the combinations text.
    if (topic == CurrentCodeHelp::Effects)
        fillHelpWindow(help, "frmxgwjh", QStringLiteral("作用效应帮助"), QString::fromUtf16(kEffects), 620, 380);
    else
        fillHelpWindow(help, "frmxgzhh", QStringLiteral("作用组合帮助"), QString::fromUtf16(kCombinations), 620, 340);
    return help;
}

}  // namespace vardex

/*
 * Shows a fixed help text for the crack width and deflection window, with a button that closes it,
 * at a starting size of 520 by 420.
 */
#include "frmxgsyh.h"

#include <QPushButton>

#include "forms.h"

namespace vardex {

// With no parent and the Qt::Window flag, it is a top-level window of its own.
frmxgsyh::frmxgsyh() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmxgsyh", QStringLiteral("帮助"));
    const QString help = QStringLiteral(
        "　  本程序按JTG 3362-2018验算钢筋混凝土简支梁、板的裂缝宽度\n"
        "（第6.4节）和挠度，并确定预拱度（第6.5节）。\n"
        "　  Ms为频遇组合、Ml为准永久组合弯矩（均不计冲击），取自“作用\n"
        "组合”窗口最近一次计算的频遇组合和准永久组合；自己输入过的数值\n"
        "保留到清空为止。MG为永久作用（结构重力）弯矩，用于预拱度。\n"
        "　  Wcr＝C1·C2·C3·(σss/Es)·(c＋d)/(0.36＋1.7ρte)：光圆钢筋C1＝1.4，\n"
        "带肋钢筋1.0，环氧涂层带肋钢筋1.15；C2＝1＋0.5Ml/Ms；板C3＝1.15，\n"
        "梁1.0。c大于50mm时按50mm计；ρte＝As/(2·as·b)，取0.01～0.1；\n"
        "几种直径的钢筋以空格分开输入直径和根数，按换算直径计算；焊接骨架\n"
        "d乘1.3。与JTG D62-2004不同：原式(30＋d)/(0.28＋10ρ)已改为\n"
        "(c＋d)/(0.36＋1.7ρte)，环氧涂层系数和Ⅰ～Ⅶ类环境为新增内容。\n"
        "　  T形截面的翼缘位于受压区。I0按全截面混凝土加(αEs－1)·As\n"
        "的换算截面计算，Icr按αEs·As计算；刚度B按式6.5.2-1，Ms＜Mcr时\n"
        "B＝B0。各项挠度均用Ms的刚度。汽车和人群的长期挠度ηθ·f(Ms－MG)\n"
        "不应大于l/600；Ms的长期挠度大于l/1600时设预拱度\n"
        "ηθ·[f(MG)＋½f(Ms－MG)]，否则预拱度为0。\n"
        "　  为了防止出错，请您用手工的方法进行校核。\n"
        "　　谢谢您的使用！　\n");
    // helpText returns the button it creates, and that button's click closes this window.
    connect(widgets::helpText(this, help, "Command1"), &QPushButton::clicked, this, &QWidget::close);
    resize(520, 420);
}

}  // namespace vardex

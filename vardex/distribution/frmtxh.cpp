/*
 * Builds the help window of the picture window: a fixed text on what the picture shows and how
 * each coefficient label is derived for every method, with a button that closes the window.
 */
#include "frmtxh.h"

#include <QPushButton>

#include "forms.h"

namespace vardex {

// Constructed without a parent but with Qt::Window, so it opens as its own top-level window.
frmtxh::frmtxh() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmtxh", QStringLiteral("图示帮助"));
    const QString help = QStringLiteral("　  图示显示最近一次横向分布系数计算（偏心受压法、刚铰接板法、\n"
                                        "比拟板法或杠杆原理法）的结果：上方为桥面横断面，下方为所选\n"
                                        "梁号的横向影响线及其在各梁处的竖标，以及所选荷载的最不利布置。\n"
                                        "先运行其中一种方法，再在“梁号”和“荷载”中选择要看的图。\n"
                                        "　  每个车轮上方标出它下面的影响线竖标（车轮正在梁上时与该梁的\n"
                                        "竖标共用），人行道上的人群标出人行道中心的竖标ηr。系数旁写出\n"
                                        "它的来历：汽车m＝ξ·½·Σηq（ξ为多车道折减系数），挂车\n"
                                        "m＝¼·Σηg，履带车按其各点竖标的平均，人群m＝Σηr（比拟板法\n"
                                        "为RB·Σηr；刚铰接板法按人行道范围内影响线的面积，不另写和式）。\n"
                                        "竖标为负时照计其负号。\n"
                                        "　  图的标题写出方法、梁号、荷载、跨径和桥面尺寸，“打印”\n"
                                        "连同标题一并打印。\n"
                                        "　　谢谢您的使用！　\n");
    // helpText lays out the text and returns its button, and a click on that button closes the
    // window.
    connect(widgets::helpText(this, help, "Command1"), &QPushButton::clicked, this, &QWidget::close);
    resize(480, 340);
}

}  // namespace vardex

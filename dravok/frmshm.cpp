/*
 * Assembles the explanation text from padded lines and shows it in a separate top-level window
 * with a button that hides it again. Form1 creates it on demand and deletes it.
 */
#include "frmshm.h"

#include <QPushButton>

#include "forms.h"

namespace dravok {

namespace {

// Each entry becomes lead blanks, its text, trail blanks and a newline; e.g. {5, text, 0} starts
// with five blanks, marking the start of a numbered point, while entries with lead 0 continue the
// previous point.
QString explanation()
{
    // Each line as the box shows it: leading blanks, the text, trailing blanks.
    const struct {
        int lead;
        const char16_t* text;
        int trail;
    } lines[] = {
        {0, u"说明：", 26},
        {5, u"1、本程序主要验算挡土墙的抗滑移稳定性、抗倾覆", 0},
        {0, u"稳定性及地基承载力。", 16},
        {5, u"2、基底倾斜：土质（<=1：5）、石质（<=1：3.33）", 1},
        {5, u"3、填料容重：填土（17.0～18.0）、填石（19.0～", 0},
        {0, u"20.0）、填石灰土（17.5）", 7},
        {5, u"4、基底摩擦系数：粘性土（0.25～0.4）、砂（0.40", 0},
        {0, u"）、砾（卵）石类土（0.40～0.50）、软质岩石（0.40～", 0},
        {0, u"0.60）、表面粗糙的硬质岩石（0.60～0.70）", 0},
        {5, u"5、砌体容重：砖砌体（18.0）、干砌块石或片石（", 0},
        {0, u"21.0）、浆砌片石（23.0）、浆砌块石或料石（24.0～", 0},
        {0, u"25.0）、混凝土或片石混凝土（24）、钢筋混凝土（25.0", 0},
        {0, u"～26.0）", 0},
        {5, u"6、内摩擦角：不易风化石块（45～50）；不易风化", 0},
        {0, u"碎石、大卵石（40）；小卵石、砾石、砾砂、粗砂、石屑", 0},
        {0, u"、碎石土（35）；中、细砂、卵（砾）石土、风化石料、", 0},
        {0, u"一般土壤（30～35）；粉土（20）", 0},
        {5, u"7、外摩擦角：墙背光滑（δ＝0）；石砌墙身（δ＝φ/2～2*φ/3）；台阶型石砌墙身（δ＝2*φ/3）；假想墙背（δ＝φ）",
         0},
    };
    QString text;
    for (const auto& l : lines)
        text += QString(l.lead, u' ') + QString::fromUtf16(l.text) + QString(l.trail, u' ') + u'\n';
    return text;
}

}  // namespace

// With no parent and Qt::Window it is a window of its own, not placed inside Form1.
frmshm::frmshm() : QWidget(nullptr, Qt::Window)
{
    widgets::window(this, "frmshm", QStringLiteral("说明"));
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(widgets::helpText(this, explanation(), "Command1", "txtshuom"), &QPushButton::clicked, this,
            &QWidget::hide);
    resize(460, 420);
}

}  // namespace dravok

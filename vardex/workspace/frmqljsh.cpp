/*
 * Builds the two help windows. The first one's text is a fixed table of UTF-16 lines, each given a
 * line break, and is handed to widgets::helpText together with the name of a close button. The
 * text box that call creates is then found by its object name, its scroll bars are turned off, and
 * the window is given a fixed starting size. The second page is one literal handed to
 * widgets::HelpWindow and returned to the caller.
 */
#include "frmqljsh.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "forms.h"
#include "helpwindow.h"

namespace vardex {

namespace {

// Each line ends with a line break; the leading blanks are part of the text
// (U+3000 is the ideographic space). The trailing blanks some lines once had
// are not kept.
const char16_t* const kHelpLines[] = {
    u"\u3000\u3000本程序主要用来计算实心板、空心板或T型梁在荷载作用下的横向分布系数，",
    u"进行配筋等。",
    u"\u3000  一、偏心压力法：",
    u"     1、本程序用以计算具有可靠横向联结、且宽跨比B/l≤0.5的桥梁的横向分",
    u"布系数，采用修正的偏心压力法。",
    u"\u3000\u3000 2、车辆荷载的横向分布系数已按照《公路工程技术标准》（JTJ001-97）中",
    u"的有关规定进行了折减。",
    u"\u3000\u3000 3、为了防止出错，请您用手工的方法进行校核。由于本程序而引起的各种",
    u"问题，本人概不负责。",
    u"\u3000\u3000",
    u"   二、刚（铰）接梁法：",
    u"    1、本程序主要用来计算空心板或T型梁在荷载作用下的横向分布系数。",
    u"    2、其中上翼缘宽度对空心板来讲就是板宽度；翼缘悬臂长度、翼缘板厚度对",
    u"于空心板均为０。",
    u"\u3000\u30003、只要根据确定的计算要求，输入相应的数据即可，车道数不需要输入。",
    u"",
    u"    三、比拟板法：",
    u"     1、插值点数一般不用更改。",
    u"     2、抗弯惯矩JX、JY以及JTX+JTY值的计算，请参照《桥梁工程》教科书的有",
    u"关内容。",
    u"     3、其他数值可以按照标签栏的提示填写即可。",
    u"     4、详细数据的复选框一般不用打勾。",
    u"",
    u"",
    u"     每个程序都有相关的帮助文件。文件的保存、打印都在主程序中进行。",
    u"\u3000\u3000 谢谢您的使用！",
};

}  // namespace

frmqljsh::frmqljsh(QWidget* parent) : QWidget(parent, Qt::Window)
{
    widgets::window(this, "frmqljsh", QStringLiteral("帮助文件"));
    QString help;
    // Empty entries become blank lines, and the whole text ends with a line break. For example,
    // the two empty strings near the end of the table give two blank lines.
    for (const char16_t* line : kHelpLines)
        help += QString::fromUtf16(line) + u'\n';
    // helpText returns the QPushButton it made under the name Command2, and clicking it closes
    // this window.
    connect(widgets::helpText(this, help, "Command2"), &QPushButton::clicked, this, &QWidget::close);
    // The code below needs helpText to have made a QPlainTextEdit named Text1 inside this window.
    auto* text = findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resize(470, 450);
}

// No parent is given to the window made here, so the pointer goes to the caller.
QWidget* addedFeaturesHelp()
{
    // Within a section, lines are separated by a single line break. Each section is followed by a
    // blank line, which comes from "\n\n".
    const QString text = QStringLiteral(
        "一、杠杆原理法（分布系数 → 杠杆原理法）\n"
        "    计算支点处各梁的荷载横向分布系数：车辆荷载 m0q 与人群荷载 m0r。按行车道宽度 BB、"
        "人行道宽度 RR（没有人行道时输入 0）、梁间距 AA 与梁数 N 布置桥面，各梁的影响线按杠杆原理取相邻两梁之间的简支"
        "关系，荷载在影响线上按最不利位置布置。\n\n"
        "二、现行规范（JTG D60-2015）\n"
        "    作用效应：简支梁在公路-Ⅰ级、公路-Ⅱ级车道荷载、人群荷载与恒载下的弯矩与剪力，冲击系数由结构基频计算；"
        "并列出同一梁按 1989 年规范车辆荷载的效应以资对照。\n"
        "    作用组合：基本组合、频遇组合与准永久组合。\n\n"
        "三、图示（分布系数 → 图示）\n"
        "    显示最近一次横向分布计算的桥面横断面、所选梁的影响线及各梁处的竖标，以及决定该梁系数的荷载位置；"
        "“打印”打印此图。先运行一种分布系数的计算，再打开图示。\n\n"
        "四、项目文件（文件菜单）\n"
        "    保存项目：把各计算窗口的输入和计算书保存为项目文件（.vardex），已有文件名时直接保存到该文件，"
        "窗口标题显示文件名。\n"
        "    项目另存为：另选文件名保存；选择已有文件时先询问是否替换。\n"
        "    打开项目、最近的项目：恢复保存时的输入、计算书和窗口的显示与隐藏；计算结果需重新运行得到。"
        "当前工作有改动时先询问。\n"
        "    恢复上次的工作：“退出”或关闭时选“不保存”后，程序保留当时的工作，下次可由此恢复。\n"
        "    关闭主窗口时如有未保存的改动，会询问保存、不保存或取消。\n\n"
        "五、键盘\n"
        "    F1 打开当前窗口的帮助；F5 运行当前窗口的计算；在杠杆原理法、作用效应和作用组合窗口中，"
        "在输入框内按回车键也运行计算。\n");
    return new widgets::HelpWindow("frmxzgnh", QStringLiteral("新增功能说明"), text);
}

}  // namespace vardex

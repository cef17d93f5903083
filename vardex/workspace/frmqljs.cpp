/*
 * Builds the main window: a report area in the middle, menus built from a table, a toolbar with a
 * clock field, and a status bar line. A 50 ms timer keeps the clock current and widens it when its
 * text grows, and resizing keeps it at the right edge. Windows are opened by registered name
 * through windows_, and each calculator gets its own WindowWorkspace from workspaceFor. Each
 * workspace's report records the window as a writer before adding its line to the shared report,
 * and the title page of a printed or exported report lists these writers. Closing this window ends
 * the whole program.
 */
#include "frmqljs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

#include "forms.h"
#include "frmAbout.h"
#include "frmqljsh.h"
#include "platform.h"
#include "handinreport.h"
#include "reportcommands.h"

namespace vardex {

namespace {

// Window geometry is given in twips; at 96 dots per inch a pixel is 15 twips.
constexpr int px(int twips) { return twips / 15; }
// The clock's designed width in twips; px turns 3135 into 209 pixels.
constexpr int kClockWidth = 3135;

const QString kStatusText = QStringLiteral("从工程的截面特性→横向分布系数→配筋计算→文件的保存→打印");

// Menu items that show a window, with the window each one shows.
struct WindowItem {
    const char* menu;
    const char* item;
    const char16_t* caption;
    const char* window;
};
// Table order is menu order; buildMenus puts separators before "jxl" and "ab".
const WindowItem kWindowItems[] = {
    {"jmtx", "gjt", u"钢筋砼构件", "frmjmtx"},  {"hxfbxs", "pxsy", u"偏心受压法", "frmpxylf"},
    {"hxfbxs", "gjjb", u"刚铰接板法", "frmgjj"}, {"hxfbxs", "bnb", u"比拟板法", "frmbnbf"},
    {"hxfbxs", "ggyl", u"杠杆原理法", "frmggyl"},
    {"hxfbxs", "tx", u"图示", "frmtx"},
    {"pjjs", "wjjl", u"弯矩剪力", "frmwjjl"},    {"pjjs", "hzzh", u"荷载组合", "frmhzzh"},
    {"pjjs", "jxl", u"受弯计算", "frmswgj"},     {"pjjs", "shouj", u"受剪计算", "frmjljs"},
    {"xxgf", "xgwj", u"作用效应", "frmxgwj"},    {"xxgf", "xgzh", u"作用组合", "frmxgzh"},
    {"xxgf", "xgzm", u"正截面抗弯", "frmxgzm"},  {"xxgf", "xgxj", u"斜截面抗剪", "frmxgxj"},
    {"xxgf", "xgsy", u"裂缝与挠度", "frmxgsy"},
    {"HELP", "about", u"帮助(&H)", "frmqljsh"},  {"HELP", "xzgn", u"新增功能说明(&N)", "frmxzgnh"},
    {"HELP", "ab", u"关于(&A)", "frmAbout"},
};

}  // namespace

// Text1 is made in the initializer list so that workspace_ can take a reference to it.
frmqljs::frmqljs(platform::Platform& platform)
    : platform_(platform),
      Text1(new widgets::ReportArea(this)),
      workspace_{platform, windows_, *Text1, pictures_, published_}
{
    widgets::window(this, "frmqljs", QStringLiteral("Vardex"));
    Text1->setObjectName(QStringLiteral("Text1"));
    setCentralWidget(Text1);

    buildMenus();
    buildToolbar();

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    auto* panel = widgets::label(statusBar(), "Panel1", kStatusText);
    statusBar()->addWidget(panel, 1);

    // The report starts with one line holding the current date and time.
    const QDateTime now = platform_.clock.now();
    Text1->setReportText(QStringLiteral("     ") + platform_.clock.shortDate(now) + QStringLiteral("  ") +
                         platform_.clock.longTime(now));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each timeout runs tick, which rewrites the clock text.
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { tick(); });
    Timer1->start();

    // Only the help windows are registered here; startVardex adds the calculators and enables
    // their items afterwards.
    windows_.add(QStringLiteral("frmqljsh"), [] { return new frmqljsh; });
    windows_.add(QStringLiteral("frmxzgnh"), [] { return addedFeaturesHelp(); });
    windows_.add(QStringLiteral("frmAbout"), [this] { return new frmAbout(platform_); });
    enableRegisteredWindows();

    // px(10395) = 693 and px(7290) = 486 pixels of client area, plus the menu bar and status bar
    // heights.
    resize(px(10395), px(7290) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

void frmqljs::buildMenus()
{
    QMenu* wenjian = widgets::menu(this, "wenjian", QStringLiteral("文件(&F)"));
    connect(widgets::menuItem(wenjian, "dak", QStringLiteral("打开(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { openReport(); });
    connect(widgets::menuItem(wenjian, "baoc", QStringLiteral("保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { saveReport(); });
    connect(widgets::menuItem(wenjian, "dayin", QStringLiteral("打印(&P)"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, [this] { printReport(); });
    connect(widgets::menuItem(wenjian, "dcbg", QStringLiteral("导出报告…")), &QAction::triggered, this,
            [this] { exportReport(); });
    connect(widgets::menuItem(wenjian, "xmxx", QStringLiteral("项目信息…")), &QAction::triggered, this,
            [this] { info_.open(); });
    project_.keepInfo(&info_);
    platform::addProjectItems(wenjian, projects_);
    QMenu* recent = wenjian->addMenu(QStringLiteral("最近的项目"));
    recent->setObjectName(QStringLiteral("zjxm"));
    recent->menuAction()->setObjectName(QStringLiteral("zjxm"));
    projects_.keepRecentMenu(recent);
    widgets::separator(wenjian, "sy1");
    // Ctrl+X is the 退出 shortcut here, which is why the clock field takes no focus.
    connect(widgets::menuItem(wenjian, "tchu", QStringLiteral("退出(&X)"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, [this] { projects_.quit(); });

    QMenu* jmtx = widgets::menu(this, "jmtx", QStringLiteral("截面特性(&T)"));
    QMenu* hxfbxs = widgets::menu(this, "hxfbxs", QStringLiteral("分布系数(&P)"));
    QMenu* pjjs = widgets::menu(this, "pjjs", QStringLiteral("配筋计算(&J)"));
    QMenu* xxgf = widgets::menu(this, "xxgf", QStringLiteral("现行规范(&N)"));
    QMenu* help = widgets::menu(this, "HELP", QStringLiteral("帮助(&H)"));
    // at() throws std::out_of_range for a menu name that is not in this map.
    const std::map<QString, QMenu*> menus{
        {QStringLiteral("jmtx"), jmtx}, {QStringLiteral("hxfbxs"), hxfbxs}, {QStringLiteral("pjjs"), pjjs},
        {QStringLiteral("xxgf"), xxgf}, {QStringLiteral("HELP"), help}};
    for (const WindowItem& w : kWindowItems) {
        const QString item = QString::fromLatin1(w.item);
        if (item == u"jxl")
            widgets::separator(pjjs, "sy2");
        if (item == u"ab")
            widgets::separator(help, "sy3");
        QAction* action = widgets::menuItem(menus.at(QString::fromLatin1(w.menu)), w.item,
                                            QString::fromUtf16(w.caption));
        const QString window = QString::fromLatin1(w.window);
        // enableRegisteredWindows reads this property to tie the item to its window.
        action->setProperty("window", window);
        // The window is shown by name only when the item is triggered, so the registry can make it
        // then.
        connect(action, &QAction::triggered, this, [this, window] { windows_.show(window); });
    }
}

void frmqljs::enableRegisteredWindows()
{
    // Scans every child action; ones without a window property, such as the toolbar buttons, are
    // left as they are.
    for (QAction* action : findChildren<QAction*>()) {
        const QString window = action->property("window").toString();
        // Each call checks again, so items for windows registered later become enabled on a later
        // call.
        if (!window.isEmpty())
            action->setEnabled(windows_.knows(window));
    }
}

void frmqljs::buildToolbar()
{
    Toolbar1 = addToolBar(QString());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    // px(405) + 4 = 27 + 4 = 31 pixels high.
    Toolbar1->setFixedHeight(px(405) + 4);
    const struct {
        const char* key;
        const char16_t* tip;
        const char* icon;
    } buttons[] = {
        {"save", u"保存", "save"}, {"open", u"打开", "open"},      {"print", u"打印", "print"},
        {"ziti", u"字体", "font"}, {"shch", u"清空文本", "clear"},
    };
    for (const auto& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        // For example, the save button's icon is the resource ":/toolbar/save.png".
        QAction* action = Toolbar1->addAction(
            QIcon(QStringLiteral(":/toolbar/") + QString::fromLatin1(b.icon) + QStringLiteral(".png")), QString());
        action->setObjectName(key);
        action->setProperty("key", key);
        action->setToolTip(QString::fromUtf16(b.tip));
        // Each button passes its key to toolbarClicked.
        connect(action, &QAction::triggered, this, [this, key] { toolbarClicked(key); });
    }

    Text2 = widgets::resultField(Toolbar1, "Text2");
    // The clock takes no focus: a click on it leaves the focus in the report,
    // where Ctrl+X cuts, instead of letting Ctrl+X reach 退出.
    Text2->setFocusPolicy(Qt::NoFocus);
    // The clock sits at x = 480, y = 2 inside the toolbar, 209 by 20 pixels, until placeClock
    // moves it.
    Text2->setGeometry(px(7200), px(40), px(kClockWidth), px(270) + 2);
}

// The clock only ever grows: a shorter text leaves it at its current width.
void frmqljs::tick()
{
    const QDateTime now = platform_.clock.now();
    Text2->setText(QStringLiteral("现在时间是  ") + platform_.clock.shortDate(now) + QStringLiteral("  ") +
                   platform_.clock.longTime(now));
    // As wide as its text, whatever the locale's date and time forms, and
    // never narrower than it was designed.
    const int wide = Text2->fontMetrics().horizontalAdvance(Text2->text() + QStringLiteral("  ")) +
                     2 * Text2->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    // The width needed is the text plus two spaces, the two frame edges and 4 pixels; only a
    // larger need calls placeClock.
    if (Text2->width() < wide)
        placeClock(wide);
}

void frmqljs::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The clock keeps to the right edge while the window is wide enough; a
    // narrower window leaves it where it was last placed.
    placeClock(Text2->width());
}

// Works in twips. For example, a 693-pixel frame is 10395 twips; a 209-pixel clock gives left =
// 10395 - 3135 - 200 = 7060, which is 470 pixels.
void frmqljs::placeClock(int width)
{
    const int outer = frameGeometry().width() * 15;
    const int left = outer - width * 15 - 200;
    Text2->resize(width, Text2->height());
    // The clock moves only when the frame is over 5300 twips wide and the left edge would not be
    // negative; it is resized every time.
    if (outer > 5300 && left >= 0)
        Text2->move(px(left), Text2->y());
}

void frmqljs::closeEvent(QCloseEvent* event)
{
    // The close box ends the program as 退出 does, with every window it opened.
    event->accept();
    // ending_ makes sure quit is called once, even if quitting closes this window again.
    if (!ending_) {
        ending_ = true;
        platform_.programs.quit();
    }
}

void frmqljs::toolbarClicked(const QString& key)
{
    // The keys are the ones buildToolbar gives its buttons; an unknown key does nothing.
    if (key == u"ziti")
        chooseFont();
    else if (key == u"save")
        saveReport();
    else if (key == u"print")
        printReport();
    else if (key == u"shch")
        clearReport();
    else if (key == u"open")
        openReport();
}

void frmqljs::openReport()
{
    // The filter lists pattern pairs split by "|"; a cancelled dialog or a failed read leaves the
    // report as it is.
    const auto path = platform_.dialogs.openFile(this, QStringLiteral("数据文件(*.txt)|*.txt|所有文件(*.*)|*.*"));
    if (!path)
        return;
    const auto lines = platform_.files.readLines(*path);
    if (!lines)
        return;
    // Lines joined by CR LF; empty lines before the first non-empty one are dropped.
    QString text;
    // Lines "", "a", "", "b" give "a\r\n\r\nb": an empty line counts once text is started.
    for (const QString& line : *lines) {
        if (text.isEmpty())
            text = line;
        else
            text += QStringLiteral("\r\n") + line;
    }
    // The opened text replaces the whole report.
    replaceReport(text);
}

void frmqljs::saveReport()
{
    const auto path = platform_.dialogs.saveFile(this, QStringLiteral("text files(*.txt)|*.txt|all files(*.*)|*.*"));
    if (!path)
        return;
    // The chosen path and the whole current report text go to platform::appendReport.
    platform::appendReport(platform_, *path, reportText());
}

platform::HandIn frmqljs::handIn() const
{
    // The title page carries the project info and writers_, the windows that have written report
    // lines, in the order each first wrote.
    return {platform::titlePage(QStringLiteral("桥梁上部结构计算书"), info_.info(), "vardex", writers_), reportText()};
}

void frmqljs::printReport() { platform::printHandIn(platform_, this, handIn()); }

void frmqljs::exportReport() { platform::exportReport(platform_, this, handIn()); }

// The registry's windows are deleted together with the main window.
frmqljs::~frmqljs() { windows_.deleteWindows(); }

// One WindowWorkspace per window name is made on first use and kept, so later calls with that name
// return the same workspace.
Workspace& frmqljs::workspaceFor(const QString& window)
{
    auto& entry = windowWorkspaces_[window];
    if (!entry)
        entry = std::make_unique<WindowWorkspace>(*this, window, workspace_);
    return entry->workspace;
}

void frmqljs::WindowReport::appendLine(std::string_view line)
{
    // A window is added to writers_ only on its first line; every line then goes into the shared
    // report.
    if (std::find(main_.writers_.begin(), main_.writers_.end(), window_) == main_.writers_.end())
        main_.writers_.push_back(window_);
    main_.Text1->appendLine(line);
}

void frmqljs::chooseFont()
{
    const QFont f = Text1->font();
    // The dialog starts from the report's current font and text colour.
    const platform::FontChoice current{f.family(),    f.pointSizeF(), f.bold(),
                                       f.italic(),    f.underline(),  f.strikeOut(),
                                       Text1->palette().color(QPalette::Text)};
    const auto chosen = platform_.dialogs.font(this, current);
    // A cancelled dialog keeps the font and colour as they are.
    if (!chosen)
        return;
    QFont font(chosen->family);
    font.setPointSizeF(chosen->size);
    font.setBold(chosen->bold);
    font.setItalic(chosen->italic);
    font.setUnderline(chosen->underline);
    font.setStrikeOut(chosen->strikeout);
    Text1->setFont(font);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, chosen->color);
    Text1->setPalette(palette);
}

void frmqljs::clearReport()
{
    // The report is emptied only after platform::confirmClear returns true.
    if (platform::confirmClear(platform_, this))
        replaceReport(QString());
}

}  // namespace vardex

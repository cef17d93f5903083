// bench: the speed figures of the suite, each as a ratio against a floor
// measured in the same run (medians of several runs). Not a test: run it by
// hand, on a quiet machine, with the build you want to measure.
//
//   bench [--runs N] [--only TEXT]   (only the figures whose label holds TEXT:
//                                     "report append", a largest run's label,
//                                     "Benmor list growth", "start-up and memory")
//   bench --start PROGRAM | --memory PROGRAM    (used by bench itself)
#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTextCursor>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

#include "firstpaint.h"
#include "programs.h"
#include "qtplatform.h"
#include "reportarea.h"
#include "runner.h"
#include "scriptedplatform.h"

namespace {

// The largest run of each calculator: how its window is opened, the option
// buttons selected, the list entries picked, what is typed and ticked, and
// the commands, in order. A calculator joins the benchmark as one entry.
struct LargestRun {
    const char* program;
    // Menu item or button of the start window, or nullptr; several, separated
    // by blanks, for a window opened from a window (the route's profile).
    const char* opener;
    const char* label;
    std::vector<const char*> options;
    std::vector<std::pair<const char*, const char*>> picks;
    std::vector<std::pair<const char*, const char*>> fields;
    std::vector<const char*> ticks;
    // A table typed in full (WINDOW.TABLE) and its rows of cells.
    const char* table = nullptr;
    std::vector<std::vector<QString>> (*tableRows)() = nullptr;
    std::vector<const char*> commands;  // each WINDOW.ACTION or WINDOW.BUTTON
    // The message that closes a good run, or nullptr where a good run shows
    // none; any other message means the run failed.
    const char* closing;
};

// A route of 50 JDs zigzagging 150 m either side of a line to the north,
// 500 m apart: deflections of about 33°, R 400, transitions of 60 and 80 m
// (unequal on every other JD), straights of some 200 m between the curves.
std::vector<std::vector<QString>> fiftyJdRoute()
{
    std::vector<std::vector<QString>> rows{{QStringLiteral("BP"), QStringLiteral("0"), QStringLiteral("0")}};
    for (int i = 1; i <= 50; ++i)
        rows.push_back({QStringLiteral("JD%1").arg(i), QString::number(500 * i), QString::number(i % 2 ? 150 : -150),
                        QStringLiteral("400"), QStringLiteral("60"), i % 2 ? QStringLiteral("80") : QStringLiteral("60")});
    rows.push_back({QStringLiteral("EP"), QString::number(500 * 51), QStringLiteral("0")});
    return rows;
}

// A profile of 100 grade points 500 m apart, grades of ±2 % in turn, each
// inner point on a curve of R 5000 (T 100): 50 km of stakes.
std::vector<std::vector<QString>> hundredGradePoints()
{
    std::vector<std::vector<QString>> rows;
    for (int i = 0; i < 100; ++i)
        rows.push_back({QString::number(500 * i), QString::number(i % 2 ? 110 : 100),
                        i == 0 || i == 99 ? QString() : QStringLiteral("5000")});
    return rows;
}

const LargestRun kLargestRuns[] = {
    {.program = "vardex", .opener = "frmqljs.pxsy",
     .label = "eccentric pressure, N = 1000, all loads",
     .fields = {{"frmpxylf.txtrr", "0.75"}, {"frmpxylf.txtbb", "7"}, {"frmpxylf.txtaa", "1.6"},
                {"frmpxylf.txtll", "19.5"}, {"frmpxylf.txtn", "1000"}, {"frmpxylf.txtc0", "2"},
                {"frmpxylf.txtbs", "1.6"}, {"frmpxylf.txths", "0.14"}, {"frmpxylf.txtb1", "0.18"},
                {"frmpxylf.txtb2", "0"}, {"frmpxylf.txthf", "1.16"}, {"frmpxylf.txtbx", "0"},
                {"frmpxylf.txthx", "0"}},
     .ticks = {"frmpxylf.chkrq", "frmpxylf.chkqc", "frmpxylf.chkgc", "frmpxylf.chkld"},
     .commands = {"frmpxylf.yunxin"},
     .closing = "本程序已经完成计算，谢谢您的使用！"},
    {.program = "vardex", .opener = "frmqljs.gjt",
     .label = "section properties, box section",
     .fields = {{"frmjmtx.Text1", "2.4"}, {"frmjmtx.Text2", "0.2"}, {"frmjmtx.Text3", "0.4"},
                {"frmjmtx.Text4", "0.2"}, {"frmjmtx.Text5", "1.6"}, {"frmjmtx.Text6", "1.8"},
                {"frmjmtx.Text7", "0.2"}},
     .commands = {"frmjmtx.yunxin"},
     .closing = "谢谢使用！"},
    {.program = "vardex", .opener = "frmqljs.gjjb",
     .label = "jointed plate, N = 50, BB = 50.45, all loads",
     .fields = {{"frmgjj.txtbb", "50.45"}, {"frmgjj.txtrb", "0.75"}, {"frmgjj.txtc", "1"}, {"frmgjj.txtll", "20"},
                {"frmgjj.txtn", "50"}, {"frmgjj.txtd1", "0"}, {"frmgjj.txth1", "0"}, {"frmgjj.txtii", "0.05"},
                {"frmgjj.txtit", "0.01"}},
     .ticks = {"frmgjj.chkrq", "frmgjj.chkq10", "frmgjj.chkq15", "frmgjj.chkq20", "frmgjj.chkq25", "frmgjj.chkld50",
               "frmgjj.chkg80", "frmgjj.chkg100", "frmgjj.chkg120"},
     .commands = {"frmgjj.yunxin"},
     .closing = "已经完成计算，谢谢您的使用！"},
    {.program = "vardex", .opener = "frmqljs.bnb",
     .label = "orthotropic plate, N = 15, NP = 1950, detailed",
     .fields = {{"frmbnbf.txtn", "15"}, {"frmbnbf.txtl", "25"}, {"frmbnbf.txtxb", "15"}, {"frmbnbf.txtrb", "1.5"},
                {"frmbnbf.txtlb", "1.2"}, {"frmbnbf.txtjx", "0.03"}, {"frmbnbf.txtjy", "0.004"},
                {"frmbnbf.txtjtxy", "0.006"}, {"frmbnbf.txtdx", "0.0092355053873782"}},
     .ticks = {"frmbnbf.Check1"},
     .commands = {"frmbnbf.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // Every beam under every wheel: a carriageway spanning all 50 beams puts
    // each breakpoint of each beam's line within the group's range.
    {.program = "vardex", .opener = "frmqljs.ggyl",
     .label = "lever rule, N = 50, 4 lanes",
     .fields = {{"frmggyl.txtrr", "0.75"}, {"frmggyl.txtbb", "78"}, {"frmggyl.txtaa", "1.6"},
                {"frmggyl.txtn", "50"}, {"frmggyl.txtc0", "4"}},
     .commands = {"frmggyl.yunx"},
     .closing = "本程序已经完成计算，谢谢您的使用！"},
    // The heaviest classes at 75 m, the longest span that no table of either
    // exceeds; the crawler's quarter-span moment is interpolated there.
    {.program = "vardex", .opener = "frmqljs.wjjl",
     .label = "vehicle loads, super-20 and crawler-50, 75 m",
     .options = {"frmwjjl.Option3"},
     .picks = {{"frmwjjl.cbosj", "汽车-超20级"}, {"frmwjjl.cboys", "履带-50"}},
     .fields = {{"frmwjjl.Text1", "75"}, {"frmwjjl.Text9", ".6"}, {"frmwjjl.Text10", ".5"}},
     .commands = {"frmwjjl.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // Every effect given, so that every sum and share is worked out.
    {.program = "vardex", .opener = "frmqljs.hzzh",
     .label = "load combinations, all eight effects",
     .fields = {{"frmhzzh.txtsg", "100"}, {"frmhzzh.txtsqc", "50"}, {"frmhzzh.txtsgc", "80"},
                {"frmhzzh.Text1", "10"}, {"frmhzzh.txtsqt", "1"}, {"frmhzzh.Text2", "2"}, {"frmhzzh.Text3", "3"},
                {"frmhzzh.Text4", "4"}},
     .commands = {"frmhzzh.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // The current-code girder: μ from the frequency, crowd on both sides of
    // the change of the coefficients, the 1989 tables at a span they still hold.
    {.program = "vardex", .opener = "frmqljs.xgwj",
     .label = "current-code effects, 25 m girder, frequency",
     .options = {"frmxgwj.optjp"},
     .picks = {{"frmxgwj.cbodj", "公路-Ⅰ级"}, {"frmxgwj.cbojg", "汽车-超20级"}},
     .fields = {{"frmxgwj.txtl0", "25"}, {"frmxgwj.txtxi", "1"}, {"frmxgwj.txtmc", ".5234"},
                {"frmxgwj.txtm0", ".4381"}, {"frmxgwj.txta", "6.25"}, {"frmxgwj.txte", "34500"},
                {"frmxgwj.txtic", ".1532"}, {"frmxgwj.txtgw", "22.6"}, {"frmxgwj.txtmr", ".6217"},
                {"frmxgwj.txtmr0", "1.2143"}, {"frmxgwj.txtrb", ".75"}, {"frmxgwj.txtgk", "24.8"}},
     .commands = {"frmxgwj.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // Every action given, one of them favourable.
    {.program = "vardex", .opener = "frmqljs.xgzh",
     .label = "current-code combinations, all actions",
     .options = {"frmxgzh.opt1"},
     .fields = {{"frmxgzh.txtsg", "187.01"}, {"frmxgzh.txtsq", "261.76"}, {"frmxgzh.txtmu", ".19"},
                {"frmxgzh.txtsr", "57.2"}, {"frmxgzh.txtst", "-41.5"}},
     .commands = {"frmxgzh.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // A T girder designed with its zone in the web, beside the 1985 design.
    {.program = "vardex", .opener = "frmqljs.xgzm",
     .label = "current-code flexure, T girder design",
     .options = {"frmxgzm.optt", "frmxgzm.optsj"},
     .picks = {{"frmxgzm.cbohnt", "C30"}, {"frmxgzm.cbogj", "HRB400"}},
     .fields = {{"frmxgzm.txtb", "180"}, {"frmxgzm.txth", "1300"}, {"frmxgzm.txtbf", "1600"},
                {"frmxgzm.txthf", "110"}, {"frmxgzm.txtas", "121"}, {"frmxgzm.txtasy", "40"},
                {"frmxgzm.txtmd", "3200"}},
     .commands = {"frmxgzm.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // The 19.5 m T beam: stirrups and five rows of bent-up bars.
    {.program = "vardex", .opener = "frmqljs.xgxj",
     .label = "current-code shear, 19.5 m T beam",
     .options = {"frmxgxj.Option1"},
     .fields = {{"frmxgxj.txtl", "19.5"}, {"frmxgxj.txtv0", "560"}, {"frmxgxj.txtvm", "169.42"},
                {"frmxgxj.txtb", "180"}, {"frmxgxj.txth", "1300"}, {"frmxgxj.txtp", "1.608"},
                {"frmxgxj.txta1", "124.5"}, {"frmxgxj.txta2", "52.9"}, {"frmxgxj.txtasy", "48"}},
     .commands = {"frmxgxj.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // A T beam cracked into the web, bars of three sizes in a welded skeleton,
    // epoxy-coated, with a camber: every branch of the run that costs anything.
    {.program = "vardex", .opener = "frmqljs.xgsy",
     .label = "crack width and deflection, T beam, mixed bars",
     .options = {"frmxgsy.optt", "frmxgsy.optl"},
     .picks = {{"frmxgsy.cbohnt", "C50"}, {"frmxgsy.cbogj", "HRB400"}, {"frmxgsy.cbohj", "Ⅲ"}},
     .fields = {{"frmxgsy.txtb", "180"}, {"frmxgsy.txth", "1300"}, {"frmxgsy.txtbf", "1600"},
                {"frmxgsy.txthf", "110"}, {"frmxgsy.txtasl", "8042.5"}, {"frmxgsy.txtd", "32 28 25"},
                {"frmxgsy.txtn", "6 2 2"}, {"frmxgsy.txtc", "35"}, {"frmxgsy.txtas", "124.5"},
                {"frmxgsy.txtms", "1342.43"}, {"frmxgsy.txtml", "1105.57"}, {"frmxgsy.txtmg", "760.5"},
                {"frmxgsy.txtl", "19.5"}},
     .ticks = {"frmxgsy.chkhy", "frmxgsy.chkhj"},
     .commands = {"frmxgsy.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // An I section, both flanges and the web, designed under a moment that
    // puts its lower flange in compression and the zone down into the web,
    // near the largest the section takes (1900 kN·m asks for a larger one).
    {.program = "vardex", .opener = "frmqljs.jxl",
     .label = "flexural member, I section design",
     .options = {"frmswgj.Option3", "frmswgj.Option4"},
     .picks = {{"frmswgj.Combo1", "30号"}},
     .fields = {{"frmswgj.Text1", ".5"}, {"frmswgj.Text2", ".1"}, {"frmswgj.Text3", ".6"}, {"frmswgj.Text4", ".12"},
                {"frmswgj.Text5", ".2"}, {"frmswgj.Text6", "1"}, {"frmswgj.Text8", ".05"},
                {"frmswgj.Text11", "-1800"}},
     .commands = {"frmswgj.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    // Twenty bent-up rows, the most the row table holds: the main steel at
    // the support 1.06 m below the compression face makes the spacing short.
    {.program = "vardex", .opener = "frmqljs.shouj",
     .label = "shear reinforcement, 20 bent-up rows",
     .fields = {{"frmjljs.Text1", "19.5"}, {"frmjljs.Text2", "400"}, {"frmjljs.Text3", "80"},
                {"frmjljs.Text4", "0.18"}, {"frmjljs.Text5", "1.3"}, {"frmjljs.Text6", "2.5"},
                {"frmjljs.Text7", "0.1"}, {"frmjljs.Text8", "1.06"}, {"frmjljs.Text9", "0.05"}},
     .commands = {"frmjljs.yunx"},
     .closing = "本程序已计算完成，谢谢！"},
    {.program = "lismera",
     .label = "Lismera, about 95,000 stakes",
     .fields = {{"Form1.Text1", "10000"}, {"Form1.Text2", "170"}, {"Form1.Text3", "320000"}, {"Form1.Text4", "100"}},
     .commands = {"Form1.Command1"}},
    // The same curve in survey coordinates, turning left across north, with
    // side stakes: every stake and main point, each with its side stake.
    {.program = "lismera",
     .label = "Lismera coordinates, about 95,000 stakes",
     .options = {"Form1.optzp"},
     .fields = {{"Form1.Text1", "10000"}, {"Form1.Text2", "170"}, {"Form1.Text3", "320000"}, {"Form1.Text4", "100"},
                {"Form1.txtxjd", "3355776.6199"}, {"Form1.txtyjd", "504321.7551"}, {"Form1.txtfwj", "30.1520"},
                {"Form1.txtpj", "-12.5"}},
     .commands = {"Form1.cmdzb"}},
    // The heaviest load class: two equivalent layers of fill worked out.
    {.program = "dravok",
     .label = "Dravok, 6 m wall, super-20 and trailer-120",
     .picks = {{"Form1.cbohz", "汽超20,挂120"}},
     .fields = {{"Form1.txth", "6"}, {"Form1.txtn", "0.25"}, {"Form1.txtm", "0.05"}, {"Form1.txtb1", "1.6"},
                {"Form1.txtt1", "0.3"}, {"Form1.txtt2", "0.3"}, {"Form1.txthd", "0.8"}, {"Form1.txtn1", "5"},
                {"Form1.txtr1", "23"}, {"Form1.txta1", "2"}, {"Form1.txtm0", "1.5"}, {"Form1.txtbb", "12"},
                {"Form1.txtd1", "0.75"}, {"Form1.txtr", "18"}, {"Form1.txtfa", "35"}, {"Form1.txtdt", "17.5"},
                {"Form1.txtl1", "10"}, {"Form1.txtff", "0.5"}, {"Form1.txts0", "400"}},
     .commands = {"Form1.yunxing"}},
    // As the flexural member window's.
    {.program = "benmor",
     .label = "Benmor, I section design",
     .options = {"Form1.Option3", "Form1.Option4"},
     .picks = {{"Form1.Combo1", "30号"}},
     .fields = {{"Form1.Text1", ".5"}, {"Form1.Text2", ".1"}, {"Form1.Text3", ".6"}, {"Form1.Text4", ".12"},
                {"Form1.Text5", ".2"}, {"Form1.Text6", "1"}, {"Form1.Text8", ".05"}, {"Form1.Text11", "-1800"}},
     .commands = {"Form1.yunx"}},
    // The T member: the flange as well as the web in the stresses.
    {.program = "stelvan",
     .label = "Stelvan, T member",
     .options = {"Form1.opttx"},
     .picks = {{"Form1.cbohnt", "25号"}, {"Form1.cbogj", "Ⅱ级"}},
     .fields = {{"Form1.txtagl", "12.566"}, {"Form1.txtagy", "4"}, {"Form1.txtbcl", "6"}, {"Form1.txtbcy", "4"},
                {"Form1.txth", "1.0"}, {"Form1.txtb", "0.2"}, {"Form1.txthi", "0.2"}, {"Form1.txtbi", "1.6"},
                {"Form1.txtmj", "300"}},
     .commands = {"Form1.cmdrun"}},
    // All three steps of a footing: its width, its depth, its steel.
    {.program = "ferrow",
     .label = "Ferrow, width, depth and steel",
     .picks = {{"Form1.fc", "C15"}, {"Form1.fy", "310"}},
     .fields = {{"Form1.F", "600"}, {"Form1.R", "180"}, {"Form1.MS", "1.5"}, {"Form1.TRZ", "20"},
                {"Form1.a", "0.37"}, {"Form1.b", "1.2"}, {"Form1.h0", "450"}},
     .commands = {"Form1.Cmdjckd", "Form1.Cmdyxgd", "Form1.cmdgjmj"}},
    // The whole route: 50 JDs at 10 m with side stakes, both tables in the box.
    {.program = "lismera", .opener = "Form1.cmdlx",
     .label = "route, 50 JDs, 10 m stakes, side stakes",
     .picks = {{"frmlx.cbojj", "10"}},
     .fields = {{"frmlx.txtqd", "0"}, {"frmlx.txtpj", "7.5"}},
     .table = "frmlx.grdjd",
     .tableRows = fiftyJdRoute,
     .commands = {"frmlx.cmdjs"},
     .closing = nullptr},
    // The vertical profile standing alone: 99 grades, 98 curves, stakes every 10 m over 49.5 km.
    {.program = "lismera", .opener = "Form1.cmdlx frmlx.cmdzdm",
     .label = "profile, 100 grade points, 10 m stakes",
     .picks = {{"frmzdm.cbojj", "10"}},
     .table = "frmzdm.grdbp",
     .tableRows = hundredGradePoints,
     .commands = {"frmzdm.cmdjs"},
     .closing = nullptr},
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QObject* control(const QString& qualified)
{
    const QString window = qualified.section(u'.', 0, 0);
    const QString name = qualified.section(u'.', 1);
    for (QWidget* w : scenario::programWindows())
        if (w->objectName() == window)
            if (QObject* c = w->findChild<QObject*>(name))
                return c;
    std::fprintf(stderr, "bench: no control %s\n", qPrintable(qualified));
    std::exit(2);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A plain text box as the floor's stage: shown, holding text, repainted.
struct PlainBox {
    QPlainTextEdit box;
    explicit PlainBox(const QString& text)
    {
        box.setLineWrapMode(QPlainTextEdit::NoWrap);
        box.resize(693, 480);
        box.setPlainText(text);
        box.show();
        settle();
    }
    // Inserts text at the end as one piece and paints: the floor.
    double insert(const QString& text)
    {
        QElapsedTimer t;
        t.start();
        QTextCursor end(box.document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
        settle();
        box.repaint();
        return static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
};

QString lines(int count, const QString& line)
{
    QStringList l;
    l.reserve(count);
    for (int i = 0; i < count; ++i)
        l << line;
    return l.join(u'\n');
}

// (1) 4000 lines appended to a report of n lines against one insert of them.
void reportAppend(int runs)
{
    const QString line = QStringLiteral("       截面抗弯惯性矩(m4)= .568337984");
    const std::string utf8 = line.toStdString();
    for (int before : {1000, 10000, 100000}) {
        std::vector<double> area, floor;
        for (int r = 0; r < runs; ++r) {
            PlainBox plain(lines(before, line));
            floor.push_back(plain.insert(u'\n' + lines(4000, line)));

            widgets::ReportArea report;
            report.resize(693, 480);
            report.setReportText(lines(before, line).replace(u'\n', QStringLiteral("\r\n")));
            report.show();
            settle();
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < 4000; ++i)
                report.appendLine(utf8);
            settle();
            report.repaint();
            area.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        std::printf("(1) 4000 lines appended to %6d: %7.2f ms, one insert %7.2f ms, ratio %.2f (target <= 1.5)\n",
                    before, median(area), median(floor), median(area) / median(floor));
    }
}

// The report a run appends to: the report texts of the window and the lines
// of its list boxes. Empty for a window whose results are only fields.
QString reportOf(QWidget* w)
{
    QString text;
    for (widgets::ReportArea* a : w->findChildren<widgets::ReportArea*>())
        text += a->reportText();
    for (QListWidget* list : w->findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            text += list->item(i)->text() + u'\n';
    return text;
}

// Opens the run's window and enters its inputs, as a user would.
void enterInputs(const LargestRun& run)
{
    auto named = [](const char* name) { return control(QString::fromLatin1(name)); };
    const QStringList openers = run.opener ? QString::fromLatin1(run.opener).split(u' ') : QStringList();
    for (const QString& opener : openers) {
        if (auto* a = qobject_cast<QAction*>(control(opener)))
            a->trigger();
        else
            qobject_cast<QAbstractButton*>(control(opener))->click();
        settle();
    }
    for (const char* name : run.options)
        qobject_cast<QAbstractButton*>(named(name))->click();
    for (const auto& [name, entry] : run.picks) {
        auto* box = qobject_cast<QComboBox*>(named(name));
        const int index = box->findText(QString::fromUtf8(entry), Qt::MatchExactly);
        if (index < 0) {
            std::fprintf(stderr, "bench: %s has no entry %s\n", name, entry);
            std::exit(2);
        }
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    for (const auto& [name, text] : run.fields)
        qobject_cast<QLineEdit*>(named(name))->setText(QString::fromUtf8(text));
    for (const char* name : run.ticks)
        qobject_cast<QCheckBox*>(named(name))->setChecked(true);
    if (run.table) {
        auto* table = qobject_cast<QTableWidget*>(named(run.table));
        const auto rows = run.tableRows();
        table->setRowCount(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                table->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(rows[r][c]));
    }
}

void runCommand(const char* name)
{
    QObject* command = control(QString::fromLatin1(name));
    if (auto* a = qobject_cast<QAction*>(command))
        a->trigger();
    else
        QMetaObject::invokeMethod(command, "click");
}

// (2), (3): each calculator's largest run from the commands to the painted
// window, against one frame and against one insert of the text it added to
// its report. A run that shows any message but its closing one failed: it is
// named with its messages instead of its figures.
bool largestRuns(int runs, const QString& only)
{
    bool allGood = true;
    for (const LargestRun& run : kLargestRuns) {
        if (!QString::fromUtf8(run.label).contains(only))
            continue;
        std::vector<double> spent, floor;
        QStringList unexpected;
        bool hasReport = false;
        for (int r = 0; r < runs && unexpected.isEmpty(); ++r) {
            scenario::Transcript quiet;
            quiet.divert([](const QString&) {});
            scenario::ScriptedPlatform platform(quiet);
            QStringList messages;
            platform.runUnattended([&messages](QWidget*, const QString& text, const QString&) { messages << text; });
            QWidget* main = scenario::suitePrograms().at(QString::fromLatin1(run.program))(platform.services());
            settle();
            enterInputs(run);
            settle();
            messages.clear();
            const QString before = reportOf(main);

            QElapsedTimer t;
            t.start();
            for (const char* command : run.commands)
                runCommand(command);
            settle();
            main->repaint();
            // A calculator in a window of its own that the start window owns is painted too.
            const QString calculator = QString::fromLatin1(run.commands.back()).section(u'.', 0, 0);
            for (QWidget* w : main->findChildren<QWidget*>(calculator, Qt::FindDirectChildrenOnly))
                if (w->isWindow())
                    w->repaint();
            spent.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);

            const QStringList closing = run.closing ? QStringList{QString::fromUtf8(run.closing)} : QStringList{};
            if (messages != closing)
                unexpected = messages.isEmpty() ? QStringList{QStringLiteral("no closing message")} : messages;

            const QString after = reportOf(main);
            hasReport = !after.isEmpty();
            const bool appended = after.startsWith(before);
            PlainBox plain(appended ? QString(before).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QString());
            floor.push_back(plain.insert(QString(appended ? after.mid(before.size()) : after)
                                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
            scenario::closeProgramWindows();
            settle();
        }
        if (!unexpected.isEmpty()) {
            std::printf("(2) %-46s FAILED, the run showed: %s\n", run.label, qPrintable(unexpected.join(u" | ")));
            allGood = false;
        } else if (hasReport) {
            std::printf("(2) %-46s %7.2f ms = %.2f frames of 16 ms, one insert of its report %6.2f ms, ratio %.2f\n",
                        run.label, median(spent), median(spent) / 16, median(floor), median(spent) / median(floor));
        } else {
            std::printf("(2) %-46s %7.2f ms = %.2f frames of 16 ms, no report\n", run.label, median(spent),
                        median(spent) / 16);
        }
    }
    return allGood;
}

// CPU time of the whole process so far, ms: a steadier measure than the wall
// clock on a loaded machine, and it counts the painting threads too.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// (6) Benmor's list grows with every run until it is cleared: the CPU time of
// a run (its items added, the window painted) with 2,000 runs listed against
// the same run on an empty list. Each added item must cost the same however
// many the list holds.
void benmorListGrowth(int runs)
{
    const LargestRun* benmor = nullptr;
    for (const LargestRun& run : kLargestRuns)
        if (qstrcmp(run.program, "benmor") == 0)
            benmor = &run;
    constexpr int kListed = 2000;
    constexpr int kSample = 20;  // runs timed at each end
    std::vector<double> emptyList, fullList;
    int items = 0;
    for (int r = 0; r < runs; ++r) {
        scenario::Transcript quiet;
        quiet.divert([](const QString&) {});
        scenario::ScriptedPlatform platform(quiet);
        platform.runUnattended([](QWidget*, const QString&, const QString&) {});
        QWidget* main = scenario::suitePrograms().at(QStringLiteral("benmor"))(platform.services());
        settle();
        enterInputs(*benmor);
        settle();
        auto timedRuns = [&] {
            std::vector<double> ms;
            for (int i = 0; i < kSample; ++i) {
                const double start = processCpuMs();
                runCommand("Form1.yunx");
                settle();
                main->repaint();
                ms.push_back(processCpuMs() - start);
            }
            return median(ms);
        };
        emptyList.push_back(timedRuns());
        for (int i = kSample; i < kListed; ++i) {
            runCommand("Form1.yunx");
            settle();
        }
        fullList.push_back(timedRuns());
        items = qobject_cast<QListWidget*>(control(QStringLiteral("Form1.List1")))->count();
        scenario::closeProgramWindows();
        settle();
    }
    std::printf("(6) Benmor, a run on a list of %d items %6.2f ms CPU, on an empty list %6.2f ms, ratio %.2f "
                "(target <= 1.2)\n",
                items, median(fullList), median(emptyList), median(fullList) / median(emptyList));
}

// One child process: start to first paint (ms, measured here) and its peak memory.
std::pair<double, long> child(const QString& program, const QStringList& args)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    p.waitForFinished(60000);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    const QList<QByteArray> words = p.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 2 || words[0] != "painted") {
        std::fprintf(stderr, "bench: %s %s did not paint\n", qPrintable(program), qPrintable(args.join(u' ')));
        std::exit(2);
    }
    return {ms, words[1].toLong()};
}

// (4) start to first paint and (5) peak memory with every window open.
void startAndMemory(int runs)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench-bare-window");
    std::vector<double> bareMs;
    std::vector<double> bareKb;
    std::map<QString, std::vector<double>> ms, kb;
    std::vector<double> linkedMs, linkedKb;
    for (int r = 0; r < runs; ++r) {
        const auto [m, k] = child(bare, {});
        bareMs.push_back(m);
        bareKb.push_back(static_cast<double>(k));
        const auto [lm, lk] = child(self, {QStringLiteral("--start"), QStringLiteral("bare-chinese")});
        linkedMs.push_back(lm);
        linkedKb.push_back(static_cast<double>(lk));
        for (const QString& program : {QStringLiteral("vardex"), QStringLiteral("lismera")}) {
            ms[program].push_back(child(self, {QStringLiteral("--start"), program}).first);
        }
        kb[QStringLiteral("vardex")].push_back(
            static_cast<double>(child(self, {QStringLiteral("--memory"), QStringLiteral("vardex")}).second));
    }
    for (const auto& [program, times] : ms)
        std::printf("(4) %-8s start to first paint %6.1f ms, bare window %6.1f ms, ratio %.2f (target <= 1.2)\n",
                    qPrintable(program), median(times), median(bareMs), median(times) / median(bareMs));
    std::printf("    (the bare window showing one line of Chinese, as every window of the suite does: %.1f ms, "
                "%.0f kB)\n",
                median(linkedMs), median(linkedKb));
    std::printf("(5) vardex, every window open: peak %6.0f kB, bare window %6.0f kB, ratio %.2f (target <= 1.3)\n",
                median(kb[QStringLiteral("vardex")]), median(bareKb), median(kb[QStringLiteral("vardex")]) / median(bareKb));
}

// The child side of (4) and (5): the program as a user starts it, with the
// real platform services.
int startProgram(int argc, char* argv[], const QString& program, bool everyWindow)
{
    QApplication app(argc, argv);
    if (program == u"bare-chinese") {
        // What the Chinese font alone costs: the bare window, in this binary
        // with all the suite's libraries, showing one line of Chinese text.
        QMainWindow window;
        window.setCentralWidget(new QPlainTextEdit(QStringLiteral("截面特性"), &window));
        window.resize(693, 540);
        bench::FirstPaint paint(&window);
        window.show();
        return app.exec();
    }
    platform::QtPlatform services;
    QWidget* main = scenario::suitePrograms().at(program)(services.services());
    if (everyWindow) {
        for (QAction* a : main->findChildren<QAction*>())
            if (a->isEnabled() && !a->property("window").toString().isEmpty())
                a->trigger();
        settle();
        for (QWidget* w : scenario::programWindows())
            if (w->isVisible())
                w->repaint();
    }
    bench::FirstPaint paint(main);
    if (everyWindow)
        main->update();
    const int status = app.exec();
    scenario::closeProgramWindows();
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(scenario::quietOffscreenNotes);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && (qstrcmp(argv[1], "--start") == 0 || qstrcmp(argv[1], "--memory") == 0))
        return startProgram(argc, argv, QString::fromLatin1(argv[2]), qstrcmp(argv[1], "--memory") == 0);

    int runs = 5;
    QString only;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 < argc && qstrcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, atoi(argv[i + 1]));
        } else if (i + 1 < argc && qstrcmp(argv[i], "--only") == 0) {
            only = QString::fromLocal8Bit(argv[i + 1]);
        } else {
            std::fputs("usage: bench [--runs N] [--only TEXT]\n", stderr);
            return 2;
        }
    }
    QApplication app(argc, argv);
    std::printf("medians of %d runs, platform %s\n", runs, qPrintable(QGuiApplication::platformName()));
    if (QStringLiteral("report append").contains(only))
        reportAppend(runs);
    const bool allGood = largestRuns(runs, only);
    if (QStringLiteral("Benmor list growth").contains(only))
        benmorListGrowth(runs);
    if (QStringLiteral("start-up and memory").contains(only))
        startAndMemory(runs);
    return allGood ? 0 : 1;
}

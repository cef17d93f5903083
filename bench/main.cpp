// bench: the speed figures of the suite, each as a ratio against a floor
// measured in the same run (medians of several runs). Not a test: run it by
// hand, on a quiet machine, with the build you want to measure.
//
//   bench [--runs N] [--only TEXT]   (only the figures whose label holds TEXT)
//   bench --start PROGRAM | --memory PROGRAM    (used by bench itself)
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "firstpaint.h"
#include "programs.h"
#include "qtplatform.h"
#include "reportarea.h"
#include "runner.h"
#include "scriptedplatform.h"

namespace {

// The largest run of each calculator: how its window is opened, what is typed
// and ticked, and the command. A calculator joins the benchmark as one entry.
struct LargestRun {
    const char* program;
    const char* opener;  // menu item of the start window, or nullptr
    const char* label;
    std::vector<std::pair<const char*, const char*>> fields;
    std::vector<const char*> ticks;
    const char* command;  // WINDOW.ACTION or WINDOW.BUTTON
};

const LargestRun kLargestRuns[] = {
    {"vardex", "frmqljs.pxsy", "eccentric pressure, N = 1000, all loads",
     {{"frmpxylf.txtrr", "0.75"}, {"frmpxylf.txtbb", "7"}, {"frmpxylf.txtaa", "1.6"}, {"frmpxylf.txtll", "19.5"},
      {"frmpxylf.txtn", "1000"}, {"frmpxylf.txtc0", "2"}, {"frmpxylf.txtbs", "1.6"}, {"frmpxylf.txths", "0.14"},
      {"frmpxylf.txtb1", "0.18"}, {"frmpxylf.txtb2", "0"}, {"frmpxylf.txthf", "1.16"}, {"frmpxylf.txtbx", "0"},
      {"frmpxylf.txthx", "0"}},
     {"frmpxylf.chkrq", "frmpxylf.chkqc", "frmpxylf.chkgc", "frmpxylf.chkld"},
     "frmpxylf.yunxin"},
    {"vardex", "frmqljs.gjt", "section properties, box section",
     {{"frmjmtx.Text1", "2.4"}, {"frmjmtx.Text2", "0.2"}, {"frmjmtx.Text3", "0.4"}, {"frmjmtx.Text4", "0.2"},
      {"frmjmtx.Text5", "1.6"}, {"frmjmtx.Text6", "1.8"}, {"frmjmtx.Text7", "0.2"}},
     {},
     "frmjmtx.yunxin"},
    {"vardex", "frmqljs.gjjb", "jointed plate, N = 50, BB = 50.45, all loads",
     {{"frmgjj.txtbb", "50.45"}, {"frmgjj.txtrb", "0.75"}, {"frmgjj.txtc", "1"}, {"frmgjj.txtll", "20"},
      {"frmgjj.txtn", "50"}, {"frmgjj.txtd1", "0"}, {"frmgjj.txth1", "0"}, {"frmgjj.txtii", "0.05"},
      {"frmgjj.txtit", "0.01"}},
     {"frmgjj.chkrq", "frmgjj.chkq10", "frmgjj.chkq15", "frmgjj.chkq20", "frmgjj.chkq25", "frmgjj.chkld50",
      "frmgjj.chkg80", "frmgjj.chkg100", "frmgjj.chkg120"},
     "frmgjj.yunxin"},
    {"vardex", "frmqljs.bnb", "orthotropic plate, N = 15, NP = 1950, detailed",
     {{"frmbnbf.txtn", "15"}, {"frmbnbf.txtl", "25"}, {"frmbnbf.txtxb", "15"}, {"frmbnbf.txtrb", "1.5"},
      {"frmbnbf.txtlb", "1.2"}, {"frmbnbf.txtjx", "0.03"}, {"frmbnbf.txtjy", "0.004"}, {"frmbnbf.txtjtxy", "0.006"},
      {"frmbnbf.txtdx", "0.0092355053873782"}},
     {"frmbnbf.Check1"},
     "frmbnbf.yunx"},
    {"lismera", nullptr, "Lismera, about 95,000 stakes",
     {{"Form1.Text1", "10000"}, {"Form1.Text2", "170"}, {"Form1.Text3", "320000"}, {"Form1.Text4", "100"}},
     {},
     "Form1.Command1"},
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

QString reportOf(QWidget* w)
{
    QString text;
    for (widgets::ReportArea* a : w->findChildren<widgets::ReportArea*>())
        text += a->reportText();
    return text;
}

// (2), (3): each calculator's largest run from the command to the painted
// report, against one frame and against one insert of the text it added.
void largestRuns(int runs, const QString& only)
{
    for (const LargestRun& run : kLargestRuns) {
        if (!QString::fromUtf8(run.label).contains(only))
            continue;
        std::vector<double> spent, floor;
        for (int r = 0; r < runs; ++r) {
            scenario::Transcript quiet;
            quiet.divert([](const QString&) {});
            scenario::ScriptedPlatform platform(quiet);
            platform.runUnattended([](QWidget*, const QString&, const QString&) {});
            QWidget* main = scenario::suitePrograms().at(QString::fromLatin1(run.program))(platform.services());
            settle();
            if (run.opener)
                qobject_cast<QAction*>(control(QString::fromLatin1(run.opener)))->trigger();
            for (const auto& [name, text] : run.fields)
                qobject_cast<QLineEdit*>(control(QString::fromLatin1(name)))->setText(QString::fromUtf8(text));
            for (const char* name : run.ticks)
                qobject_cast<QCheckBox*>(control(QString::fromLatin1(name)))->setChecked(true);
            settle();
            const QString before = reportOf(main);

            QObject* command = control(QString::fromLatin1(run.command));
            QElapsedTimer t;
            t.start();
            if (auto* a = qobject_cast<QAction*>(command))
                a->trigger();
            else
                QMetaObject::invokeMethod(command, "click");
            settle();
            main->repaint();
            spent.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);

            const QString after = reportOf(main);
            const bool appended = after.startsWith(before);
            PlainBox plain(appended ? QString(before).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QString());
            floor.push_back(plain.insert(QString(appended ? after.mid(before.size()) : after)
                                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
            scenario::closeProgramWindows();
            settle();
        }
        std::printf("(2) %-40s %7.2f ms = %.2f frames of 16 ms, one insert of its report %6.2f ms, ratio %.2f\n",
                    run.label, median(spent), median(spent) / 16, median(floor), median(spent) / median(floor));
    }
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
    largestRuns(runs, only);
    if (QStringLiteral("start-up and memory").contains(only))
        startAndMemory(runs);
    return 0;
}

/*
 * Sets up an offscreen Qt application, arranges for a crash to print the current case, parses the
 * command line into Options, then describes or fuzzes each selected program in the map's order
 * with one shared rule book and watchdog. Exit status is 1 at the first program whose run finds a
 * fault, 2 for a usage error or an unmatched program name, 0 otherwise.
 */
#include "fuzzmain.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

#include "fuzzer.h"
#include "watchdog.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fuzz {

namespace {

#if !defined(__SANITIZE_ADDRESS__)
void onCrash(int signal)
{
    printCurrentCase();
    // Restores the default action and re-raises, so the process still ends by the same signal
    // after the case is printed.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

int usage()
{
    std::fputs("usage: fuzz-fields [--seed S] [--cases N] [--program NAME] [--window NAME] [--limit-ms MS]\n"
               "                   [--wall-ms MS] [--restart-every K] [--rules DIR]\n"
               "       fuzz-fields --describe [--program NAME] [--window NAME]\n",
               stderr);
    return 2;
}

}  // namespace

int fuzzMain(int argc, char* argv[], const std::map<QString, scenario::ProgramStart>& programs,
             const QString& rulesFolder)
{
    qInstallMessageHandler(scenario::quietOffscreenNotes);
    // Set before QApplication is constructed, since the platform plugin is chosen at that point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printCurrentCase);
#else
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(s, onCrash);
#endif
    QApplication app(argc, argv);

    Options options;
    QString rules = rulesFolder;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == u"--describe") {
            options.describe = true;
            continue;
        }
        // Every option except --describe takes a value, so one given last without it, such as a
        // trailing "--seed", is a usage error.
        if (i + 1 >= args.size())
            return usage();
        const QString v = args.at(++i);
        bool ok = true;
        // Text that does not parse, such as "--cases ten", clears ok and leads to usage;
        // --restart-every below 1 becomes 1.
        if (a == u"--seed")
            options.seed = v.toULongLong(&ok);
        else if (a == u"--cases")
            options.cases = v.toLong(&ok);
        else if (a == u"--program")
            options.program = v;
        else if (a == u"--window")
            options.window = v;
        else if (a == u"--limit-ms")
            options.limitMs = v.toDouble(&ok);
        else if (a == u"--wall-ms")
            options.wallMs = v.toDouble(&ok);
        else if (a == u"--restart-every")
            options.restartEvery = std::max(1, v.toInt(&ok));
        else if (a == u"--rules")
            rules = v;
        else
            return usage();
        if (!ok)
            return usage();
    }

#if defined(__SANITIZE_ADDRESS__)
    // Applied after parsing, so a given --limit-ms 500 also becomes 2000.
    options.limitMs *= 4;  // the sanitizers slow every run down
#endif
    RuleBook book(rules);
    Watchdog watchdog;
    bool found = false;
    for (const auto& [name, start] : programs) {
        if (!options.program.isEmpty() && name != options.program)
            continue;
        found = true;
        Fuzzer fuzzer(name, start, options, book, watchdog);
        if (options.describe) {
            fuzzer.describe();
            continue;
        }
        if (!fuzzer.run())
            return 1;
    }
    // Only an unmatched --program leaves found false when programs is not empty.
    if (!found) {
        std::fprintf(stderr, "no program %s\n", qPrintable(options.program));
        return 2;
    }
    return 0;
}

}  // namespace fuzz

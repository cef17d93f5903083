// fuzz-fields: types random and hostile texts into every input field of every
// calculator window of the suite's programs, presses their run commands, and
// stops at the first fault (crash, sanitizer report, a run over the time
// limit, a non-finite number shown, a message the window does not have).
//
//   fuzz-fields [--seed S] [--cases N] [--program NAME] [--window NAME]
//               [--limit-ms MS] [--restart-every K] [--sources DIR]
#include <QApplication>

#include <csignal>
#include <cstdio>

#include "fuzzer.h"
#include "programs.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

#if !defined(__SANITIZE_ADDRESS__)
void onCrash(int signal)
{
    fuzz::printCurrentCase();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

int usage()
{
    std::fputs("usage: fuzz-fields [--seed S] [--cases N] [--program NAME] [--window NAME] [--limit-ms MS]\n"
               "                   [--restart-every K] [--sources DIR]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(scenario::quietOffscreenNotes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(fuzz::printCurrentCase);
#else
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(s, onCrash);
#endif
    QApplication app(argc, argv);

    fuzz::Options options;
    QString sources = QStringLiteral(SOURCE_DIR);
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (i + 1 >= args.size())
            return usage();
        const QString v = args.at(++i);
        bool ok = true;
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
        else if (a == u"--restart-every")
            options.restartEvery = std::max(1, v.toInt(&ok));
        else if (a == u"--sources")
            sources = v;
        else
            return usage();
        if (!ok)
            return usage();
    }

    fuzz::MessageSources messages(sources, sources + QStringLiteral("/tools/fuzz-fields/messages.txt"));
    bool found = false;
    for (const auto& [name, start] : scenario::suitePrograms()) {
        if (!options.program.isEmpty() && name != options.program)
            continue;
        found = true;
        fuzz::Fuzzer fuzzer(name, start, options, messages);
        if (!fuzzer.run())
            return 1;
    }
    if (!found) {
        std::fprintf(stderr, "no program %s\n", qPrintable(options.program));
        return 2;
    }
    return 0;
}

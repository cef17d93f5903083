// The harness over the planted windows (test build only):
//   fuzz-fields-planted [fuzz-fields options]   fuzz the program "planted"
//   fuzz-fields-planted --replay FILE           run a scenario on it
#include <QApplication>

#include <cstring>

#include "frmplant.h"
#include "frmspan.h"
#include "fuzzmain.h"
#include "plantedfault.h"
#include "programs.h"
#include "runner.h"

namespace {

QWidget* startPlanted(platform::Platform& platform)
{
    QCoreApplication::setApplicationName(QStringLiteral("Planted"));
    auto* main = new planted::frmplant(platform);
    main->show();
    new planted::frmspan(platform, "frmspan");
    if (planted::plantedFault() == u"unlisted-window")
        new planted::frmspan(platform, "frmunlisted");
    return main;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::map<QString, scenario::ProgramStart> programs{{QStringLiteral("planted"), startPlanted}};
    if (argc == 3 && std::strcmp(argv[1], "--replay") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return scenario::Runner(programs).run(QString::fromLocal8Bit(argv[2]));
    }
    return fuzz::fuzzMain(argc, argv, programs, QStringLiteral(PLANTED_RULES_DIR));
}

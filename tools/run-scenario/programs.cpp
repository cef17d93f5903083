/*
 * Lists the suite's programs by name with their start functions, and supplies the message handler
 * that run-scenario installs before any window exists.
 */
#include "programs.h"

#include <cstdio>
#include <cstdlib>

#include "benmorprogram.h"
#include "dravokprogram.h"
#include "ferrowprogram.h"
#include "lismeraprogram.h"
#include "stelvanprogram.h"
#include "vardexprogram.h"

namespace scenario {

// The table is built once, on the first call, and every caller gets the same map; std::map keeps
// the names in sorted order.
const std::map<QString, ProgramStart>& suitePrograms()
{
    // A new program is one line here and its library in CMakeLists.txt.
    static const std::map<QString, ProgramStart> programs{
        {QStringLiteral("vardex"), vardex::startVardex},
        {QStringLiteral("lismera"), lismera::startLismera},
        {QStringLiteral("dravok"), dravok::startDravok},
        {QStringLiteral("benmor"), benmor::startBenmor},
        {QStringLiteral("ferrow"), ferrow::startFerrow},
        {QStringLiteral("stelvan"), stelvan::startStelvan},
    };
    return programs;
}

void quietOffscreenNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only these two offscreen notes are dropped; every other message, warnings included, goes to
    // stderr.
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    // A fatal message still ends the process after it is printed.
    if (type == QtFatalMsg)
        std::abort();
}

}  // namespace scenario

#pragma once
// The programs of the suite that the tools (scenario runner, fuzz harness,
// benchmark) can start: each by its name and its start function, which makes
// and shows the program's first window.
#include <QString>

#include <functional>
#include <map>

class QWidget;
namespace platform {
struct Platform;
}

namespace scenario {

using ProgramStart = std::function<QWidget*(platform::Platform&)>;

// Every program by name ("vardex", "lismera", ...).
const std::map<QString, ProgramStart>& suitePrograms();

// The offscreen platform reports what it cannot do (raise a window, size
// hints); a message handler that drops those notes and prints the rest.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message);

}  // namespace scenario

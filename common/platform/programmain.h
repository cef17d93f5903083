#pragma once
#include <functional>

class QTranslator;
class QWidget;

namespace platform {

struct Platform;

// The whole main() of a program: the application, the Qt services, the
// program's first window (made by start), the event loop.
// Qt's own texts (standard buttons, common dialogs, text box menus) in
// Simplified Chinese from the translations installed with Qt. Returns the
// installed translator (owned by the application), or nullptr when the
// translations are not installed and Qt's English texts stay.
QTranslator* useChineseQtTexts();

int runProgram(int argc, char* argv[], const std::function<QWidget*(Platform&)>& start);

}  // namespace platform

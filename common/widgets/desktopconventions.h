#pragma once
// What every window of the suite does the same way on the desktop, applied
// when the window is first shown, so that no window has to repeat it:
// - read-only fields (results) get one light green background and stay out
//   of the tab order (a click still selects their text to copy it), and
//   widen when their text (a number of 15 digits) does not fit;
// - F5 runs the window's run command; Enter in a field does too, in a window
//   that opts in (runOnEnter);
// - F1 opens the window's help: its command captioned 帮助 or 说明;
// - the window opens no larger than the screen's available area, its title
//   bar and frame included; when its controls need more room than that, they
//   sit in a scroll area;
// - a window other than the program's first opens beside the first one,
//   never over its menu bar and toolbar.
class QObject;
class QWidget;

namespace widgets {

// Installs the conventions on a window (widgets::window does so for every
// window of the programs).
void followDesktopConventions(QWidget* window);

// Makes a command (a menu item or a button) the one F5 runs: while the focus
// is inside scope, or, without a scope, while no scoped command claims the
// focus. A command captioned 运行 is the window's run command without this.
void runOnF5(QObject* command, QWidget* scope = nullptr);

// Whether a command (a menu item or a button) runs its window's calculation:
// marked by runOnF5, or captioned 运行.
bool isRunCommand(const QObject* command);

// Enter pressed in one of the window's fields or lists runs the command F5
// runs. Returns the window.
QWidget* runOnEnter(QWidget* window);

}  // namespace widgets

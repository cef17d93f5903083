#pragma once
// What every window of the suite does the same way on the desktop, applied
// when the window is first shown, so that no window has to repeat it:
// - read-only fields (results) get one light green background and stay out
//   of the tab order (a click still selects their text to copy it), and
//   widen when their text (a number of 15 digits) does not fit;
// - F5 runs the window's run command;
// - the window opens no larger than the screen's available area; when its
//   controls need more room than that, they sit in a scroll area.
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

}  // namespace widgets

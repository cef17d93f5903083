#pragma once
// Running a command of the windows added to the suite, whose refusals say
// which field is wrong and whose results never stand beside inputs that did
// not produce them.

#include <QString>

#include <functional>

class QWidget;

namespace platform {
struct Platform;
}

namespace widgets {

// Runs one command: a refusal (common::InputRejected) shows its message and
// title with the warning icon and, when a field is to blame
// (common::FieldRejected), puts the focus on the child of window with that
// object name; a run-time failure shows the window's general failure
// message. Either way onRefused runs first (it empties the window's results)
// and the command ends there. Returns true when the run completed.
bool runChecked(platform::Platform& platform, QWidget* window, const QString& failureText, const QString& failureTitle,
                const std::function<void()>& run, const std::function<void()>& onRefused);

}  // namespace widgets

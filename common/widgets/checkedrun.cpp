/*
 * Runs a command, turning an input refusal or a run-time failure into a message box instead of
 * letting it propagate, and reports whether the command finished.
 */
#include "checkedrun.h"

#include <QWidget>

#include "fieldrejected.h"
#include "forms.h"
#include "platform.h"

namespace widgets {

bool runChecked(platform::Platform& platform, QWidget* window, const QString& failureText, const QString& failureTitle,
                const std::function<void()>& run, const std::function<void()>& onRefused)
{
    try {
        run();
        return true;
    } catch (const common::InputRejected& rejected) {
        onRefused();
        // The cast finds a field name only when the refusal is a FieldRejected; a plain
        // InputRejected gives null and no field gets the focus.
        const auto* blamed = dynamic_cast<const common::FieldRejected*>(&rejected);
        // findChild searches the whole window by object name; a name that matches no child also
        // leaves the focus unchanged.
        QWidget* field = blamed ? window->findChild<QWidget*>(qs(blamed->field())) : nullptr;
        platform.messages.show(window, qs(rejected.text()), qs(rejected.title()), platform::Icon::Warning,
                               platform::Buttons::Ok);
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    } catch (const common::RunFailure&) {
        onRefused();
        // Failures use the information icon, unlike refusals, and carry no field to focus.
        platform.messages.show(window, failureText, failureTitle, platform::Icon::Information, platform::Buttons::Ok);
    }
    return false;
}

}  // namespace widgets

/*
 * Runs a current-code window's calculation under one set of handlers, and builds the window's help
 * menu. runCurrentCode calls the given run. A field refusal or any other input refusal empties the
 * listed results and shows a warning with the refusal's own text and title; a field refusal also
 * moves the focus to the control whose object name it carries. A run failure empties the results
 * and shows a fixed error message. Only a run that returns normally shows the completion message
 * and hides the window.
 */
#include "currentcoderun.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>

#include "fieldnumber.h"
#include "forms.h"
#include "jtg3362/fieldrefusal.h"
#include "platform.h"
#include "windowregistry.h"

namespace vardex {

void addHelpMenu(QMainWindow* window, Workspace& workspace, const QString& helpWindow)
{
    QMenu* help = widgets::menu(window, "bz", QStringLiteral("帮助(&H)"));
    QObject::connect(widgets::menuItem(help, "bangzh", QStringLiteral("帮助")), &QAction::triggered, window,
                     [&workspace, helpWindow] { workspace.windows.show(helpWindow); });
}

std::optional<double> typedNumber(const QLineEdit* field)
{
    return common::exactFieldNumber(widgets::fieldText(field));
}

void clearResults(const QList<QWidget*>& results)
{
    for (QWidget* w : results) {
        if (auto* field = qobject_cast<QLineEdit*>(w))
            field->clear();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            list->clear();
    }
}

void runCurrentCode(Workspace& workspace, QMainWindow* window, const QList<QWidget*>& results,
                    const std::function<void()>& run)
{
    platform::MessageBoxes& messages = workspace.platform.messages;
    auto refuse = [&](const common::InputRejected& refused) {
        clearResults(results);
        messages.show(window, widgets::qs(refused.text()), widgets::qs(refused.title()), platform::Icon::Warning,
                      platform::Buttons::Ok);
    };
    try {
        run();
    } catch (const rcdesign::jtg3362::FieldRefused& refused) {
        refuse(refused);
        // When no child carries the named object name, the focus is left where it is.
        if (auto* field = window->findChild<QWidget*>(widgets::qs(refused.field())))
            field->setFocus();
        return;
    } catch (const common::InputRejected& refused) {
        refuse(refused);
        return;
    } catch (const common::RunFailure&) {
        clearResults(results);
        messages.show(window, QStringLiteral("发生错误，请重新输入数据！"), QStringLiteral("出错啦"),
                      platform::Icon::Information, platform::Buttons::Ok);
        return;
    }
    messages.show(window, QStringLiteral("本程序已计算完成，谢谢！"), QStringLiteral("完成啦"),
                  platform::Icon::Information, platform::Buttons::Ok);
    window->hide();
}

}  // namespace vardex

/*
 * Wires the load windows' menus and runs their calculations along three paths that differ in how
 * refusals are reported. The plain runAndHide and the results-aware runAndHide go through
 * widgets::runGuarded. The results-aware one catches refusals itself, so it can clear results and
 * focus the child named by the refusal. runOrRefuse catches loads::FieldRejected, other refusals
 * and run failures directly, and focuses a field by its place. Each path shows the completion
 * message and hides the window only after run returns without throwing.
 */
#include "loadwindowcommands.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include <optional>

#include "fieldrejected.h"
#include "forms.h"
#include "inputcheck.h"
#include "platform.h"
#include "runfailure.h"
#include "windowregistry.h"

namespace vardex {

void addCommandMenus(QMainWindow* window, const std::function<void()>& run, const char* clearMenu,
                     const QString& clearCaption, const std::function<void()>& clear)
{
    QMenu* wenj = widgets::menu(window, "wenj", QStringLiteral("文件(&F)"));
    QObject::connect(widgets::menuItem(wenj, "tchu", QStringLiteral("退出")), &QAction::triggered, window,
                     &QWidget::close);
    QMenu* gongc = widgets::menu(window, "gongc", QStringLiteral("工程(&P)"));
    // run and clear are copied into the lambdas, so the menu items keep working after the caller's
    // function objects are gone.
    QObject::connect(widgets::menuItem(gongc, "yunx", QStringLiteral("运行")), &QAction::triggered, window,
                     [run] { run(); });
    QMenu* qingk = widgets::menu(window, clearMenu, QStringLiteral("清空(&C)"));
    QObject::connect(widgets::menuItem(qingk, "qk", clearCaption), &QAction::triggered, window, [clear] { clear(); });
}

namespace {

const QString kFailure = QStringLiteral("发生错误，请重新输入数据！");
const QString kFailureTitle = QStringLiteral("出错啦");

// The closing message of a completed run; the window goes.
void finish(Workspace& workspace, QMainWindow* window)
{
    workspace.platform.messages.show(window, QStringLiteral("本程序已计算完成，谢谢！"), QStringLiteral("完成啦"),
                                     platform::Icon::Information, platform::Buttons::Ok);
    // Hiding leaves the window and its fields in place rather than closing it.
    window->hide();
}

}  // namespace

void runAndHide(Workspace& workspace, QMainWindow* window, const std::function<void()>& run)
{
    widgets::runGuarded(workspace.platform, window, kFailure, kFailureTitle, [&] {
        run();
        finish(workspace, window);
    });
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

void runAndHide(Workspace& workspace, QMainWindow* window, const QList<QWidget*>& results,
                const std::function<void()>& run)
{
    // A refusal, with the field it names (empty when it names none).
    std::optional<common::FieldRejected> refused;
    // A refusal is caught inside the guarded call and returned from. runGuarded therefore sees a
    // normal return, and finish, with its closing message and hiding, is skipped.
    const bool completed = widgets::runGuarded(workspace.platform, window, kFailure, kFailureTitle, [&] {
        try {
            run();
        } catch (const common::FieldRejected& e) {
            refused = e;
            return;
        } catch (const common::InputRejected& e) {
            refused.emplace(std::string(), e.text(), e.title());
            return;
        }
        finish(workspace, window);
    });
    // The results are emptied when runGuarded reports the run did not complete, or when a refusal
    // was kept.
    if (completed && !refused)
        return;
    clearResults(results);
    if (refused) {
        workspace.platform.messages.show(window, widgets::qs(refused->text()), widgets::qs(refused->title()),
                                         platform::Icon::Warning, platform::Buttons::Ok);
        // A refusal caught as InputRejected carries an empty field name and only shows its
        // message.
        if (refused->field().empty())
            return;
        // The field is found by object name among the window's children. A name with no such child
        // leaves the focus where it is.
        if (auto* field = window->findChild<QWidget*>(widgets::qs(refused->field())))
            field->setFocus();
    }
}

void runOrRefuse(Workspace& workspace, QMainWindow* window, const std::function<void()>& run,
                 const std::function<QWidget*(int)>& fieldAt, const std::function<void()>& emptyResults)
{
    platform::MessageBoxes& messages = workspace.platform.messages;
    const auto refuse = [&](const common::InputRejected& rejected) {
        emptyResults();
        messages.show(window, widgets::qs(rejected.text()), widgets::qs(rejected.title()), platform::Icon::Warning,
                      platform::Buttons::Ok);
    };
    try {
        run();
    } catch (const loads::FieldRejected& rejected) {
        refuse(rejected);
        if (QWidget* field = fieldAt(rejected.field()))
            field->setFocus(Qt::OtherFocusReason);
        return;
    } catch (const common::InputRejected& rejected) {
        refuse(rejected);
        return;
    } catch (const common::RunFailure&) {
        emptyResults();
        messages.show(window, QStringLiteral("发生错误，请重新输入数据！"), QStringLiteral("出错啦"),
                      platform::Icon::Information, platform::Buttons::Ok);
        return;
    }
    messages.show(window, QStringLiteral("本程序已计算完成，谢谢！"), QStringLiteral("完成啦"),
                  platform::Icon::Information, platform::Buttons::Ok);
    window->hide();
}

void fillHelpWindow(QWidget* window, const char* name, const QString& caption, const QString& text, int width,
                    int height)
{
    widgets::window(window, name, caption);
    // The help text's button closes the window. The caller's width and height set its size after
    // the contents are placed.
    QObject::connect(widgets::helpText(window, text, "Command1"), &QPushButton::clicked, window, &QWidget::close);
    window->resize(width, height);
}

void addHelpMenu(Workspace& workspace, QMainWindow* window, const QString& helpWindow)
{
    QMenu* help = widgets::menu(window, "bz", QStringLiteral("帮助(&H)"));
    // workspace is captured by reference, so it must outlive the window's menu.
    QObject::connect(widgets::menuItem(help, "bangzh", QStringLiteral("帮助")), &QAction::triggered, window,
                     [&workspace, helpWindow] { workspace.windows.show(helpWindow); });
}

}  // namespace vardex

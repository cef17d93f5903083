#include "loadwindowcommands.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

#include <optional>

#include "fieldrejected.h"
#include "forms.h"
#include "platform.h"

namespace vardex {

void addCommandMenus(QMainWindow* window, const std::function<void()>& run, const char* clearMenu,
                     const QString& clearCaption, const std::function<void()>& clear)
{
    QMenu* wenj = widgets::menu(window, "wenj", QStringLiteral("文件(&F)"));
    QObject::connect(widgets::menuItem(wenj, "tchu", QStringLiteral("退出")), &QAction::triggered, window,
                     &QWidget::close);
    QMenu* gongc = widgets::menu(window, "gongc", QStringLiteral("工程(&P)"));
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

void runAndHide(Workspace& workspace, QMainWindow* window, const std::vector<QLineEdit*>& results,
                const std::function<void()>& run)
{
    std::optional<common::FieldRejected> refused;
    const bool completed = widgets::runGuarded(workspace.platform, window, kFailure, kFailureTitle, [&] {
        try {
            run();
        } catch (const common::FieldRejected& e) {
            refused = e;
            return;
        }
        finish(workspace, window);
    });
    if (completed && !refused)
        return;
    for (QLineEdit* f : results)
        f->clear();
    if (refused) {
        workspace.platform.messages.show(window, widgets::qs(refused->text()), widgets::qs(refused->title()),
                                         platform::Icon::Warning, platform::Buttons::Ok);
        if (auto* field = window->findChild<QWidget*>(widgets::qs(refused->field())))
            field->setFocus();
    }
}

}  // namespace vardex

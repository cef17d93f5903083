#include "loadwindowcommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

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

void runAndHide(Workspace& workspace, QMainWindow* window, const std::function<void()>& run)
{
    widgets::runGuarded(workspace.platform, window, QStringLiteral("发生错误，请重新输入数据！"),
                        QStringLiteral("出错啦"), [&] {
                            run();
                            workspace.platform.messages.show(window, QStringLiteral("本程序已计算完成，谢谢！"),
                                                             QStringLiteral("完成啦"), platform::Icon::Information,
                                                             platform::Buttons::Ok);
                            window->hide();
                        });
}

}  // namespace vardex

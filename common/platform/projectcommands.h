#pragma once
// The project commands every program has: save the inputs as a project file,
// open one, and the recently used files.
#include <QString>
#include <QStringList>

#include <utility>

class QMenu;
class QPushButton;
class QWidget;

namespace project {
class Host;
}

namespace platform {

struct Platform;

class ProjectCommands {
public:
    // mainWindow shows the project's file name in its title.
    ProjectCommands(Platform& platform, project::Host& host, QWidget* mainWindow);

    // "保存项目…": asks for a file every time; a name without a suffix gets the
    // program's. A failed save leaves the old file as it was and says so.
    void save();
    // "打开项目…": asks for a file and opens it.
    void open();
    // Opens a file: refused with a message naming the file and the reason,
    // changing nothing, or restored in full.
    void open(const QString& path);

    // The last five files saved or opened, newest first.
    QStringList recent() const;
    // Fills a submenu with the recent files (items zjxm1 … zjxm5) and keeps it
    // filled as the list changes.
    void keepRecentMenu(QMenu* menu);

private:
    QString filter() const;
    void remember(const QString& path);
    void showTitle(const QString& path);
    void fillRecentMenu();
    void refuse(const QString& path, const QString& why, const QString& title);

    Platform& platform_;
    project::Host& host_;
    QWidget* mainWindow_;
    QString baseTitle_;  // the caption before the first project was saved or opened
    QMenu* recentMenu_ = nullptr;
};

// "保存项目…" (bcxm, Ctrl+Shift+S) and "打开项目…" (dkxm, Ctrl+Shift+O) at the
// end of a file menu.
void addProjectItems(QMenu* file, ProjectCommands& commands);
// The same commands as the buttons "保存项目" (cmdbcxm) and "打开项目" (cmddkxm)
// of a window that has buttons only; returned in that order.
std::pair<QPushButton*, QPushButton*> addProjectButtons(QWidget* parent, ProjectCommands& commands);

}  // namespace platform

#pragma once
// The project commands every program has: save the inputs as a project file,
// open one, the recently used files, and the work kept between sessions.
//
// The commands know whether anything changed since the program started or
// the project was last saved or opened: any input typed, option or list
// entry chosen, result written by a run, or report line appended or edited,
// in the program's main window and in every calculator window it shows.
// With changes, the close box asks 保存 / 不保存 / 取消 and opening another
// project asks first; 退出 ends at once, and keeps the work in the program's
// data folder (as a close answered 不保存 does), where 恢复上次的工作 finds it.
#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class QPushButton;
class QWidget;

namespace project {
class Host;
}

namespace platform {

struct Platform;

class ProjectCommands : public QObject {
public:
    // mainWindow shows the project's file name in its title; its close box
    // asks before unsaved work is lost.
    ProjectCommands(Platform& platform, project::Host& host, QWidget* mainWindow);

    // "保存项目": to the current project's file, or as save as when there is
    // none yet. True when the project was written.
    bool save();
    // "项目另存为…": asks for a file (a name without a suffix gets the
    // program's; an existing file is replaced only when the user agrees). A
    // failed save leaves the old file as it was and says so.
    bool saveAs();
    // "打开项目…": asks first when something changed, then for a file, and
    // opens it.
    void open();
    // Opens a file (a recent one): asks first when something changed;
    // refused with a message naming the file and the reason, changing
    // nothing, or restored in full. A recent file that is gone leaves the list.
    void openRecent(const QString& path);
    // Opens a file without asking (the file is known to be wanted).
    void open(const QString& path);
    // "恢复上次的工作": the work kept on the last 退出 or close without saving,
    // restored without a file name.
    void recover();
    // "退出": keeps the work in the data folder and ends the program at once.
    void quit();

    // Whether anything changed since start, save or open.
    bool changed() const;

    // The last five files saved or opened, newest first.
    QStringList recent() const;
    // Fills a submenu with the recent files (items zjxm1 … zjxm5) and keeps it
    // filled as the list changes.
    void keepRecentMenu(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString filter() const;
    QString lastFolder() const;
    QString recoveryFile() const;
    bool writeTo(const QString& path);
    void restoreFrom(const QString& path, const QString& title, bool missingIsRefused);
    bool mayReplaceWork(const QString& title);
    bool mayClose();
    void keepWork();
    void watch(QWidget* window);
    void markChanged();
    void remember(const QString& path);
    void forget(const QString& path);
    void showTitle(const QString& path);
    void fillRecentMenu();
    void refuse(const QString& path, const QString& why, const QString& title);

    Platform& platform_;
    project::Host& host_;
    QWidget* mainWindow_;
    QString baseTitle_;  // the caption before the first project was saved or opened
    QString file_;       // the current project's file; empty before the first save or open
    QMenu* recentMenu_ = nullptr;
    bool changed_ = false;
    int quiet_ = 0;        // inside an open: the program's own changes are not the user's
    bool ending_ = false;  // the program is ending: its main window closes without a question
};

// "保存项目" (bcxm, Ctrl+Shift+S), "项目另存为…" (xmlc), "打开项目…" (dkxm,
// Ctrl+Shift+O) and "恢复上次的工作" (hfgz) at the end of a file menu.
void addProjectItems(QMenu* file, ProjectCommands& commands);

// The same commands as buttons, for a window that has buttons only.
struct ProjectButtons {
    QPushButton* save;     // cmdbcxm 保存项目
    QPushButton* saveAs;   // cmdxmlc 项目另存为
    QPushButton* open;     // cmddkxm 打开项目
    QPushButton* recover;  // cmdhf 恢复上次的工作
};
ProjectButtons addProjectButtons(QWidget* parent, ProjectCommands& commands);

}  // namespace platform

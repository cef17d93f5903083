/*
 * ProjectCommands saves, opens and recovers the work of a program as one project file, and asks
 * before unsaved work is lost. An application-wide event filter watches each window the host knows
 * as it is first shown, and any change to its inputs marks the work changed; a quiet counter keeps
 * a restore from counting as a change. Saving goes through project::save and
 * TextFiles::replaceWhole, opening through readWhole, project::read and project::restore. The
 * recent files live in the settings under "PROGRAM/recentProjects", newest first, and are mirrored
 * in a menu of five fixed items; the menu items and buttons made at the end only call these
 * commands.
 */
#include "projectcommands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "forms.h"
#include "platform.h"
#include "projectfile.h"
#include "reportarea.h"

namespace platform {

namespace {
// The length of the recent list, and also the number of fixed items keepRecentMenu adds;
// fillRecentMenu pairs the menu's actions with the list by index.
constexpr int kRecentFiles = 5;
const QString kOpenTitle = QStringLiteral("打开项目");
const QString kSaveTitle = QStringLiteral("保存项目");
const QString kRecoverTitle = QStringLiteral("恢复上次的工作");
// A dynamic property set on each window or report area once it is watched, so that showing it
// again does not connect its inputs a second time.
const char* const kWatched = "projectChangesWatched";
}  // namespace

ProjectCommands::ProjectCommands(Platform& platform, project::Host& host, QWidget* mainWindow)
    : platform_(platform), host_(host), mainWindow_(mainWindow)
{
    // Every window is made after its program's commands: the first time one
    // is shown, its inputs are watched from then on.
    qApp->installEventFilter(this);
}

QString ProjectCommands::filter() const
{
    // For a program "abc" this gives "项目文件(*.abc)|*.abc|所有文件(*.*)|*.*", the description and
    // pattern pairs the dialogs expect.
    const QString pattern = QStringLiteral("*.") + host_.program();
    return QStringLiteral("项目文件(%1)|%1|所有文件(*.*)|*.*").arg(pattern);
}

QString ProjectCommands::lastFolder() const
{
    // remember puts the newest file first, so this is the folder of the file saved or opened last;
    // empty lets the system choose.
    const QStringList files = recent();
    return files.isEmpty() ? QString() : QFileInfo(files.first()).absolutePath();
}

QString ProjectCommands::recoveryFile() const
{
    const QString folder = platform_.programs.dataFolder();
    // Empty when the program keeps no data folder: keepWork then keeps nothing, and restoreFrom
    // treats the empty path as a missing file.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("recovery.") + host_.program());
}

void ProjectCommands::refuse(const QString& path, const QString& why, const QString& title)
{
    platform_.messages.show(mainWindow_, QStringLiteral("“%1”：%2").arg(QDir::toNativeSeparators(path), why), title,
                            Icon::Warning, Buttons::Ok);
}

bool ProjectCommands::changed() const
{
    // Lines a run appended reach the report's document only when it is next
    // drawn or read: read it now, so that they count.
    for (auto* report : mainWindow_->findChildren<widgets::ReportArea*>())
        report->flushAppends();
    return changed_;
}

void ProjectCommands::markChanged()
{
    // While quiet_ is above zero, as during a restore, input signals leave the flag as it was.
    if (quiet_ == 0)
        changed_ = true;
}

void ProjectCommands::watch(QWidget* window)
{
    if (window->property(kWatched).toBool())
        return;
    window->setProperty(kWatched, true);
    project::watchInputs(window, this, [this] { markChanged(); });
}

bool ProjectCommands::eventFilter(QObject* watched, QEvent* event)
{
    // The main window's branch watches every input only when the host names it as one of its
    // windows; otherwise only the text of its report areas counts. Any other top-level window is
    // watched only when the host returns that very widget for its object name.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w == mainWindow_) {
            // The main window's report (the whole window, in a program of one window).
            if (host_.existing(w->objectName()) == w)
                watch(w);
            else
                for (auto* report : w->findChildren<widgets::ReportArea*>())
                    if (!report->property(kWatched).toBool()) {
                        report->setProperty(kWatched, true);
                        QObject::connect(report, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
                    }
        } else if (w->isWindow() && !w->objectName().isEmpty() && host_.existing(w->objectName()) == w) {
            watch(w);
        }
    } else if (event->type() == QEvent::Close && watched == mainWindow_ && !ending_) {
        if (!mayClose()) {
            event->ignore();
            // Returning true swallows the ignored close, so the main window stays open.
            return true;
        }
        ending_ = true;
    }
    return false;
}

bool ProjectCommands::mayClose()
{
    if (!changed())
        return true;
    switch (platform_.messages.show(mainWindow_, QStringLiteral("当前的工作尚未保存。关闭前是否保存项目？"), QString(),
                                    Icon::Warning, Buttons::SaveDiscardCancel)) {
    case Answer::Yes:
        // A save abandoned or failed keeps the program open: nothing is lost.
        return save();
    // The work is kept in the recovery file before closing, so 恢复上次的工作 can bring it back.
    case Answer::No:
        keepWork();
        return true;
    default:
        return false;
    }
}

bool ProjectCommands::mayReplaceWork(const QString& title)
{
    if (!changed())
        return true;
    // Anything but Yes, including the default No, leaves the current work in place.
    return platform_.messages.show(mainWindow_, QStringLiteral("当前的工作尚未保存，打开后将被替换。是否继续？"), title,
                                   Icon::Warning, Buttons::YesNo) == Answer::Yes;
}

void ProjectCommands::keepWork()
{
    const QString path = recoveryFile();
    // 退出 ends at once and says nothing: a folder that cannot be written
    // keeps nothing.
    if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath()))
        platform_.files.replaceWhole(path, project::save(host_));
}

void ProjectCommands::quit()
{
    keepWork();
    // Set before quitting so that the main window's close event passes the filter without asking
    // again.
    ending_ = true;
    platform_.programs.quit();
}

bool ProjectCommands::save()
{
    return file_.isEmpty() ? saveAs() : writeTo(file_);
}

bool ProjectCommands::saveAs()
{
    auto path = platform_.dialogs.saveFileAs(mainWindow_, filter(), lastFolder(), host_.program());
    if (!path)
        return false;
    // For a program "abc", a name typed as "work" is written as "work.abc".
    if (QFileInfo(*path).suffix().isEmpty())
        *path += u'.' + host_.program();
    return writeTo(*path);
}

bool ProjectCommands::writeTo(const QString& path)
{
    const QByteArray document = project::save(host_);
    // On failure file_ and changed_ stay as they were, so the work still counts as unsaved.
    if (!platform_.files.replaceWhole(path, document)) {
        refuse(path, QStringLiteral("无法写入项目文件，原有文件未改动。"), kSaveTitle);
        return false;
    }
    // Kept absolute, in the same form as the entries of the recent list.
    file_ = QFileInfo(path).absoluteFilePath();
    changed_ = false;
    remember(path);
    showTitle(path);
    return true;
}

void ProjectCommands::open()
{
    if (!mayReplaceWork(kOpenTitle))
        return;
    if (const auto path = platform_.dialogs.openFileIn(mainWindow_, filter(), lastFolder()))
        open(*path);
}

void ProjectCommands::openRecent(const QString& path)
{
    if (mayReplaceWork(kOpenTitle))
        open(path);
}

void ProjectCommands::open(const QString& path) { restoreFrom(path, kOpenTitle, true); }

void ProjectCommands::recover()
{
    if (!mayReplaceWork(kRecoverTitle))
        return;
    restoreFrom(recoveryFile(), kRecoverTitle, false);
}

void ProjectCommands::restoreFrom(const QString& path, const QString& title, bool missingIsRefused)
{
    // missingIsRefused false marks a recovery, where a missing file is an ordinary answer, not an
    // error.
    const bool recovering = !missingIsRefused;
    using Status = TextFiles::WholeFile::Status;
    const TextFiles::WholeFile file =
        path.isEmpty() ? TextFiles::WholeFile{Status::Missing, {}} : platform_.files.readWhole(path, project::kMaxFileSize);
    switch (file.status) {
    case Status::Read:
        break;
    case Status::Missing:
        if (recovering) {
            platform_.messages.show(mainWindow_, QStringLiteral("没有保留下来的工作可以恢复。"), title,
                                    Icon::Information, Buttons::Ok);
            return;
        }
        refuse(path, QStringLiteral("文件不存在。"), title);
        // A recent file that has gone is no longer offered.
        forget(path);
        return;
    case Status::NotRegular:
        return refuse(path, QStringLiteral("不是普通文件。"), title);
    case Status::TooLarge:
        return refuse(path, QStringLiteral("文件大于 10 MiB，不是项目文件。"), title);
    case Status::Unreadable:
        return refuse(path, QStringLiteral("无法读取文件。"), title);
    }
    // read yields either a Project or the text of why the bytes are refused; nothing is restored
    // until it succeeds, so a bad file leaves the current work untouched.
    auto loaded = project::read(file.bytes, host_);
    if (const auto* why = std::get_if<QString>(&loaded))
        return refuse(path, *why, title);
    // The restore and the flush of appended report lines can fire the inputs' change signals;
    // raising quiet_ around both keeps them from marking the work changed.
    ++quiet_;
    project::restore(std::get<project::Project>(loaded), host_);
    changed();  // the restored report's lines are in, and are no change
    --quiet_;
    if (recovering) {
        // The recovered work is in no file of the user's: 保存项目 asks for
        // one, and closing asks before it is lost again.
        file_.clear();
        changed_ = true;
        // A null base title means no file name was ever shown, so the title is already plain.
        if (!baseTitle_.isNull())
            mainWindow_->setWindowTitle(baseTitle_);
        return;
    }
    file_ = QFileInfo(path).absoluteFilePath();
    changed_ = false;
    remember(path);
    showTitle(path);
}

QStringList ProjectCommands::recent() const
{
    return platform_.settings.stringList(host_.program() + QStringLiteral("/recentProjects"));
}

void ProjectCommands::remember(const QString& path)
{
    // With [a, b, c, d, e], remembering c gives [c, a, b, d, e]; remembering a new f gives [f, a,
    // b, c, d].
    QStringList files = recent();
    const QString full = QFileInfo(path).absoluteFilePath();
    files.removeAll(full);
    files.prepend(full);
    while (files.size() > kRecentFiles)
        files.removeLast();
    platform_.settings.setStringList(host_.program() + QStringLiteral("/recentProjects"), files);
    fillRecentMenu();
}

void ProjectCommands::forget(const QString& path)
{
    QStringList files = recent();
    // A path not in the list writes nothing and leaves the menu as it is.
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) == 0)
        return;
    platform_.settings.setStringList(host_.program() + QStringLiteral("/recentProjects"), files);
    fillRecentMenu();
}

void ProjectCommands::showTitle(const QString& path)
{
    // The title is captured once, so opening a second file shows "Base - b.abc", not "Base - a.abc
    // - b.abc".
    if (baseTitle_.isNull())
        baseTitle_ = mainWindow_->windowTitle();
    mainWindow_->setWindowTitle(baseTitle_ + QStringLiteral(" - ") + QFileInfo(path).fileName());
}

void ProjectCommands::keepRecentMenu(QMenu* menu)
{
    recentMenu_ = menu;
    // Five fixed items, shown as the list fills: an item is never deleted
    // while its own command runs.
    for (int i = 1; i <= kRecentFiles; ++i) {
        QAction* item = menu->addAction(QString());
        // Items are named zjxm1 to zjxm5; each opens the path held in its data, which
        // fillRecentMenu sets.
        item->setObjectName(QStringLiteral("zjxm%1").arg(i));
        QObject::connect(item, &QAction::triggered, mainWindow_,
                         [this, item] { openRecent(item->data().toString()); });
    }
    fillRecentMenu();
}

void ProjectCommands::fillRecentMenu()
{
    if (!recentMenu_)
        return;
    const QStringList files = recent();
    const QList<QAction*> items = recentMenu_->actions();
    for (int i = 0; i < items.size(); ++i) {
        const bool used = i < files.size();
        items[i]->setVisible(used);
        items[i]->setData(used ? files[i] : QString());
        // "&1" to "&5" make the digits the items' keyboard shortcuts; items beyond the list are
        // hidden and emptied.
        items[i]->setText(used ? QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])) : QString());
    }
    // With no recent files the whole menu is disabled rather than shown empty.
    recentMenu_->setEnabled(!files.isEmpty());
}

void addProjectItems(QMenu* file, ProjectCommands& commands)
{
    // The lambdas hold commands by reference: it must outlive the menu and its items.
    QObject::connect(widgets::menuItem(file, "bcxm", QStringLiteral("保存项目…"),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
                     &QAction::triggered, file, [&commands] { commands.save(); });
    QObject::connect(widgets::menuItem(file, "xmlc", QStringLiteral("项目另存为…")), &QAction::triggered, file,
                     [&commands] { commands.saveAs(); });
    QObject::connect(widgets::menuItem(file, "dkxm", QStringLiteral("打开项目…"),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
                     &QAction::triggered, file, [&commands] { commands.open(); });
    QObject::connect(widgets::menuItem(file, "hfgz", kRecoverTitle), &QAction::triggered, file,
                     [&commands] { commands.recover(); });
}

ProjectButtons addProjectButtons(QWidget* parent, ProjectCommands& commands)
{
    const ProjectButtons buttons{widgets::button(parent, "cmdbcxm", QStringLiteral("保存项目")),
                                 widgets::button(parent, "cmdxmlc", QStringLiteral("项目另存为")),
                                 widgets::button(parent, "cmddkxm", QStringLiteral("打开项目")),
                                 widgets::button(parent, "cmdhf", kRecoverTitle)};
    // As with the menu items, commands must outlive parent, which owns these connections.
    QObject::connect(buttons.save, &QPushButton::clicked, parent, [&commands] { commands.save(); });
    QObject::connect(buttons.saveAs, &QPushButton::clicked, parent, [&commands] { commands.saveAs(); });
    QObject::connect(buttons.open, &QPushButton::clicked, parent, [&commands] { commands.open(); });
    QObject::connect(buttons.recover, &QPushButton::clicked, parent, [&commands] { commands.recover(); });
    return buttons;
}

}  // namespace platform

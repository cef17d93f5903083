#include "projectcommands.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "forms.h"
#include "platform.h"
#include "projectfile.h"

namespace platform {

namespace {
constexpr int kRecentFiles = 5;
const QString kOpenTitle = QStringLiteral("打开项目");
const QString kSaveTitle = QStringLiteral("保存项目");
}  // namespace

ProjectCommands::ProjectCommands(Platform& platform, project::Host& host, QWidget* mainWindow)
    : platform_(platform), host_(host), mainWindow_(mainWindow)
{
}

QString ProjectCommands::filter() const
{
    const QString pattern = QStringLiteral("*.") + host_.program();
    return QStringLiteral("项目文件(%1)|%1|所有文件(*.*)|*.*").arg(pattern);
}

void ProjectCommands::refuse(const QString& path, const QString& why, const QString& title)
{
    platform_.messages.show(mainWindow_, QStringLiteral("“%1”：%2").arg(QDir::toNativeSeparators(path), why), title,
                            Icon::Warning, Buttons::Ok);
}

void ProjectCommands::save()
{
    auto path = platform_.dialogs.saveFile(mainWindow_, filter());
    if (!path)
        return;
    if (QFileInfo(*path).suffix().isEmpty())
        *path += u'.' + host_.program();
    if (!platform_.files.replaceWhole(*path, project::save(host_))) {
        refuse(*path, QStringLiteral("无法写入项目文件，原有文件未改动。"), kSaveTitle);
        return;
    }
    remember(*path);
    showTitle(*path);
}

void ProjectCommands::open()
{
    if (const auto path = platform_.dialogs.openFile(mainWindow_, filter()))
        open(*path);
}

void ProjectCommands::open(const QString& path)
{
    using Status = TextFiles::WholeFile::Status;
    const TextFiles::WholeFile file = platform_.files.readWhole(path, project::kMaxFileSize);
    switch (file.status) {
    case Status::Read:
        break;
    case Status::Missing:
        return refuse(path, QStringLiteral("文件不存在。"), kOpenTitle);
    case Status::NotRegular:
        return refuse(path, QStringLiteral("不是普通文件。"), kOpenTitle);
    case Status::TooLarge:
        return refuse(path, QStringLiteral("文件大于 10 MiB，不是项目文件。"), kOpenTitle);
    case Status::Unreadable:
        return refuse(path, QStringLiteral("无法读取文件。"), kOpenTitle);
    }
    auto loaded = project::read(file.bytes, host_);
    if (const auto* why = std::get_if<QString>(&loaded))
        return refuse(path, *why, kOpenTitle);
    project::restore(std::get<project::Project>(loaded), host_);
    remember(path);
    showTitle(path);
}

QStringList ProjectCommands::recent() const
{
    return platform_.settings.stringList(host_.program() + QStringLiteral("/recentProjects"));
}

void ProjectCommands::remember(const QString& path)
{
    QStringList files = recent();
    const QString full = QFileInfo(path).absoluteFilePath();
    files.removeAll(full);
    files.prepend(full);
    while (files.size() > kRecentFiles)
        files.removeLast();
    platform_.settings.setStringList(host_.program() + QStringLiteral("/recentProjects"), files);
    fillRecentMenu();
}

void ProjectCommands::showTitle(const QString& path)
{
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
        item->setObjectName(QStringLiteral("zjxm%1").arg(i));
        QObject::connect(item, &QAction::triggered, mainWindow_, [this, item] { open(item->data().toString()); });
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
        items[i]->setText(used ? QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])) : QString());
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

void addProjectItems(QMenu* file, ProjectCommands& commands)
{
    QObject::connect(widgets::menuItem(file, "bcxm", QStringLiteral("保存项目…"),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
                     &QAction::triggered, file, [&commands] { commands.save(); });
    QObject::connect(widgets::menuItem(file, "dkxm", QStringLiteral("打开项目…"),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
                     &QAction::triggered, file, [&commands] { commands.open(); });
}

std::pair<QPushButton*, QPushButton*> addProjectButtons(QWidget* parent, ProjectCommands& commands)
{
    QPushButton* save = widgets::button(parent, "cmdbcxm", QStringLiteral("保存项目"));
    QPushButton* open = widgets::button(parent, "cmddkxm", QStringLiteral("打开项目"));
    QObject::connect(save, &QPushButton::clicked, parent, [&commands] { commands.save(); });
    QObject::connect(open, &QPushButton::clicked, parent, [&commands] { commands.open(); });
    return {save, open};
}

}  // namespace platform

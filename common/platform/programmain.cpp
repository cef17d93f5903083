#include "programmain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "qtplatform.h"

namespace platform {

namespace {

// An installed program's desktop entry and its icon in the hicolor theme are
// both named after the program file (packaging/). The share/ folder beside
// bin/ is searched too, so that an install to any prefix finds its icon.
void useDesktopEntryAndIcon()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QGuiApplication::setDesktopFileName(name);
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths()
                               << QDir(QCoreApplication::applicationDirPath()).filePath(
                                      QStringLiteral("../share/icons")));
    QApplication::setWindowIcon(QIcon::fromTheme(name));
}

}  // namespace

QTranslator* useChineseQtTexts()
{
    // qt_zh_CN loads the catalogues of every Qt module installed (qtbase
    // holds the buttons, the common dialogs and the text boxes' menus).
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

int runProgram(int argc, char* argv[], const std::function<QWidget*(Platform&)>& start)
{
    QApplication app(argc, argv);
    useDesktopEntryAndIcon();
    // The programs speak Chinese whatever the desktop's language, so Qt's
    // own texts do too.
    useChineseQtTexts();
    QtPlatform platform;
    QWidget* window = start(platform.services());
    const int status = app.exec();
    delete window;
    return status;
}

}  // namespace platform

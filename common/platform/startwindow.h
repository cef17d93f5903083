#pragma once
#include <QCoreApplication>
#include <QString>
#include <QWidget>

namespace platform {

struct Platform;

// Starts a program of one main window as for a user: the application takes
// the program's name, and the window W, made on the platform, is shown.
template <typename W>
QWidget* startWindow(const QString& applicationName, Platform& platform)
{
    QCoreApplication::setApplicationName(applicationName);
    auto* window = new W(platform);
    window->show();
    return window;
}

}  // namespace platform

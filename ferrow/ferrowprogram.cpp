#include "ferrowprogram.h"

#include <QCoreApplication>

#include "form1.h"

namespace ferrow {

QWidget* startFerrow(platform::Platform& platform)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ferrow"));
    auto* window = new Form1(platform);
    window->show();
    return window;
}

}  // namespace ferrow

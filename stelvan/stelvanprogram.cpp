#include "stelvanprogram.h"

#include <QCoreApplication>

#include "form1.h"

namespace stelvan {

QWidget* startStelvan(platform::Platform& platform)
{
    QCoreApplication::setApplicationName(QStringLiteral("Stelvan"));
    auto* window = new Form1(platform);
    window->show();
    return window;
}

}  // namespace stelvan

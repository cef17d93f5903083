#include "dravokprogram.h"

#include <QCoreApplication>

#include "form1.h"

namespace dravok {

QWidget* startDravok(platform::Platform& platform)
{
    QCoreApplication::setApplicationName(QStringLiteral("Dravok"));
    auto* window = new Form1(platform);
    window->show();
    return window;
}

}  // namespace dravok

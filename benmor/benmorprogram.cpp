#include "benmorprogram.h"

#include <QCoreApplication>

#include "form1.h"

namespace benmor {

QWidget* startBenmor(platform::Platform& platform)
{
    QCoreApplication::setApplicationName(QStringLiteral("Benmor"));
    auto* window = new Form1(platform);
    window->show();
    return window;
}

}  // namespace benmor

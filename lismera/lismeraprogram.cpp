/*
 * Starts Lismera by opening its curve window, Form1, through the platform.
 */
#include "lismeraprogram.h"

#include "form1.h"
#include "startwindow.h"

namespace lismera {

QWidget* startLismera(platform::Platform& platform)
{
    return platform::startWindow<Form1>(QStringLiteral("Lismera"), platform);
}

}  // namespace lismera

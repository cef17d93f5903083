/*
 * Starts Stelvan by opening its Form1 window through the platform's window starter under the name
 * "Stelvan".
 */
#include "stelvanprogram.h"

#include "form1.h"
#include "startwindow.h"

namespace stelvan {

QWidget* startStelvan(platform::Platform& platform)
{
    return platform::startWindow<Form1>(QStringLiteral("Stelvan"), platform);
}

}  // namespace stelvan

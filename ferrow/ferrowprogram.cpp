/*
 * Opens the Ferrow window through the platform's startWindow, titled "Ferrow".
 */
#include "ferrowprogram.h"

#include "form1.h"
#include "startwindow.h"

namespace ferrow {

QWidget* startFerrow(platform::Platform& platform)
{
    return platform::startWindow<Form1>(QStringLiteral("Ferrow"), platform);
}

}  // namespace ferrow

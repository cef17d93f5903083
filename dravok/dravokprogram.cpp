/*
 * Starts Dravok by passing its title and Form1 window to platform::startWindow.
 */
#include "dravokprogram.h"

#include "form1.h"
#include "startwindow.h"

namespace dravok {

QWidget* startDravok(platform::Platform& platform)
{
    return platform::startWindow<Form1>(QStringLiteral("Dravok"), platform);
}

}  // namespace dravok

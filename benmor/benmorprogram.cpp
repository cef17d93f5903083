/*
 * Opens the Benmor window, titled "Benmor", through the platform's shared window starter.
 */
#include "benmorprogram.h"

#include "form1.h"
#include "startwindow.h"

namespace benmor {

QWidget* startBenmor(platform::Platform& platform)
{
    return platform::startWindow<Form1>(QStringLiteral("Benmor"), platform);
}

}  // namespace benmor

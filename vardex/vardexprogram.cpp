#include "vardexprogram.h"

#include <QCoreApplication>

#include "desktopconventions.h"

#include "frmbnbf.h"
#include "frmbnbfh.h"
#include "frmggyl.h"
#include "frmggylh.h"
#include "frmgjj.h"
#include "frmgjjbz.h"
#include "frmhzzh.h"
#include "frmjljs.h"
#include "frmjmtx.h"
#include "frmpxyl.h"
#include "frmpxylf.h"
#include "frmqljs.h"
#include "frmswgj.h"
#include "frmtx.h"
#include "frmwjjl.h"
#include "frmxgwj.h"
#include "frmxgzh.h"

namespace vardex {

QWidget* startVardex(platform::Platform& platform)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillom"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.2"));
    auto* main = new frmqljs(platform);
    Workspace& ws = main->workspace();
    WindowRegistry& windows = main->windows();
    windows.add(QStringLiteral("frmjmtx"), [&ws] { return new frmjmtx(ws); });
    windows.add(QStringLiteral("frmpxylf"), [&ws] { return new frmpxylf(ws); });
    windows.add(QStringLiteral("frmpxyl"), [] { return new frmpxyl; });
    windows.add(QStringLiteral("frmgjj"), [&ws] { return new frmgjj(ws); });
    windows.add(QStringLiteral("frmgjjbz"), [] { return new frmgjjbz; });
    windows.add(QStringLiteral("frmbnbf"), [&ws] { return new frmbnbf(ws); });
    windows.add(QStringLiteral("frmbnbfh"), [] { return new frmbnbfh; });
    // The windows past the 1989 set run their calculation on Enter as on F5.
    windows.add(QStringLiteral("frmggyl"), [&ws] { return widgets::runOnEnter(new frmggyl(ws)); });
    windows.add(QStringLiteral("frmggylh"), [] { return new frmggylh; });
    windows.add(QStringLiteral("frmtx"), [&ws] { return new frmtx(ws); });
    windows.add(QStringLiteral("frmwjjl"), [&ws] { return new frmwjjl(ws); });
    windows.add(QStringLiteral("frmhzzh"), [&ws] { return new frmhzzh(ws); });
    windows.add(QStringLiteral("frmswgj"), [&ws] { return new frmswgj(ws); });
    windows.add(QStringLiteral("frmjljs"), [&ws] { return new frmjljs(ws); });
    windows.add(QStringLiteral("frmxgwj"), [&ws] { return widgets::runOnEnter(new frmxgwj(ws)); });
    windows.add(QStringLiteral("frmxgzh"), [&ws] { return widgets::runOnEnter(new frmxgzh(ws)); });
    main->enableRegisteredWindows();
    main->show();
    return main;
}

}  // namespace vardex

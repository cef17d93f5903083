/*
 * Starts the program. It names the application, builds the main window and registers every
 * calculator and help window by name in its registry as a factory that makes the window when it is
 * first needed. Calculators are made on a workspace of their own from the main window, keyed by
 * the same name. Some are wrapped by widgets::runOnEnter. All registration must come before
 * enableRegisteredWindows, which enables only the menu items whose window the registry knows. Then
 * the main window is shown and returned.
 */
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
#include "frmtxh.h"
#include "frmwjjl.h"
#include "frmxgsy.h"
#include "frmxgsyh.h"
#include "currentcodehelp.h"
#include "frmxgwj.h"
#include "frmxgxj.h"
#include "frmxgxjh.h"
#include "frmxgzh.h"
#include "frmxgzm.h"
#include "frmxgzmh.h"

namespace vardex {

namespace {

// Whether a calculator window is handed through widgets::runOnEnter when it is made.
enum class RunOnEnter { No, Yes };

// A calculator window, made on its own workspace: what it writes into the
// report is noted as its own.
template <typename W>
void addCalculator(frmqljs* main, const char* name, RunOnEnter enter = RunOnEnter::No)
{
    // The same name is the registry key and the workspace key, so report lines from this window
    // are credited to it.
    const QString window = QString::fromLatin1(name);
    main->windows().add(window, [main, window, enter]() -> QWidget* {
        // workspaceFor is called only when the registry makes the window, and the first call
        // creates that window's workspace.
        QWidget* w = new W(main->workspaceFor(window));
        // With Yes, the registry keeps whatever runOnEnter returns for the new window.
        return enter == RunOnEnter::Yes ? widgets::runOnEnter(w) : w;
    });
}

}  // namespace

QWidget* startVardex(platform::Platform& platform)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillom"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.2"));
    auto* main = new frmqljs(platform);
    WindowRegistry& windows = main->windows();
    addCalculator<frmjmtx>(main, "frmjmtx");
    addCalculator<frmpxylf>(main, "frmpxylf");
    // Help windows take no workspace; they are made with a plain new.
    windows.add(QStringLiteral("frmpxyl"), [] { return new frmpxyl; });
    addCalculator<frmgjj>(main, "frmgjj");
    windows.add(QStringLiteral("frmgjjbz"), [] { return new frmgjjbz; });
    addCalculator<frmbnbf>(main, "frmbnbf");
    windows.add(QStringLiteral("frmbnbfh"), [] { return new frmbnbfh; });
    // The windows past the 1989 set run their calculation on Enter as on F5.
    addCalculator<frmggyl>(main, "frmggyl", RunOnEnter::Yes);
    windows.add(QStringLiteral("frmggylh"), [] { return new frmggylh; });
    addCalculator<frmtx>(main, "frmtx");
    windows.add(QStringLiteral("frmtxh"), [] { return new frmtxh; });
    addCalculator<frmwjjl>(main, "frmwjjl");
    addCalculator<frmhzzh>(main, "frmhzzh");
    addCalculator<frmswgj>(main, "frmswgj");
    addCalculator<frmjljs>(main, "frmjljs");
    addCalculator<frmxgwj>(main, "frmxgwj", RunOnEnter::Yes);
    // These two help windows come from currentCodeHelp with a topic, not from a class of their
    // own.
    windows.add(QStringLiteral("frmxgwjh"), [] { return currentCodeHelp(CurrentCodeHelp::Effects); });
    addCalculator<frmxgzh>(main, "frmxgzh", RunOnEnter::Yes);
    windows.add(QStringLiteral("frmxgzhh"), [] { return currentCodeHelp(CurrentCodeHelp::Combinations); });
    addCalculator<frmxgzm>(main, "frmxgzm", RunOnEnter::Yes);
    windows.add(QStringLiteral("frmxgzmh"), [] { return new frmxgzmh; });
    addCalculator<frmxgxj>(main, "frmxgxj", RunOnEnter::Yes);
    windows.add(QStringLiteral("frmxgxjh"), [] { return new frmxgxjh; });
    addCalculator<frmxgsy>(main, "frmxgsy", RunOnEnter::Yes);
    windows.add(QStringLiteral("frmxgsyh"), [] { return new frmxgsyh; });
    // Runs again after the constructor's own call, now that the calculators are known, so their
    // menu items become enabled.
    main->enableRegisteredWindows();
    main->show();
    return main;
}

}  // namespace vardex

/*
 * Gives the project file access to Lismera's three windows by name, each reached through the main
 * curve window. existing asks for the route and profile windows with false and make with true.
 * When there is no route window, there is no profile window either. The report is read from and
 * written to the main window's report box.
 */
#include "lismeraproject.h"

#include "form1.h"
#include "frmlx.h"
#include "frmzdm.h"
#include "reportarea.h"

namespace lismera {

QStringList LismeraProject::windowNames() const
{
    return {QStringLiteral("Form1"), QStringLiteral("frmlx"), QStringLiteral("frmzdm")};
}

QWidget* LismeraProject::existing(const QString& name)
{
    if (name == u"Form1")
        return &main_;
    if (name == u"frmlx")
        return main_.routeWindow(false);
    // The profile window hangs from the route window, so a missing route yields nullptr here as
    // well.
    if (name == u"frmzdm") {
        frmlx* route = main_.routeWindow(false);
        return route ? route->profileWindow(false) : nullptr;
    }
    return nullptr;
}

QWidget* LismeraProject::make(const QString& name)
{
    if (name == u"frmzdm")
        return main_.routeWindow(true)->profileWindow(true);
    return name == u"frmlx" ? main_.routeWindow(true) : existing(name);
}

std::unique_ptr<QWidget> LismeraProject::probe(const QString& name)
{
    if (name == u"frmlx")
        return main_.probeRouteWindow();
    if (name == u"frmzdm")
        return main_.probeProfileWindow();
    return nullptr;
}

void LismeraProject::show(const QString& name)
{
    if (QWidget* w = existing(name))
        w->show();
}

QString LismeraProject::report() const { return main_.report().reportText(); }

void LismeraProject::setReport(const QString& text) { main_.report().setReportText(text); }

}  // namespace lismera

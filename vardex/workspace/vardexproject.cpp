/*
 * Connects the project file's host interface to Vardex. Window requests go straight to the
 * registry, and the report goes to the main window's text.
 */
#include "vardexproject.h"

#include "frmqljs.h"
#include "windowregistry.h"

namespace vardex {

QStringList VardexProject::windowNames() const { return windows_.names(); }

QWidget* VardexProject::existing(const QString& name) { return windows_.existing(name); }

QWidget* VardexProject::make(const QString& name) { return windows_.get(name); }

std::unique_ptr<QWidget> VardexProject::probe(const QString& name) { return windows_.probe(name); }

void VardexProject::show(const QString& name) { windows_.show(name); }

// Publishing nullptr tells the one window registered through onChange that there are no pictures.
void VardexProject::forgetRuns() { main_.workspace().pictures.publish(nullptr); }

QString VardexProject::report() const { return main_.reportText(); }

// This also clears the list of windows that wrote into the report.
void VardexProject::setReport(const QString& text) { main_.replaceReport(text); }

}  // namespace vardex

/*
 * Serves one window as the whole program: its object name is the only window name, it is shown
 * directly, and the report passes through a ReportArea found among its children.
 */
#include "projecthost.h"

#include <QWidget>

#include "reportarea.h"

namespace project {

OneWindowHost::OneWindowHost(QString program, QWidget* window, bool hasReport)
    : program_(std::move(program)), window_(window), hasReport_(hasReport)
{
}

QStringList OneWindowHost::windowNames() const { return {window_->objectName()}; }

QWidget* OneWindowHost::existing(const QString& name) { return name == window_->objectName() ? window_ : nullptr; }

void OneWindowHost::show(const QString&) { window_->show(); }

QString OneWindowHost::report() const
{
    const auto* box = window_->findChild<widgets::ReportArea*>();
    // Without a report box, the report reads as empty.
    return box ? box->reportText() : QString();
}

void OneWindowHost::setReport(const QString& text)
{
    // Without a report box, the text is dropped.
    if (auto* box = window_->findChild<widgets::ReportArea*>())
        box->setReportText(text);
}

}  // namespace project

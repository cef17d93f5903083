#pragma once
#include "projectfile.h"

namespace vardex {

class WindowRegistry;
class frmqljs;

// Vardex's project: the calculator windows of the registry and the main
// window's report text.
class VardexProject : public project::Host {
public:
    VardexProject(WindowRegistry& windows, frmqljs& main) : windows_(windows), main_(main) {}

    QString program() const override { return QStringLiteral("vardex"); }
    QStringList windowNames() const override;
    QWidget* existing(const QString& name) override;
    QWidget* make(const QString& name) override;
    std::unique_ptr<QWidget> probe(const QString& name) override;
    void show(const QString& name) override;
    // The pictures of the last distribution run.
    void forgetRuns() override;
    bool hasReport() const override { return true; }
    QString report() const override;
    void setReport(const QString& text) override;

private:
    WindowRegistry& windows_;
    frmqljs& main_;
};

}  // namespace vardex

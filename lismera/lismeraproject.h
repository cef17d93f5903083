#pragma once
#include "projectfile.h"

namespace lismera {

class Form1;

// Lismera's project: the curve window with its report box, the route window
// when it has been opened, and the route's profile window when that has.
class LismeraProject : public project::Host {
public:
    explicit LismeraProject(Form1& main) : main_(main) {}

    QString program() const override { return QStringLiteral("lismera"); }
    QStringList windowNames() const override;
    QWidget* existing(const QString& name) override;
    QWidget* make(const QString& name) override;
    std::unique_ptr<QWidget> probe(const QString& name) override;
    void show(const QString& name) override;
    bool hasReport() const override { return true; }
    QString report() const override;
    void setReport(const QString& text) override;

private:
    Form1& main_;
};

}  // namespace lismera

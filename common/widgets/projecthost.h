#pragma once
#include "projectfile.h"

namespace project {

// The project host of a program of one calculator window, with the program's
// report box (its one report area) in it or no report at all.
class OneWindowHost : public Host {
public:
    OneWindowHost(QString program, QWidget* window, bool hasReport);

    QString program() const override { return program_; }
    QStringList windowNames() const override;
    QWidget* existing(const QString& name) override;
    QWidget* make(const QString& name) override { return existing(name); }
    std::unique_ptr<QWidget> probe(const QString&) override { return nullptr; }
    void show(const QString& name) override;
    bool hasReport() const override { return hasReport_; }
    QString report() const override;
    void setReport(const QString& text) override;

private:
    QString program_;
    QWidget* window_;
    bool hasReport_;
};

}  // namespace project

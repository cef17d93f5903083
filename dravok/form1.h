#pragma once
#include <QMainWindow>
#include <QPointer>

#include <optional>
#include <string_view>

#include "frmxmxx.h"
#include "handinreport.h"
#include "projectcommands.h"
#include "projecthost.h"
#include "reportsink.h"
#include "wallcheck.h"

class QComboBox;
class QLineEdit;

namespace platform {
struct Platform;
}

namespace dravok {

class frmshm;

// The Dravok window: the drawing of the wall and the result frame on the
// left, the inputs on the right; the run fills the result fields and keeps
// what it read and computed for the report, which is saved to a file or
// printed.
class Form1 : public QMainWindow {
public:
    explicit Form1(platform::Platform& platform);
    ~Form1() override;

private:
    void chooseLoad(const QString& text);  // cbohz
    void yunxing();
    void baoc();
    void daying();
    void dcbg();
    void shuoming();
    WallInputs readInputs() const;
    void showResults();
    // The report of the last run with the load text the list shows now, its
    // lines joined by CR LF; nothing when it cannot be written.
    using ReportWriter = void (*)(common::ReportSink&, const WallRun&, std::string_view);
    std::optional<QString> reportText(ReportWriter write) const;
    // The printed report of the last run with its title page.
    std::optional<platform::HandIn> handIn() const;

    platform::Platform& platform_;
    QLineEdit *txth, *txtn, *txtm, *txtb1, *txtt1, *txtt2, *txthd, *txtn1, *txtr1, *txta1;
    QLineEdit *txtm0, *txtbb, *txtd1, *txtr, *txtfa, *txtdt, *txtl1, *txtff, *txts0;
    QComboBox* cbohz;
    QLineEdit *txtkc, *txtk0, *txtjl;
    QPointer<frmshm> explanation_;

    int loadClass_ = 0;   // chosen last in cbohz; 0 until the first choice
    QString reportFile_;  // set by the first save
    WallRun run_;         // what the last run read and computed
    project::OneWindowHost projectHost_{QStringLiteral("dravok"), this, false};
    platform::ProjectCommands projects_{platform_, projectHost_, this};
    widgets::ProjectInformation info_{platform_, this};
};

}  // namespace dravok

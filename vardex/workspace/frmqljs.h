#pragma once
#include <QMainWindow>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frmxmxx.h"
#include "handinreport.h"
#include "projectcommands.h"
#include "reportarea.h"
#include "vardexproject.h"
#include "windowregistry.h"
#include "workspace.h"

class QLineEdit;
class QTimer;
class QToolBar;

namespace platform {
struct Platform;
}

namespace vardex {

// The main window of Vardex: the report text that every calculator appends
// to, the menus that open the calculators, the report file commands, the
// clock and the status bar.
class frmqljs : public QMainWindow {
public:
    explicit frmqljs(platform::Platform& platform);
    // The calculator windows go first: they refer to the workspaces, the
    // publications and the pictures held here.
    ~frmqljs() override;

    // Calculator and help windows, opened from the menus.
    WindowRegistry& windows() { return windows_; }
    Workspace& workspace() { return workspace_; }
    // The workspace of one calculator window: the same, except that what the
    // window writes into the report is noted as written by it (its codes go
    // on the title page).
    Workspace& workspaceFor(const QString& window);
    widgets::ProjectInformation& projectInformation() { return info_; }

    // Enables the menu items whose windows are registered; a calculator that
    // does not exist yet keeps its item disabled.
    void enableRegisteredWindows();

    // The report text: append one line, read it, replace it.
    void appendToReport(const QString& line) { Text1->appendReportLine(line); }
    QString reportText() const { return Text1->reportText(); }
    // A replaced report (opened, cleared) was written by no window yet.
    void replaceReport(const QString& text)
    {
        Text1->setReportText(text);
        writers_.clear();
    }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void tick();
    // Gives the clock a width (pixels) and keeps it at the toolbar's right end.
    void placeClock(int width);
    void toolbarClicked(const QString& key);

    // The report file commands.
    void openReport();
    void saveReport();
    void printReport();
    void exportReport();
    platform::HandIn handIn() const;
    void chooseFont();
    void clearReport();

    // A window's way into the report: each line it appends notes the window.
    class WindowReport : public common::ReportSink {
    public:
        WindowReport(frmqljs& main, std::string window) : main_(main), window_(std::move(window)) {}
        void appendLine(std::string_view line) override;

    private:
        frmqljs& main_;
        std::string window_;
    };
    struct WindowWorkspace {
        WindowWorkspace(frmqljs& main, const QString& window, const Workspace& all)
            : report(main, window.toStdString()), workspace{all.platform, all.windows, report, all.pictures, all.published}
        {
        }
        WindowReport report;
        Workspace workspace;
    };

    platform::Platform& platform_;
    // Before the windows: they are destroyed first and stop listening.
    Publications published_;
    WindowRegistry windows_;
    widgets::ReportArea* Text1;
    LastPictures pictures_;
    Workspace workspace_;
    VardexProject project_{windows_, *this};
    platform::ProjectCommands projects_{platform_, project_, this};
    widgets::ProjectInformation info_{platform_, this};
    std::map<QString, std::unique_ptr<WindowWorkspace>> windowWorkspaces_;
    std::vector<std::string> writers_;  // the windows that wrote into the report, in order
    QLineEdit* Text2 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QTimer* Timer1 = nullptr;
    bool ending_ = false;
};

}  // namespace vardex

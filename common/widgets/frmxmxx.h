#pragma once
#include <QPointer>
#include <QWidget>

#include <optional>

#include "reportpages.h"

class QLineEdit;

namespace platform {
struct Platform;
}

namespace widgets {

// 项目信息: the window that edits a program's project information (the
// project's and member's names, who designed, checked and approved it, the
// date). Its fields are only what it shows: 确定 takes them, 取消 or the close
// box puts the taken values back; either hides the window.
class frmxmxx : public QWidget {
public:
    frmxmxx(report::ProjectInfo& info, QWidget* owner);

    // Shows the window with the values last taken.
    void open();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showInfo();
    void take();

    report::ProjectInfo& info_;
    QLineEdit *txtxmmc, *txtgj, *txtsj, *txtfh, *txtsh, *txtrq;
};

// A program's project information, kept as long as the program runs: at
// start the names are empty and the date is today. Its window is made the
// first time it is opened and kept from then on.
class ProjectInformation {
public:
    ProjectInformation(platform::Platform& platform, QWidget* owner);
    ProjectInformation(const ProjectInformation&) = delete;
    ProjectInformation& operator=(const ProjectInformation&) = delete;

    const report::ProjectInfo& info() const { return info_; }
    // The values of a project file; nothing (a file without them): as at start.
    void restore(const std::optional<report::ProjectInfo>& info);
    // "项目信息…": shows the window.
    void open();

private:
    platform::Platform& platform_;
    QWidget* owner_;
    report::ProjectInfo info_;
    QPointer<frmxmxx> window_;
};

}  // namespace widgets

#pragma once
#include <QWidget>

#include <functional>

#include "frmxmxx.h"
#include "handinreport.h"
#include "projectcommands.h"
#include "lismeraproject.h"
#include "transitioncurve.h"

class QLineEdit;
class QPushButton;

namespace widgets {
class PictureBox;
class ReportArea;
}
namespace platform {
struct Platform;
}

namespace lismera {

class CoordinateFrame;
class frmlx;

// The Lismera window: curve inputs and a stake chainage on the left, six
// command buttons, the frame of survey coordinates below them, and the report
// box on the right.
class Form1 : public QWidget {
public:
    explicit Form1(platform::Platform& platform);

    // The route window: made when asked to (not shown), nullptr when not made yet.
    frmlx* routeWindow(bool make);
    // A route window of its own, touching nothing else (for the project file's checks).
    std::unique_ptr<QWidget> probeRouteWindow();
    std::unique_ptr<QWidget> probeProfileWindow();
    widgets::ReportArea& report() { return *Text6; }

private:
    void openRoute();      // cmdlx
    void load();
    CurveInputs curveInputs() const;
    void curveElements();  // Command1
    void singleStake();    // Command2
    void save();           // Command3
    void print();          // Command4
    void clear();          // Command5
    void exportReport();   // cmddcbg
    platform::HandIn handIn() const;
    void runCommand(const std::function<void()>& command);

    platform::Platform& platform_;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    widgets::ReportArea* Text6;
    CoordinateFrame* coordinates_;
    widgets::PictureBox* Picture1;  // the plan of the last curve
    // Kept from the last curve elements run for the single-stake command.
    CurveElements elements_{};
    QString reportFile_;
    frmlx* route_ = nullptr;
    LismeraProject projectHost_{*this};
    platform::ProjectCommands projects_{platform_, projectHost_, this};
    widgets::ProjectInformation info_{platform_, this};
};

}  // namespace lismera

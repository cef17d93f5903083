#pragma once
#include <QPointer>
#include <QWidget>

#include <functional>

#include "projectcommands.h"
#include "projecthost.h"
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
class frmzdm;

// The Lismera window: curve inputs and a stake chainage on the left, six
// command buttons, the frame of survey coordinates below them, and the report
// box on the right.
class Form1 : public QWidget {
public:
    explicit Form1(platform::Platform& platform);
    ~Form1() override;

private:
    void load();
    CurveInputs curveInputs() const;
    void curveElements();  // Command1
    void singleStake();    // Command2
    void save();           // Command3
    void print();          // Command4
    void clear();          // Command5
    void runCommand(const std::function<void()>& command);

    platform::Platform& platform_;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    widgets::ReportArea* Text6;
    CoordinateFrame* coordinates_;
    widgets::PictureBox* Picture1;  // the plan of the last curve
    QPointer<frmzdm> profile_;      // the profile window
    // Kept from the last curve elements run for the single-stake command.
    CurveElements elements_{};
    QString reportFile_;
    project::OneWindowHost projectHost_{QStringLiteral("lismera"), this, true};
    platform::ProjectCommands projects_{platform_, projectHost_, this};
};

}  // namespace lismera

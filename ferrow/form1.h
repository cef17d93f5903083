#pragma once
#include <QWidget>

#include <functional>

#include "projectcommands.h"
#include "projecthost.h"
#include "stripfooting.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace platform {
struct Platform;
}

namespace ferrow {

// The Ferrow window: three frames of inputs on the left (footing width,
// effective depth, bottom reinforcement), and on the right a button per
// calculation with its result label.
class Form1 : public QWidget {
public:
    explicit Form1(platform::Platform& platform);

private:
    void footingWidth();    // Cmdjckd
    void effectiveDepth();  // Cmdyxgd
    void steelArea();       // cmdgjmj
    void runCommand(const std::function<void()>& command);

    platform::Platform& platform_;
    QLineEdit *F, *R, *MS, *TRZ, *a, *b, *h0;
    QComboBox *fc, *fy;
    QLabel *B0, *h00, *as0;
    StripFooting footing_;
    project::OneWindowHost projectHost_{QStringLiteral("ferrow"), this, false};
    platform::ProjectCommands projects_{platform_, projectHost_, this};
};

}  // namespace ferrow

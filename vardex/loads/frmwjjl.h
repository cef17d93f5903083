#pragma once
#include <QMainWindow>

#include <array>

#include "workspace.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vardex {

// Vehicle-load moments and shears of one span: the one-lane effects of a
// design and a check load, the impact coefficient, and the several-lane
// effects of one position. Starts from the span, the largest distribution
// coefficients and the impact coefficient of the jointed plate window frmgjj;
// the load combination window frmhzzh starts from its several-lane results.
class frmwjjl : public QMainWindow {
public:
    explicit frmwjjl(Workspace& workspace);

private:
    void yunx();
    void qk();
    QLineEdit* text(int number) const { return Text[static_cast<std::size_t>(number - 1)]; }
    void setText(int number, double value);

    Workspace& workspace_;
    QComboBox *cbosj, *cboys;
    std::array<QLineEdit*, 12> Text{};  // Text1 .. Text12
    QRadioButton *Option1, *Option2, *Option3;
};

}  // namespace vardex

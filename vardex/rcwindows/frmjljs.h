#pragma once
#include <QMainWindow>

#include <array>

#include "shearreinforcement.h"
#include "workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vardex {

// Shear (oblique section) reinforcement of a simply supported beam or slab:
// the span from the moments window, the web from the flexural member window,
// the stirrup spacing and the rows of bent-up bars.
class frmjljs : public QMainWindow {
public:
    explicit frmjljs(Workspace& workspace);

private:
    void resetInputs();
    void yunx();

    QLineEdit* text(int number) const { return Text[static_cast<std::size_t>(number - 1)]; }

    Workspace& workspace_;
    QRadioButton *Option1, *Option2;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
    std::array<QLineEdit*, 9> Text{};  // Text1 .. Text9
    QLabel* Label9 = nullptr;
    rcwindows::BentUpRows rows_;  // kept from run to run while the window lives
};

}  // namespace vardex

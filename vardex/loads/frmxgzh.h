#pragma once
#include <QMainWindow>

#include "workspace.h"

class QLineEdit;
class QRadioButton;

namespace vardex {

// Combinations of action effects of one section to the current code
// (JTG D60-2015): the basic, frequent and quasi-permanent combinations.
// Takes the mid-span effects and μ of the last run of frmxgwj (fed fields).
class frmxgzh : public QMainWindow {
public:
    explicit frmxgzh(Workspace& workspace);

private:
    void yunx();
    void qk();

    Workspace& workspace_;
    FedFields* fed_;
    // Inputs: permanent, vehicle (without impact), μ, crowd, temperature gradient.
    QLineEdit *txtsg, *txtsq, *txtmu, *txtsr, *txtst;
    // Safety class one, two, three: γ0 = 1.1, 1.0, 0.9.
    QRadioButton *opt1, *opt2, *opt3;
    // Results: basic, frequent, quasi-permanent.
    QLineEdit *txtud, *txtfd, *txtqd;
};

}  // namespace vardex

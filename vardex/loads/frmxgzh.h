#pragma once
#include <QMainWindow>

#include "workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vardex {

// Combinations of action effects of one section to JTG D60-2015 or JTG
// D60-2004 (cbogf): the basic combination and the two serviceability
// combinations. Takes the effect chosen in cboxl (M(L/2), M(L/4), V0,
// V(L/2)) and μ from the last run of frmxgwj (fed fields).
class frmxgzh : public QMainWindow {
public:
    explicit frmxgzh(Workspace& workspace);

private:
    void yunx();
    void qk();
    // The labels name the chosen effect with its unit and the edition's combinations.
    void relabel();
    void emptyResults();

    Workspace& workspace_;
    FedFields* fed_;
    QComboBox *cbogf, *cboxl;
    // Inputs: permanent, vehicle (without impact), μ, crowd, temperature gradient.
    QLineEdit *txtsg, *txtsq, *txtmu, *txtsr, *txtst;
    // Safety class one, two, three: γ0 = 1.1, 1.0, 0.9.
    QRadioButton *opt1, *opt2, *opt3;
    // Results: basic, frequent (2004 short-term), quasi-permanent (2004 long-term).
    QLineEdit *txtud, *txtfd, *txtqd;
};

}  // namespace vardex

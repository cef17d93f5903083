#pragma once
#include <QMainWindow>

#include <array>

#include "workspace.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vardex {

// Live-load, crowd and dead-load effects of a simply supported girder to the
// current code (JTG D60-2015), with the 1989 vehicle effects of the same
// girder beside them. Starts from the span and the mid-span coefficient of
// the jointed plate window frmgjj and the support coefficient of the lever
// rule window frmggyl; the combination window frmxgzh starts from its
// mid-span effects and μ.
class frmxgwj : public QMainWindow {
public:
    explicit frmxgwj(Workspace& workspace);

private:
    void yunx();
    void qk();
    // Hands the run's effects on to the combination window.
    void publish();
    // The impact coefficient typed (optzj) or computed from the frequency (optjp).
    void impactByFrequency(bool byFrequency);

    Workspace& workspace_;
    // Inputs.
    QLineEdit *txtl0, *txtxi, *txtmc, *txtm0, *txta;
    QComboBox *cbodj, *cbojg;
    QRadioButton *optjp, *optzj;
    QLineEdit *txte, *txtic, *txtgw;
    QLineEdit *txtmr, *txtmr0, *txtrb, *txtgk;
    // Results; txtmu is an input with optzj.
    QLineEdit *txtpk, *txtpv, *txtqk, *txtff, *txtmu;
    // Effects in the order M at L/2, M at L/4, V at the support, V at L/2:
    // vehicle without impact txtqm2 …, crowd txtrm2 …, dead txtgm2 …, and
    // 1989 vehicle with impact txtjm2 … (no V at L/2 for the last two).
    std::array<QLineEdit*, 4> vehicle_{}, crowd_{};
    std::array<QLineEdit*, 3> dead_{}, old_{};
};

}  // namespace vardex

#pragma once
#include <QMainWindow>

#include "workspace.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vardex {

// Live-load, crowd and dead-load effects of a simply supported girder to the
// current code (JTG D60-2015), with the 1989 vehicle effects of the same
// girder beside them. Starts from the span and the mid-span coefficient of
// the jointed plate window frmgjj; the combination window frmxgzh starts from
// its mid-span effects and μ.
class frmxgwj : public QMainWindow {
public:
    explicit frmxgwj(Workspace& workspace);

private:
    void yunx();
    void qk();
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
    QLineEdit *txtqm2, *txtqm4, *txtqv0, *txtqv2;
    QLineEdit *txtrm2, *txtrm4, *txtrv0, *txtrv2;
    QLineEdit *txtgm2, *txtgm4, *txtgv0;
    QLineEdit *txtjm2, *txtjm4, *txtjv0;
};

}  // namespace vardex

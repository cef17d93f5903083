#pragma once
#include <QMainWindow>

#include <array>

#include "workspace.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vardex {

// Live-load, crowd and dead-load effects of a simply supported girder to
// JTG D60-2015 or JTG D60-2004 (cbogf), with the 1989 vehicle effects of the
// same girder beside them. Takes the span and the mid-span coefficients of
// the beam chosen in cbolh from the distribution method that ran last, and
// its support coefficients from a lever-rule run made after it (fed
// fields); the combination window frmxgzh takes this window's last run.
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
    // The lane-factor hint and every range tooltip follow the edition.
    void editionChosen();
    // The beams of the last distribution run in cbolh, keeping the chosen number.
    void listBeams();
    void emptyResults();

    Workspace& workspace_;
    FedFields* fed_;
    // Inputs.
    QComboBox *cbogf, *cbolh;
    QLineEdit *txtl0, *txtxi, *txtmc, *txtm0, *txta;
    QComboBox *cbodj, *cbojg;
    QRadioButton *optjp, *optzj;
    QLineEdit *txte, *txtic, *txtgw;
    QLineEdit *txtmr, *txtmr0, *txtrb, *txtgk;
    // Results; txtmu is an input with optzj.
    QLineEdit *txtpk, *txtpv, *txtqk, *txtff, *txtmu;
    // Effects in the order M at L/2, M at L/4, V at the support, V at L/2:
    // vehicle without impact txtqm2 …, with impact txtcm2 …, crowd txtrm2 …,
    // dead txtgm2 …, and 1989 vehicle with impact txtjm2 … (no V at L/2 for
    // the last two).
    std::array<QLineEdit*, 4> vehicle_{}, withImpact_{}, crowd_{};
    std::array<QLineEdit*, 3> dead_{}, old_{};
};

}  // namespace vardex

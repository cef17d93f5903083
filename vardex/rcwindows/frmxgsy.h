#pragma once
#include <QList>
#include <QMainWindow>

#include <vector>

#include "workspace.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vardex {

class FedFields;

// Crack width, long-term deflection and camber of a reinforced concrete
// girder or slab to the current code (JTG 3362-2018). Ms and Ml take the
// frequent and quasi-permanent combinations of the last run of frmxgzh (fed
// fields), until the user types into them.
class frmxgsy : public QMainWindow {
public:
    explicit frmxgsy(Workspace& workspace);

private:
    void yunx();
    void qk();
    // A T takes its flange fields; a rectangle has none.
    void flangeFields(bool tee);

    Workspace& workspace_;
    FedFields* fed_;
    // Inputs.
    QRadioButton *optjx, *optt, *optl, *optbs;
    QLineEdit *txtb, *txth, *txtbf, *txthf;
    QComboBox *cbohnt, *cbogj, *cbohj;
    QCheckBox *chkhy, *chkhj;
    QLineEdit *txtasl, *txtd, *txtn, *txtc, *txtas;
    QLineEdit *txtms, *txtml, *txtmg, *txtl;
    // Results.
    QLineEdit *txtss, *txtrte, *txtwcr, *txtwlim, *txtjg1;
    QLineEdit *txtmcr, *txtb0, *txtbb, *txtyq, *txtfq, *txtflim, *txtjg2, *txtyg;
    QList<QWidget*> results_;
};

}  // namespace vardex

#pragma once
#include <QMainWindow>

#include "workspace.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace vardex {

// Transverse distribution coefficients at the support by the lever rule, for
// the crowd and the vehicle load, beam by beam.
class frmggyl : public QMainWindow {
public:
    explicit frmggyl(Workspace& workspace);

private:
    void yunx();
    void qk();            // 清空: back to the start state
    void clearResults();  // Text1, Text2 and List1 emptied

    Workspace& workspace_;
    FedFields* fed_;  // the deck of the last eccentric-pressure or plate run
    QLineEdit *txtrr, *txtbb, *txtaa, *txtn, *txtc0;
    QCheckBox *chkrq, *chkqc;
    QLineEdit *Text1, *Text2;
    QListWidget* List1;
};

}  // namespace vardex

#pragma once
#include <QMainWindow>

#include "workspace.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace vardex {

// Inclined-section shear design of a simply supported girder or slab to the
// current code (JTG 3362-2018), by the steps of the 1985 shear window: the
// section limits, the stirrup spacing and the rows of bent-up bars, with the
// 1985 result of the same member beside it in the report.
class frmxgxj : public QMainWindow {
public:
    explicit frmxgxj(Workspace& workspace);

private:
    void yunx();
    void qk();

    Workspace& workspace_;
    QRadioButton *Option1, *Option2;
    QComboBox *cbohnt, *cbogjw, *cbogjk, *cbozs, *cbozj, *cbohnt85, *cbogjw85, *cbogjk85;
    QLineEdit *txtl, *txtv0, *txtvm, *txtb, *txth, *txtp, *txta1, *txta2, *txtasy;
    // Results.
    QLineEdit *txtsv, *txtrsv, *txtnw;
    QListWidget* List1;
};

}  // namespace vardex

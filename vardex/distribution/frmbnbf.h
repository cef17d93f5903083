#pragma once
#include <QMainWindow>

#include "workspace.h"

class QCheckBox;
class QLineEdit;

namespace vardex {

// Transverse distribution coefficients by the analogous orthotropic plate
// method, for decks of many rigidly connected beams.
class frmbnbf : public QMainWindow {
public:
    explicit frmbnbf(Workspace& workspace);

private:
    void yunx();

    Workspace& workspace_;
    QLineEdit *txtdx, *txtn, *txtl, *txtxb, *txtrb, *txtlb, *txtjx, *txtjy, *txtjtxy;
    QCheckBox* Check1;
};

}  // namespace vardex

#pragma once
#include <QMainWindow>

#include "workspace.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vardex {

class FedFields;

// Normal-section flexural capacity of a rectangular or T girder to the
// current code (JTG 3362-2018): design of the tension (and compression)
// steel or check of a given As, with the 1985 result of the same section and
// moment beside it. γ0Md starts from the basic combination of frmxgzh.
class frmxgzm : public QMainWindow {
public:
    explicit frmxgzm(Workspace& workspace);

private:
    void yunx();
    void qk();
    void chooseShape(bool tee);
    void chooseMode(bool design);

    Workspace& workspace_;
    FedFields* fed_ = nullptr;
    QRadioButton *optjx, *optt, *optsj, *optfh;
    QLineEdit *txtb, *txth, *txtbf, *txthf, *txtas, *txtasy, *txtasyl, *txtmd, *txtasl;
    QComboBox *cbohnt, *cbogj, *cbogjy, *cbohnt85, *cbogj85;
    // Results.
    QLineEdit *txtx, *txtxb, *txtasr, *txtmu, *txtasyr, *txtrho, *txtrmin, *txtjg, *txtx85, *txtas85, *txtmu85;
};

}  // namespace vardex

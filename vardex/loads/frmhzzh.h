#pragma once
#include <QMainWindow>

#include "workspace.h"

class QLabel;
class QLineEdit;

namespace vardex {

// Load combinations I, II and III of one section and the governing design
// value. Starts from the several-lane vehicle and trailer effects of frmwjjl;
// the flexural window starts from its governing value.
class frmhzzh : public QMainWindow {
public:
    explicit frmhzzh(Workspace& workspace);

private:
    void yunx();
    void qk();

    Workspace& workspace_;
    // Inputs: dead, vehicle, trailer and crowd load; temperature, concrete,
    // foundation displacement and further effects.
    QLineEdit *txtsg, *txtsqc, *txtsgc, *Text1;
    QLineEdit *txtsqt, *Text2, *Text3, *Text4;
    // Results: the combined effects, the combinations and the governing value.
    QLineEdit *Text5, *Text6, *Text7, *Text8;
    QLineEdit *txtm11, *txtm55, *txtm33, *Text9;
    QLabel* Label16;
};

}  // namespace vardex

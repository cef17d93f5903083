#pragma once
#include <QMainWindow>

#include <array>

#include "workspace.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vardex {

// Transverse distribution coefficients of a deck of hollow slabs or T beams
// joined by hinges or rigidly, at mid-span or at the support, for up to nine
// standard loads. Takes II, IT and the flange of one member from frmjmtx;
// frmwjjl reads its span, mq, mg and impact coefficient.
class frmgjj : public QMainWindow {
public:
    explicit frmgjj(Workspace& workspace);

private:
    void load();
    // The option buttons' click handlers.
    void optgjClick();
    void optjjClick();
    void optkzClick();
    void optzdClick();
    void yunxin();

    Workspace& workspace_;
    QRadioButton *optjj, *optgj, *optkz, *optzd, *optkl, *optbkl;
    // The load boxes by their load code: chkrq, chkq10, chkq15, chkq20,
    // chkld50, chkg80, chkg100, chkg120, chkq25.
    std::array<QCheckBox*, 9> loadBoxes{};
    QLineEdit *txtbb, *txtrb, *txtc, *txtll, *txtn, *txtd1, *txth1, *txtii, *txtit, *txtchs;
    QLineEdit *txtex, *txta0, *txtb0, *txth0, *txti0, *txtee, *txtzj, *txtzh, *txtzg, *txtzy;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
};

}  // namespace vardex

#pragma once
#include <QWidget>

namespace vardex {

// Help for the jointed plate window: a fixed text and a button that hides it again.
class frmgjjbz : public QWidget {
public:
    frmgjjbz();
};

}  // namespace vardex

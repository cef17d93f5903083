#pragma once
#include <QWidget>

namespace vardex {

// Help for the lever rule window: what it computes and what to enter, and a
// button that closes the help again.
class frmggylh : public QWidget {
public:
    frmggylh();
};

}  // namespace vardex

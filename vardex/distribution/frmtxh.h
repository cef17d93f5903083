#pragma once
#include <QWidget>

namespace vardex {

// Help for the picture window: what it shows, how to read the labels, and a
// button that closes the help again.
class frmtxh : public QWidget {
public:
    frmtxh();
};

}  // namespace vardex

#pragma once
#include <QWidget>

namespace vardex {

// Help for the crack width and deflection window: the rules it applies, what
// to enter, and a button that closes the help again.
class frmxgsyh : public QWidget {
public:
    frmxgsyh();
};

}  // namespace vardex

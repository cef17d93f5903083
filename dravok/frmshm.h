#pragma once
#include <QWidget>

namespace dravok {

// The explanation window: what the program checks and the usual values of
// base slope, unit weights, friction coefficient and friction angles.
class frmshm : public QWidget {
public:
    frmshm();
};

}  // namespace dravok

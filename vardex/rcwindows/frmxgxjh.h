#pragma once
#include <QWidget>

namespace vardex {

// Help for the current-code shear window: its steps, what to enter and how the 1985 result beside it is found.
class frmxgxjh : public QWidget {
public:
    frmxgxjh();
};

}  // namespace vardex

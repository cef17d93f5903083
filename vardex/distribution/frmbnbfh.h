#pragma once
#include <QWidget>

namespace vardex {

// Help for the orthotropic plate window: what to enter, and a button that
// closes the help again.
class frmbnbfh : public QWidget {
public:
    frmbnbfh();
};

}  // namespace vardex

#pragma once
#include <QWidget>

namespace vardex {

// Help for the current-code flexure window: what it computes, what to enter and how the 1985 result beside it is found.
class frmxgzmh : public QWidget {
public:
    frmxgzmh();
};

}  // namespace vardex

#pragma once
#include <QWidget>

namespace vardex {

// The help window: a fixed text about the calculators and a button that closes it.
class frmqljsh : public QWidget {
public:
    explicit frmqljsh(QWidget* parent = nullptr);
};

// The second help page (frmxzgnh): what the program has beside the 1989
// calculators — the lever rule, the current code, the pictures, project files.
QWidget* addedFeaturesHelp();

}  // namespace vardex

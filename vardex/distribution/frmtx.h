#pragma once
#include <QWidget>

#include "workspace.h"

class QComboBox;
class QPushButton;

namespace widgets {
class PictureBox;
}

namespace vardex {

// The picture of the last distribution run: the chosen beam's influence line
// under the deck section, with the chosen load where it governed.
class frmtx : public QWidget {
public:
    explicit frmtx(Workspace& workspace);
    ~frmtx() override;

private:
    void refresh();  // the lists of a new run
    void draw();     // the picture of the chosen beam and load
    void print();    // cmddy

    Workspace& workspace_;
    QComboBox *cbolh, *cbohz;
    QPushButton *cmddy, *bangzh;
    widgets::PictureBox* Picture1;
};

}  // namespace vardex

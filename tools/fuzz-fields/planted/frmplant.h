#pragma once
// A small bar-count calculator for the harness's own tests: a grade list, a
// width and a depth, one run button, a closing message. It shows the fault
// planted by FUZZ_PLANTED_FAULT when the grade is C30 and the depth above
// 1 m, a case that the harness reaches only by choosing a list entry and
// typing engineering values.
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace platform {
struct Platform;
}

namespace planted {

class frmplant : public QWidget {
public:
    explicit frmplant(platform::Platform& platform);

private:
    void run();

    platform::Platform& platform_;
    QComboBox* Combo1;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
};

}  // namespace planted

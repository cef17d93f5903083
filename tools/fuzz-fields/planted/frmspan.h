#pragma once
// A second planted window in the same folder, with a message of its own
// ("请输入跨径！") that frmplant must not show.
#include <QWidget>

class QLineEdit;

namespace platform {
struct Platform;
}

namespace planted {

class frmspan : public QWidget {
public:
    // name: the window's object name (frmspan; frmunlisted for a window
    // that has no rules file).
    frmspan(platform::Platform& platform, const char* name);

private:
    platform::Platform& platform_;
    QLineEdit* Text1;
    QLineEdit* Text2;
};

}  // namespace planted

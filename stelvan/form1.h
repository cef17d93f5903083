#pragma once
#include <QWidget>

#include "projectcommands.h"
#include "projecthost.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
struct Platform;
}

namespace stelvan {

// The Stelvan window: the member type, grades, steel, section and moment in
// the frame "计算数据", the three stresses and the verdict in "计算结果".
class Form1 : public QWidget {
public:
    explicit Form1(platform::Platform& platform);

private:
    void optjx_Click();
    void opttx_Click();
    void cmdrun_Click();

    platform::Platform& platform_;
    QRadioButton *optjx, *opttx;
    QComboBox *cbohnt, *cbogj;
    QLineEdit *txtagl, *txtagy, *txtbcl, *txtbcy, *txth, *txtb, *txthi, *txtbi, *txtmj;
    QLabel *lblh, *lblb;
    QLineEdit *txtysh, *txtysgl, *txtysgy, *txtjg;
    project::OneWindowHost projectHost_{QStringLiteral("stelvan"), this, false};
    platform::ProjectCommands projects_{platform_, projectHost_, this};
};

}  // namespace stelvan

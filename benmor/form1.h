#pragma once
#include <QMainWindow>

#include "flexuralmember.h"
#include "projectcommands.h"
#include "projecthost.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace platform {
struct Platform;
}

namespace benmor {

// The Benmor window: materials, section kind, mode, section dimensions and
// bars in the frame "数据输入", the results as items of List1 below it.
class Form1 : public QMainWindow {
public:
    explicit Form1(platform::Platform& platform);

private:
    // Option1 to Option3: the flange fields a section kind has, and the
    // caption of its width.
    void showFlanges(bool upper, bool lower, const QString& widthLabel);
    // The numbers and choices of the input frame; a number too large to read
    // fails (common::RunFailure).
    rcdesign::FlexuralInput fieldInputs() const;
    void yunx_Click();
    void qk_Click();
    void resetFields();
    // Shows or hides a field together with its label.
    static void setShown(QLineEdit* field, QLabel* label, bool shown);

    platform::Platform& platform_;
    QComboBox *Combo1, *Combo2, *Combo3;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13;
    QLabel *Label4, *Label5, *Label6, *Label7, *Label8, *Label10, *Label15;
    QListWidget* List1;
    project::OneWindowHost projectHost_{QStringLiteral("benmor"), this, false};
    platform::ProjectCommands projects_{platform_, projectHost_, this};
};

}  // namespace benmor

#pragma once
#include <QMainWindow>

#include <array>

#include "workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vardex {

// Flexural design and check of a reinforced concrete member: the section from
// the section properties window, the design moment from the load combinations,
// the reinforcement areas and bar counts or the resisting moment.
class frmswgj : public QMainWindow {
public:
    explicit frmswgj(Workspace& workspace);

private:
    void chooseRectangle();
    void chooseT();
    void chooseI();
    void showTensionBars(bool shown);
    void showFlangeFields(bool upper, bool lower, const char16_t* widthCaption);
    void yunx();
    void qk();

    QLineEdit* text(int number) const { return Text[static_cast<std::size_t>(number - 1)]; }
    // The label of TextN is Label(N + 3).
    QLabel* labelOf(int number) const { return Label[static_cast<std::size_t>(number - 1)]; }
    // The text of a control of the section properties window frmjmtx.
    QString sectionText(const char* control) const;

    Workspace& workspace_;
    QComboBox *Combo1, *Combo2, *Combo3;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;
    std::array<QLineEdit*, 13> Text{};  // Text1 .. Text13
    std::array<QLabel*, 13> Label{};    // Label4 .. Label16, by the number of their field
};

}  // namespace vardex

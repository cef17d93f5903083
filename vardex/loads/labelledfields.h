#pragma once
// Rows of label and control in a frame, as the load windows lay out their
// inputs and results, and how they read an input and write a result.

#include <QString>

#include <string>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace vardex {

// A new row of the frame's grid: the label (named "lbl" and the control's
// name) on the left, the control on the right.
void addRow(QGroupBox* frame, const QString& caption, QWidget* control);

// A field in a new row; read-only when it shows a result.
QLineEdit* addField(QGroupBox* frame, const char* name, const QString& caption, bool result,
                    const QString& tooltip = {});

// The number a field holds in full; anything else refuses the run with the
// current-code windows' input message (loads::inputNumber).
double exactInput(const QLineEdit* f);

// A result field showing a number as number text.
void setNumber(QLineEdit* f, double value);
// The same with a zero before the point below 1 (" 0.625"), as the windows
// added to the suite show their numbers.
void setNumberWithZero(QLineEdit* f, double value);

// The text of a field as UTF-8, for the calculations' ranged readers.
std::string inputText(const QLineEdit* f);

}  // namespace vardex

#pragma once
// Rows of label and control in a frame, as the load windows lay out their
// inputs and results, and how they read an input and write a result.

#include <QString>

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

}  // namespace vardex

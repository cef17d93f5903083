/*
 * Adds caption-and-control rows to a group box's grid and converts between field text and numbers
 * for the load windows. addField makes either a read-only result field or an input field with its
 * tooltip, then passes it to addRow.
 */
#include "labelledfields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "forms.h"
#include "inputcheck.h"
#include "numbertext.h"

namespace vardex {

void addRow(QGroupBox* frame, const QString& caption, QWidget* control)
{
    // The frame's existing layout is taken to be a QGridLayout. A frame with no layout gets a new
    // grid the first time a row is added.
    auto* grid = frame->layout() ? static_cast<QGridLayout*>(frame->layout()) : new QGridLayout(frame);
    const int row = grid->rowCount();
    // The label's name comes from the control's object name, so the control must already be named
    // before it is added.
    const QByteArray labelName = "lbl" + control->objectName().toLatin1();
    grid->addWidget(widgets::label(frame, labelName.constData(), caption), row, 0, Qt::AlignRight);
    control->setFixedWidth(110);
    grid->addWidget(control, row, 1);
}

QLineEdit* addField(QGroupBox* frame, const char* name, const QString& caption, bool result, const QString& tooltip)
{
    QLineEdit* f = result ? widgets::resultField(frame, name) : widgets::field(frame, name, tooltip);
    addRow(frame, caption, f);
    return f;
}

double exactInput(const QLineEdit* f) { return loads::inputNumber(widgets::fieldText(f)); }

void setNumber(QLineEdit* f, double value) { widgets::setFieldText(f, common::numberText(value)); }

void setNumberWithZero(QLineEdit* f, double value)
{
    widgets::setFieldText(f, common::numberTextWithZero(value));
}

std::string inputText(const QLineEdit* f) { return widgets::fieldText(f); }

}  // namespace vardex

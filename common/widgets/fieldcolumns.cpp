/*
 * Lays label-and-control pairs into a QGridLayout, one row below the last in each logical column.
 * The free row of each column is kept in nextRow_, shared by add and place, so mixing the two in
 * one column keeps stacking downward.
 */
#include "fieldcolumns.h"

#include <QByteArray>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "forms.h"

namespace widgets {

FieldColumns::FieldColumns(QWidget* parent, QGridLayout* grid, int fieldWidth, int firstRow)
    : parent_(parent), grid_(grid), fieldWidth_(fieldWidth), firstRow_(firstRow)
{
}

QLineEdit* FieldColumns::add(int column, const char* name, const char16_t* caption, const char16_t* tooltip)
{
    QLabel* l = labelFor(name, caption);
    QLineEdit* f = field(parent_, name, QString::fromUtf16(tooltip));
    f->setFixedWidth(fieldWidth_);
    put(column, l, f);
    return f;
}

void FieldColumns::place(int column, QWidget* control, const char16_t* caption)
{
    // The label's name comes from the control's object name, so the control must already be named
    // before it is placed.
    put(column, labelFor(control->objectName().toLatin1().constData(), caption), control);
}

int FieldColumns::nextRow(int column) const
{
    const auto c = static_cast<std::size_t>(column);
    // A column that has never held a control reports firstRow_ without growing the vector.
    return c < nextRow_.size() ? nextRow_[c] : firstRow_;
}

QLabel* FieldColumns::labelFor(const char* name, const char16_t* caption)
{
    // The three-letter kind prefix is replaced by lbl: txtbb gives lblbb; a name of three
    // characters or fewer gives plain lbl.
    const QByteArray labelName = QByteArray("lbl") + QByteArray(name).mid(3);
    return label(parent_, labelName.constData(), QString::fromUtf16(caption));
}

void FieldColumns::put(int column, QLabel* label, QWidget* control)
{
    const auto c = static_cast<std::size_t>(column);
    // Growing fills the new columns with firstRow_: a first put in column 2 with firstRow_ 1 makes
    // {1, 1, 1}, and column 2 then moves on to 2.
    if (c >= nextRow_.size())
        nextRow_.resize(c + 1, firstRow_);
    const int row = nextRow_[c]++;
    grid_->addWidget(label, row, 2 * column, Qt::AlignRight);
    grid_->addWidget(control, row, 2 * column + 1);
}

}  // namespace widgets

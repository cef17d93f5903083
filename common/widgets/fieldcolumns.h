#pragma once
// Input fields down the columns of a grid, each beside its label.

#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace widgets {

// Fields (and other controls) down one or more columns of a grid, each with
// its label on its left: column c holds the labels, right-aligned, in grid
// column 2c and the controls in 2c + 1, each one in the row below the last
// of its column. A control is named with a three-letter kind prefix (txtbb,
// cbohz) and its label "lbl" with the rest (lblbb, lblhz).
class FieldColumns {
public:
    // The labels and fields belong to parent; every field is fieldWidth wide.
    FieldColumns(QWidget* parent, QGridLayout* grid, int fieldWidth, int firstRow = 0);

    // A new field under its label; it has a tooltip when one is given.
    QLineEdit* add(int column, const char* name, const char16_t* caption, const char16_t* tooltip = u"");
    // A control made and named elsewhere, under a new label.
    void place(int column, QWidget* control, const char16_t* caption);
    // The first free row of a column.
    int nextRow(int column) const;

private:
    QLabel* labelFor(const char* name, const char16_t* caption);
    void put(int column, QLabel* label, QWidget* control);

    QWidget* parent_;
    QGridLayout* grid_;
    int fieldWidth_;
    int firstRow_;
    std::vector<int> nextRow_;  // by column, once something stands in it
};

}  // namespace widgets

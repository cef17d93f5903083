/*
 * Checks where FieldColumns puts labels and controls on a QGridLayout. The test reads each
 * widget's row, column and alignment back from the layout and compares them as Cell values.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "fieldcolumns.h"

namespace {

struct Cell {
    int row, column;
    Qt::Alignment alignment;
    // The defaulted equality lets EXPECT_EQ compare a whole cell at once.
    bool operator==(const Cell&) const = default;
};

Cell cellOf(QGridLayout* grid, QWidget* w)
{
    const int index = grid->indexOf(w);
    int row = -1, column = -1, rows = 0, columns = 0;
    // A widget missing from the grid yields row -1, column -1 and no alignment, so a misplaced
    // control shows up as a mismatch and no null item is touched.
    if (index >= 0)
        grid->getItemPosition(index, &row, &column, &rows, &columns);
    return {row, column, index >= 0 ? grid->itemAt(index)->alignment() : Qt::Alignment{}};
}

// Two columns under a heading row: each column fills its own rows, labels are
// named from their control's name and stand right-aligned on its left.
TEST(FieldColumns, EachColumnFillsItsOwnRowsWithLabelLeftOfControl)
{
    QWidget frame;
    auto* grid = new QGridLayout(&frame);
    // As the checks below show, each control is fixed at 90 wide and the first field row is 1.
    // Field column k puts its label in grid column 2k and its control in 2k+1.
    widgets::FieldColumns fields(&frame, grid, 90, 1);
    QLineEdit* a = fields.add(0, "txta", u"A＝");
    QLineEdit* b = fields.add(1, "txtbb", u"BB＝", u"tip");
    QLineEdit* c = fields.add(0, "txtc", u"C＝");
    auto* list = new QComboBox(&frame);
    list->setObjectName(QStringLiteral("cbohz"));
    // place takes a control that already exists. In these cases the label name swaps the control
    // name's first three letters for "lbl" ("cbohz" gives "lblhz").
    fields.place(1, list, u"H＝");

    const auto labelNamed = [&](const char* name) { return frame.findChild<QLabel*>(QString::fromLatin1(name)); };
    ASSERT_TRUE(labelNamed("lbla") && labelNamed("lblbb") && labelNamed("lblc") && labelNamed("lblhz"));
    EXPECT_EQ(labelNamed("lblhz")->text(), QStringLiteral("H＝"));

    EXPECT_EQ(cellOf(grid, labelNamed("lbla")), (Cell{1, 0, Qt::AlignRight}));
    EXPECT_EQ(cellOf(grid, a), (Cell{1, 1, {}}));
    EXPECT_EQ(cellOf(grid, c), (Cell{2, 1, {}}));
    EXPECT_EQ(cellOf(grid, labelNamed("lblbb")), (Cell{1, 2, Qt::AlignRight}));
    EXPECT_EQ(cellOf(grid, b), (Cell{1, 3, {}}));
    EXPECT_EQ(cellOf(grid, list), (Cell{2, 3, {}}));

    EXPECT_EQ(b->toolTip(), QStringLiteral("tip"));
    EXPECT_TRUE(a->toolTip().isEmpty());
    EXPECT_EQ(a->minimumWidth(), 90);
    EXPECT_EQ(a->maximumWidth(), 90);
    // Each field column counts its own rows: two entries from row 1 leave row 3 next, and a column
    // with nothing in it still starts at row 1.
    EXPECT_EQ(fields.nextRow(0), 3);
    EXPECT_EQ(fields.nextRow(1), 3);
    EXPECT_EQ(fields.nextRow(2), 1);  // a column with nothing in it yet
}

}  // namespace

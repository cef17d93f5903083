// Benmor's result list lays its items out in one uniform size, the largest
// so far, so that adding an item costs the same however long the list is. It
// must show exactly what a list of items sized each to its own text shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include "testprogram.h"

namespace {

TEST(BenmorList, ShowsWhatItemsOfTheirOwnSizeShow)
{
    testprogram::Program program(QStringLiteral("benmor"));
    QWidget* main = program.main();
    auto set = [main](const char* field, const char* text) {
        main->findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
    };
    auto run = [&program] { program.command("yunx", "yunx"); };
    // Two designs (the wide bar rows in the middle), then checks whose items,
    // the last of them short, are narrower than the widest and hold Chinese.
    set("Text5", ".3"), set("Text6", ".6"), set("Text8", ".05"), set("Text11", "150");
    run();
    set("Text11", "480"), set("Text10", ".04");
    run();
    main->findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
    set("Text7", "20"), set("Text12", "4");
    for (int i = 0; i < 6; ++i)
        run();
    auto* list = main->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_GT(list->count(), 20);

    QListWidget plain;
    plain.setFont(list->font());
    plain.setFixedSize(list->size());
    plain.show();
    for (int row = 0; row < list->count(); ++row) {
        auto* item = new QListWidgetItem(list->item(row)->text(), &plain);
        item->setSizeHint(plain.sizeHintForIndex(plain.indexFromItem(item)));
    }
    plain.scrollToBottom();
    testprogram::Program::settle();

    EXPECT_GT(plain.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
    EXPECT_EQ(list->verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
    EXPECT_EQ(list->verticalScrollBar()->value(), plain.verticalScrollBar()->value());
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->visualItemRect(list->item(row)), plain.visualItemRect(plain.item(row))) << "row " << row;
}

}  // namespace

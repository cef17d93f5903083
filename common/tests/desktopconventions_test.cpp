// The conventions every window follows once shown: results set apart and
// out of the tab order, wide enough for their text; no window larger than
// the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms.h"

TEST(DesktopConventions, ResultFieldsStandApartLeaveTheTabOrderAndShowAllTheirDigits)
{
    QWidget w;
    widgets::window(&w, "frmtest", "test");
    auto* layout = new QVBoxLayout(&w);
    QLineEdit* input = widgets::field(&w, "Text1");
    QLineEdit* result = widgets::resultField(&w, "Text2");
    result->setFixedWidth(40);
    layout->addWidget(input);
    layout->addWidget(result);
    w.show();

    EXPECT_EQ(input->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(result->focusPolicy(), Qt::ClickFocus);
    EXPECT_NE(result->palette().color(QPalette::Base), input->palette().color(QPalette::Base));

    result->setText(" .510656140907326");
    QApplication::processEvents();
    EXPECT_GE(result->width(), result->fontMetrics().horizontalAdvance(result->text()));

    // A result field made an input again looks and tabs as one.
    result->setReadOnly(false);
    EXPECT_EQ(result->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(result->palette().color(QPalette::Base), input->palette().color(QPalette::Base));
}

TEST(DesktopConventions, AWindowLargerThanTheScreenOpensWithinItAndScrollsItsControls)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QWidget w;
    widgets::window(&w, "frmbig", "big");
    auto* layout = new QVBoxLayout(&w);
    QLineEdit* last = nullptr;
    for (int i = 0; i < 3; ++i) {
        last = widgets::field(&w, "Text");
        last->setMinimumSize(screen.width() + 100, screen.height() / 2);
        layout->addWidget(last);
    }
    w.show();
    QApplication::processEvents();

    EXPECT_LE(w.width(), screen.width());
    EXPECT_LE(w.height(), screen.height());
    auto* scroll = w.findChild<QScrollArea*>("scrolledContents");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(last));
    EXPECT_TRUE(last->isVisibleTo(&w));
}

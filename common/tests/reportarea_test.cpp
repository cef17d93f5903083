#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include "reportarea.h"

using widgets::ReportArea;

TEST(ReportArea, AppendPutsALineBreakBeforeEachLine)
{
    ReportArea area;
    area.setReportText("X");
    area.appendReportLine("A");
    area.appendReportLine("");
    area.appendReportLine("B");
    EXPECT_EQ(area.reportText(), "X\r\nA\r\n\r\nB");

    area.setReportText("");
    area.appendLine("梁号");
    EXPECT_EQ(area.reportText(), QString::fromUtf8("\r\n梁号"));
}

TEST(ReportArea, LoneBreaksInsideALineSurviveTheRoundTrip)
{
    ReportArea area;
    area.setReportText("A\nB\r\nC\rD\r\n");
    EXPECT_EQ(area.blockCount(), 3);
    EXPECT_EQ(area.reportText(), "A\nB\r\nC\rD\r\n");
}

// A long report costs one document edit per command, not two per line: the
// lines of a command are inserted together when the event loop comes round.
TEST(ReportArea, TheLinesOfOneCommandGoInAsOneEdit)
{
    ReportArea area;
    area.resize(400, 300);
    area.setReportText(QStringLiteral("head"));
    int edits = 0;
    QObject::connect(area.document(), &QTextDocument::contentsChange, [&edits] { ++edits; });
    for (int i = 0; i < 3000; ++i)
        area.appendReportLine(QString::number(i));
    EXPECT_EQ(edits, 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(area.blockCount(), 3001);
    EXPECT_EQ(area.document()->lastBlock().text(), QStringLiteral("2999"));

    area.appendReportLine(QStringLiteral("more"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(edits, 2);
}

TEST(ReportArea, ReadingOrReplacingSeesEveryLineAppendedBefore)
{
    ReportArea area;
    area.setReportText(QStringLiteral("X"));
    area.appendReportLine(QStringLiteral("A"));
    EXPECT_EQ(area.reportText(), QStringLiteral("X\r\nA"));
    area.appendReportLine(QStringLiteral("B"));
    area.setReportText(QStringLiteral("Y"));  // open or clear: the old text with its lines goes
    area.appendReportLine(QStringLiteral("C"));
    QCoreApplication::sendPostedEvents();
    area.appendReportLine(QStringLiteral("D"));
    EXPECT_EQ(area.reportText(), QStringLiteral("Y\r\nC\r\nD"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(area.reportText(), QStringLiteral("Y\r\nC\r\nD"));
}

// After a run the view shows what it appended: from its first line when the
// part is longer than the view, else down to the end; the caret stays.
TEST(ReportArea, TheViewScrollsToTheLinesAppended)
{
    ReportArea area;
    area.resize(300, 200);
    area.show();
    QStringList old;
    for (int i = 0; i < 100; ++i)
        old << QString::number(i);
    area.setReportText(old.join(QStringLiteral("\r\n")));
    QScrollBar* bar = area.verticalScrollBar();
    bar->setValue(0);
    const int caret = area.textCursor().position();

    for (int i = 0; i < 200; ++i)
        area.appendReportLine(QStringLiteral("new"));
    area.flushAppends();
    EXPECT_EQ(bar->value(), 100);  // block 100 is the first line appended
    EXPECT_EQ(area.textCursor().position(), caret);

    bar->setValue(0);
    area.appendReportLine(QStringLiteral("last"));
    area.flushAppends();
    EXPECT_EQ(bar->value(), bar->maximum());
}

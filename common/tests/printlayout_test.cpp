// The printed report's layout, read back from a PDF: a fixed-pitch Chinese
// font, columns at the same place on the page whatever Chinese text stands
// before them, lines that fit the page, page numbers at the foot.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

#include "fixedpitchfont.h"
#include "painterjob.h"

namespace {

QString run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return tool + " failed: " + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Prints the lines into a PDF file on A4 paper and returns its path.
QString printToPdf(const QTemporaryDir& dir, const QStringList& lines)
{
    const QString path = dir.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    auto job = platform::startPainterJob(printer);
    EXPECT_TRUE(job);
    for (const QString& line : lines)
        EXPECT_TRUE(job->printLine(line));
    EXPECT_TRUE(job->end());
    return path;
}

struct Word {
    double xMin, xMax;
    QString text;
};

// Every word of the file with its left and right edge, page after page.
std::vector<Word> words(const QString& pdf, double* pageWidth = nullptr)
{
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression page(R"re(<page width="([0-9.]+)")re");
    if (pageWidth)
        *pageWidth = page.match(html).captured(1).toDouble();
    static const QRegularExpression word(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<Word> found;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        found.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return found;
}

}  // namespace

TEST(PrintLayout, FixedPitchChineseFontKeepsTheColumnsOfAPaddedTable)
{
    const QFont font = widgets::fixedPitchChineseFont(10.5);
    ASSERT_TRUE(QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::SimplifiedChinese))
        << font.family().toStdString();
    QTemporaryDir dir;
    // Each value starts in column 9 or 18; a Chinese character takes two columns.
    const QString pdf = printToPdf(dir, {"梁号    M0       M1",
                                         "1       .34083   .27006",
                                         "第12号  1.5      -.2",
                                         "ab号    支点     跨中"});

    const QString fonts = run("pdffonts", {pdf});
    QString family = font.family();
    family.remove(' ');
    const QStringList rows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains(family)) << fonts.toStdString();

    std::map<QString, double> left;
    for (const Word& w : words(pdf))
        left[w.text] = w.xMin;
    // Within a tenth of a column (a column is about 5 points here).
    for (const char* second : {".34083", "1.5", "支点"})
        EXPECT_NEAR(left[second], left["M0"], 0.5) << second;
    for (const char* third : {".27006", "-.2", "跨中"})
        EXPECT_NEAR(left[third], left["M1"], 0.5) << third;
    EXPECT_NEAR((left["M1"] - left["M0"]) / 9, (left["M0"] - left["梁号"]) / 8, 0.05);
}

TEST(PrintLayout, TheWidestLineFitsThePageAndEveryPageIsNumbered)
{
    QStringList lines;
    // 141 columns, as the jointed plate window's widest table line.
    QString wide = "        4";
    for (int i = 0; i < 9; ++i)
        wide += "      .18457   ";
    wide = wide.left(141 - 5) + "尾端E";
    ASSERT_EQ(widgets::lineColumns(wide), 141);
    for (int i = 0; i < 200; ++i)
        lines << (i == 7 ? wide : QString("第 %1 行").arg(i + 1));
    QTemporaryDir dir;
    const QString pdf = printToPdf(dir, lines);

    double pageWidth = 0;
    const std::vector<Word> all = words(pdf, &pageWidth);
    ASSERT_GT(pageWidth, 500);
    bool sawEnd = false;
    for (const Word& w : all) {
        EXPECT_LT(w.xMax, pageWidth) << w.text.toStdString();
        sawEnd = sawEnd || w.text.endsWith("尾端E");
    }
    EXPECT_TRUE(sawEnd);

    // The text ends, page after page, with the page's number.
    const QStringList pages = run("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList pageLines = pages[p].trimmed().split('\n');
        EXPECT_EQ(pageLines.last().simplified(), QString("第 %1 页").arg(p + 1));
    }
    EXPECT_TRUE(pages.last().contains("第 200 行"));
}

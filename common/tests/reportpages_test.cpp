// The pages of a report laid out on a grid of rows and columns, without Qt:
// how many pages, on which row each line lands, the header, the footers, the
// title page; and the code editions the title page names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codeeditions.h"
#include "reportdocx.h"
#include "reportpages.h"

namespace report {
namespace {

std::vector<std::string> numbered(int n)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

// The text on a row of a page; "" when nothing is there.
std::string at(const Page& page, int row)
{
    for (const PlacedLine& line : page.lines)
        if (line.row == row)
            return line.text;
    return {};
}

TitlePage bridgeTitle()
{
    TitlePage t;
    t.title = "桥梁上部结构计算书";
    t.info = {"某某大桥", "1号T梁", "张三", "", "王五", "2026-12-13"};
    t.codes = {"JTJ 021-89《公路桥涵设计通用规范》", "JTJ 023-85《公路钢筋混凝土及预应力混凝土桥涵设计规范》"};
    t.program = "Quillom";
    t.version = "1.0.2";
    return t;
}

TEST(ReportPages, PlainListingKeepsTwoRowsForThePageNumber)
{
    // 6 rows: 4 of text, a blank, "第 N 页" on the last row; 9 lines take 4 + 4 + 1.
    const auto pages = layOut(numbered(9), Grid{20, 6}, nullptr);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(at(pages[0], 0), "line 1");
    EXPECT_EQ(at(pages[0], 3), "line 4");
    EXPECT_EQ(at(pages[1], 0), "line 5");
    EXPECT_EQ(at(pages[2], 0), "line 9");
    EXPECT_EQ(at(pages[2], 4), "");
    // "第 3 页" is 2+1+1+1+2 = 7 columns, centred in 20: from column (20 - 7) / 2 = 6.
    EXPECT_EQ(pages[2].lines.back().text, "第 3 页");
    EXPECT_EQ(pages[2].lines.back().row, 5);
    EXPECT_EQ(pages[2].lines.back().column, 6);
}

TEST(ReportPages, HandedInReportHasTitlePageHeaderAndPageOfPages)
{
    const TitlePage title = bridgeTitle();
    // 8 rows: header, blank, 4 of text, blank, footer; 9 lines take 3 pages after the title page.
    const auto pages = layOut(numbered(9), Grid{60, 8}, &title);
    ASSERT_EQ(pages.size(), 4u);

    // The title page: no header, no footer; the title on row 8 / 6 = 1.
    EXPECT_EQ(at(pages[0], 0), "");
    EXPECT_EQ(at(pages[0], 1), "桥梁上部结构计算书");
    for (const PlacedLine& line : pages[0].lines)
        EXPECT_EQ(line.text.find("页 共"), std::string::npos) << line.text;

    const std::string header = "某某大桥 · 1号T梁 · Quillom";
    for (int n = 2; n <= 4; ++n) {
        const Page& page = pages[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(at(page, 0), header);
        EXPECT_EQ(at(page, 1), "");
        EXPECT_EQ(at(page, 7), "第 " + std::to_string(n) + " 页 共 4 页");
    }
    EXPECT_EQ(at(pages[1], 2), "line 1");
    EXPECT_EQ(at(pages[1], 5), "line 4");
    EXPECT_EQ(at(pages[2], 2), "line 5");
    EXPECT_EQ(at(pages[3], 2), "line 9");
    EXPECT_EQ(at(pages[3], 3), "");
}

TEST(ReportPages, EmptyReportStillHasAPageAfterTheTitle)
{
    const TitlePage title = bridgeTitle();
    EXPECT_EQ(layOut({}, Grid{60, 8}, &title).size(), 2u);
    EXPECT_EQ(layOut({}, Grid{60, 8}, nullptr).size(), 1u);
}

TEST(ReportPages, LongLinesContinueOnTheNextRowAndCountInThePages)
{
    // 25 columns on a page of 10: three rows, a Chinese character never cut.
    EXPECT_EQ(wrapLine("0123456789012345678901234", 10),
              (std::vector<std::string>{"0123456789", "0123456789", "01234"}));
    EXPECT_EQ(wrapLine("abc中d", 4), (std::vector<std::string>{"abc", "中d"}));
    // Trailing blanks of a line too wide are dropped before it is cut; a line
    // that fits keeps them; an empty line is one row.
    EXPECT_EQ(wrapLine("abcd      ", 4), (std::vector<std::string>{"abcd"}));
    EXPECT_EQ(wrapLine("ab  ", 4), (std::vector<std::string>{"ab  "}));
    EXPECT_EQ(wrapLine("", 4), (std::vector<std::string>{""}));

    // Two lines of three rows each on pages of 4 rows of text: 4 + 2.
    const std::vector<std::string> lines{std::string(25, 'a'), std::string(25, 'b')};
    const auto pages = layOut(lines, Grid{10, 6}, nullptr);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(at(pages[0], 3), "bbbbbbbbbb");
    EXPECT_EQ(at(pages[1], 0), "bbbbbbbbbb");
    EXPECT_EQ(at(pages[1], 1), "bbbbb");
}

TEST(ReportPages, TitlePageNamesEveryFieldAndLeavesALineForAnEmptyOne)
{
    const std::vector<std::string> lines = titlePageLines(bridgeTitle());
    const std::string blank(20, '_');
    const std::vector<std::string> expected{
        "桥梁上部结构计算书",
        "",
        "",
        "项目名称：  某某大桥",
        "构件/部位： 1号T梁",
        "",
        "执行规范：  JTJ 021-89《公路桥涵设计通用规范》",
        "            JTJ 023-85《公路钢筋混凝土及预应力混凝土桥涵设计规范》",
        "",
        "计算程序：  Quillom 1.0.2",
        "",
        "设    计：  张三",
        "复    核：  " + blank,
        "审    核：  王五",
        "日    期：  2026-12-13",
    };
    EXPECT_EQ(lines, expected);

    TitlePage bare;
    bare.program = "Lismera";
    EXPECT_EQ(runningHeader(bare), "Lismera");
    EXPECT_EQ(titlePageLines(bare)[6], "执行规范：  无");
}

TEST(CodeEditions, EveryDeclaredCodeHasItsTitleAndReportsListEachOnce)
{
    for (const WindowCodes& w : windowCodes())
        for (std::string_view code : w.codes)
            EXPECT_NO_THROW(codeWithTitle(code)) << w.program << "." << w.window;

    // Reinforcement, then distribution, then vehicle loads: each code once,
    // in the order the windows first wrote; section properties add none.
    EXPECT_EQ(reportCodes("vardex", {"frmswgj", "frmjmtx", "frmpxylf", "frmwjjl", "frmjljs"}),
              (std::vector<std::string>{"JTJ 023-85《公路钢筋混凝土及预应力混凝土桥涵设计规范》",
                                        "JTJ 021-89《公路桥涵设计通用规范》", "JTJ 001-97《公路工程技术标准》"}));
    EXPECT_TRUE(reportCodes("lismera", {"Form1"}).empty());
    EXPECT_EQ(reportCodes("dravok", {"Form1"}), (std::vector<std::string>{"JTJ 021-89《公路桥涵设计通用规范》"}));
    EXPECT_FALSE(codesOf("vardex", "Form1"));
}

TEST(WordDocument, TextIsEscapedAndCharactersXmlCannotHoldAreReplaced)
{
    EXPECT_EQ(xmlText("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
    EXPECT_EQ(xmlText("σ=1\t中"), "σ=1\t中");
    // A control character and a broken UTF-8 byte would make the document unreadable.
    EXPECT_EQ(xmlText(std::string("a\x01") + "b\xff"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace report

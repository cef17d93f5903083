/*
 * Checks the report text line by line against a full run of the sloped-fill wall. Both the file
 * report and the printed report are covered, the printed one with a different title and every body
 * line indented. Further cases cover values that were never computed, a base pressure with no
 * maximum, negative inputs and a typed load text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportsink.h"
#include "walls.h"
#include "wallreport.h"

using namespace dravok;

namespace {

// Gives n spaces, used for the blanks that pad each title.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::vector<std::string> report(const WallRun& run, const char* loadText)
{
    common::ReportLines out;
    writeReport(out, run, loadText);
    return out.lines;
}

// The sloped-fill wall's report below its title; results to three decimals
// from the hand check (E_q = 284.0406, EY_g = 162.61250, ...). φ and δ come
// back from radians to within rounding and read as typed.
const std::vector<std::string> kSlopedFillBody = {
    "墙面高度（m）H＝ 6   墙背坡度1：N＝ .25   墙面坡度1：M＝ .05   墙顶宽度（m）B1＝ 1.6   ",
    "墙趾宽度（m）T1＝ .3   墙趾宽度（m）T2＝ .3   墙趾高度（m）hd＝ .8   基底坡度1：N1＝ 5   ",
    "砌体容重（KN/m3）R1＝ 23   填土高度（m）A1＝ 2   路堤边坡1：M0＝ 1.5   路基宽度（m）BB＝ 12   ",
    "土路肩宽度（m）D1＝ 1   填料容重（KN/m3）R＝ 18   内摩擦角（度）φ＝ 35   外摩擦角（度）δ＝ 17.5   ",
    "基底摩擦系数FF＝ .5   地基承载力（KPa）σo＝ 400   挡土墙分段长度（m）L1＝ 10   设计荷载＝汽20,挂100",
    "汽车荷载＝",
    "主动土压力E＝284.041  EX＝242.090  EY=148.564  Kc=2.689  ",
    "ko=2.913  σmin=31.059  σmax=270.923  ",
    "挂车荷载＝",
    "主动土压力E＝310.900  EX＝264.983  EY=162.613  Kc=2.373  ",
    "ko=2.835  σmin=31.427  σmax=277.579  ",
};

// A complete, successful check, so every value in the report is present.
WallRun slopedFillRun()
{
    WallRun run;
    checkWall(testwalls::slopedFillWall(), run);
    return run;
}

}  // namespace

TEST(WallReport, FileLines)
{
    // The file report puts 19 blanks before its title, then the body exactly as shared with the
    // printed report.
    std::vector<std::string> expected = {blanks(19) + "挡土墙设计及计算程序"};
    expected.insert(expected.end(), kSlopedFillBody.begin(), kSlopedFillBody.end());
    EXPECT_EQ(report(slopedFillRun(), "汽20,挂100"), expected);
}

TEST(WallReport, PrintedLinesHaveTheirOwnTitleAndAreIndented)
{
    common::ReportLines out;
    writePrintedReport(out, slopedFillRun(), "汽20,挂100");
    std::vector<std::string> expected = {blanks(16) + "Dravin及验算"};
    for (const std::string& line : kSlopedFillBody)
        expected.push_back("  " + line);
    EXPECT_EQ(out.lines, expected);
}

// Before any run, and for whatever a failed run did not reach, the value is
// left out and only its label shows.
TEST(WallReport, ValuesNotComputedAreBlank)
{
    // Twelve lines: the title, five input lines, then for each load case a heading and two result
    // lines, so index 7 is the vehicle case's first result line and index 11 the trailer case's
    // second.
    const std::vector<std::string> lines = report(WallRun{}, "");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], "墙面高度（m）H＝  墙背坡度1：N＝  墙面坡度1：M＝  墙顶宽度（m）B1＝  ");
    EXPECT_EQ(lines[5], "基底摩擦系数FF＝  地基承载力（KPa）σo＝  挡土墙分段长度（m）L1＝  设计荷载＝");
    EXPECT_EQ(lines[7], "主动土压力E＝  EX＝  EY=  Kc=  ");
    EXPECT_EQ(lines[11], "ko=  σmin=  σmax=  ");

    // With N1 = 0 the run fails after reading the inputs, so the input lines are full, D1 still
    // shows the typed 0.75 and the results stay blank.
    WallRun failed;
    WallInputs in = testwalls::slopedFillWall();
    in.N1 = 0;
    EXPECT_THROW(checkWall(in, failed), common::RunFailure);
    const std::vector<std::string> after = report(failed, "汽20,挂100");
    EXPECT_EQ(after[1], kSlopedFillBody[0]);
    EXPECT_EQ(after[4], "土路肩宽度（m）D1＝ .75   填料容重（KN/m3）R＝ 18   内摩擦角（度）φ＝ 35   外摩擦角（度）δ＝ 17.5   ");
    EXPECT_EQ(after[7], "主动土压力E＝  EX＝  EY=  Kc=  ");
}

TEST(WallReport, ResultantOutsideTheBaseIsSaidInWords)
{
    WallRun run = slopedFillRun();
    // With no maximum the report says so in words, while the minimum of 0 still prints as 0.000.
    run.trailer.base = BasePressure{0, std::nullopt};
    EXPECT_EQ(report(run, "")[11], "ko=2.835  σmin=0.000  σmax=合力超出基底  ");
}

TEST(WallReport, NegativeInputsAndTypedLoadText)
{
    WallInputs in = testwalls::levelRoadWall();
    WallRun run;
    checkWall(in, run);
    const std::vector<std::string> lines = report(run, "自定义");
    // A negative value prints as "-.25" with no blank before it, where a positive value gets one
    // blank, and no leading zero appears in either case.
    EXPECT_EQ(lines[1], "墙面高度（m）H＝ 5   墙背坡度1：N＝-.25   墙面坡度1：M＝ .25   墙顶宽度（m）B1＝ .8   ");
    EXPECT_EQ(lines[2], "墙趾宽度（m）T1＝ .4   墙趾宽度（m）T2＝ .2   墙趾高度（m）hd＝ .6   基底坡度1：N1＝ 999999999   ");
    // The typed text ends the line exactly as given, after the load label, even though it names no
    // listed class.
    EXPECT_EQ(lines[5].substr(lines[5].size() - 9), "自定义");
}

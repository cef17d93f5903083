#include "flexuralmemberrun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runfailure.h"

namespace rcwindows {
namespace {

const std::string indent(7, ' ');

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The rectangle of the worked example: 0.3 × 0.6 m, a = 0.05 m, "25号", "Ⅱ级", 150 kN·m.
FlexuralForm rectangleForm()
{
    FlexuralForm f;
    f.Combo1 = "25号";
    f.Combo2 = f.Combo3 = "Ⅱ级";
    f.Text[4] = ".3";
    f.Text[5] = ".6";
    f.Text[7] = ".05";
    f.Text[10] = "150";
    f.Label8 = "截面宽度(m)B＝";
    return f;
}

std::vector<std::string> designData(const FlexuralForm& f)
{
    return {indent + "～～～～～～受弯构件配筋设计～～～～～～",
            "",
            blanks(17) + "《设计资料》",
            indent + "混凝土标号＝" + f.Combo1,
            indent + "受拉钢筋等级＝" + f.Combo2,
            indent + "受压钢筋等级＝" + f.Combo3,
            indent + "上翼缘宽度(m)B1＝" + f.Text[0],
            indent + "上翼缘高度(m)H1＝" + f.Text[1],
            indent + "下翼缘宽度(m)B2＝" + f.Text[2],
            indent + "下翼缘高度(m)H2＝" + f.Text[3],
            indent + f.Label8 + f.Text[4],
            indent + "截面高度(m)H＝" + f.Text[5],
            indent + "受拉钢筋直径(mm)＝" + f.Text[6],
            indent + "受拉钢筋根数(根)＝" + f.Text[11],
            indent + "受拉钢筋保护层(m)＝" + f.Text[7],
            indent + "受压钢筋直径(mm)＝" + f.Text[8],
            indent + "受压钢筋根数(根)＝" + f.Text[12],
            indent + "受压钢筋保护层(m)＝" + f.Text[9],
            indent + "计算弯距(KN.m)＝" + f.Text[10]};
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string sizeLabels = "D=12   D=14   D=16   D=18   D=20   D=22   D=24   D=25   D=28   D=30   D=32   D=34";

TEST(FlexuralMemberRun, DesignReportOfTheWorkedExample)
{
    FlexuralForm f = rectangleForm();
    f.Text[0] = "1.6";  // a flange width typed before the rectangle was chosen: echoed, and
    f.Text[1] = "0";    // used with its zero thickness it changes nothing
    common::ReportLines report;
    runFlexuralMember(f, report, [] { FAIL() << "no warning in the design"; });

    // AGL = 10.87 stands in 12 places, every count but the last in 7, so that each
    // value starts under its label.
    const std::vector<std::string> expected = concat(
        concat({""}, designData(f)),
        {"",
         indent + "H= 60(CM)   B= 30(CM)   BI= 160(CM)   HI= 0(CM)   MJ= 150(KN-M)   ",
         "",
         blanks(17) + "《计算结果》",
         indent + "AGL(CM*CM)  " + sizeLabels,
         "        10.87       10     8      6      5      4      3      0      3      2      0      2      2",
         "",
         indent + "AGZ(CM*CM)  " + sizeLabels,
         "        0           0      0      0      0      0      0      0      0      0      0      0      0"});
    EXPECT_EQ(report.lines, expected);
}

TEST(FlexuralMemberRun, CheckWarnsAndGoesOn)
{
    // Ten D32 in the rectangle under 450 kN·m: over-reinforced, MP = 419.76 with x held at
    // 0.55·55 cm; U = 10·π·1.6²/30/55.
    FlexuralForm f = rectangleForm();
    f.design = false;
    f.Text[6] = "32";
    f.Text[11] = "10";
    f.Text[10] = "450";
    common::ReportLines report;
    runFlexuralMember(f, report, [&report] { report.lines.push_back("<warning>"); });
    const std::vector<std::string> expected = concat(
        concat({""}, designData(f)),
        {"<warning>", "", blanks(17) + "《计算结果》", indent + "MP= 419.76(KN-M)    U= .0487422851878788",
         indent + "未通过验算！", ""});
    EXPECT_EQ(report.lines, expected);
}

TEST(FlexuralMemberRun, CheckPasses)
{
    // Four D20: MP = 171.21 ≥ 150, U = 4·π/30/55.
    FlexuralForm f = rectangleForm();
    f.design = false;
    f.Text[6] = "20";
    f.Text[11] = "4";
    common::ReportLines report;
    runFlexuralMember(f, report, [] { FAIL() << "not over-reinforced"; });
    ASSERT_EQ(report.lines.size(), 25u);
    EXPECT_EQ(report.lines[22], indent + "MP= 171.21(KN-M)    U= .00761598206060606");
    EXPECT_EQ(report.lines[23], indent + "通过验算！");
}

TEST(FlexuralMemberRun, StopsLeaveOnlyTheEmptyLine)
{
    struct Case {
        int field;  // index into Text
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {4, "", "腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！"},
        {5, "0", "腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！"},
        {7, "abc", "腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！"},
        {10, "0", "腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！"},
        // Mmax/1250 = 526.35 kN·m.
        {10, "527", "截面尺寸需增大1！"},
    };
    for (const Case& c : cases) {
        FlexuralForm f = rectangleForm();
        f.Text[static_cast<std::size_t>(c.field)] = c.text;
        common::ReportLines report;
        try {
            runFlexuralMember(f, report, {});
            ADD_FAILURE() << c.message << " not shown";
        } catch (const common::InputRejected& stop) {
            EXPECT_EQ(stop.text(), c.message);
        }
        EXPECT_EQ(report.lines, std::vector<std::string>{""}) << c.message;
    }
}

TEST(FlexuralMemberRun, ImpossibleSectionsLeaveOnlyTheEmptyLine)
{
    // Each would otherwise design negative steel or report a negative ratio;
    // B .3, H .06, a .08, M .5 gave AGL -3.92.
    const struct {
        std::vector<std::pair<int, std::string>> texts;  // index into Text, text
        bool design;
    } cases[] = {
        {{{5, ".06"}, {7, ".08"}, {10, ".5"}}, true},
        {{{5, ".06"}, {7, ".08"}, {10, ".5"}}, false},
        {{{7, ".6"}}, true},
        {{{4, "-.3"}}, true},
        {{{0, "-1"}, {1, ".1"}}, true},
        {{{3, "-.1"}}, false},
        {{{12, "-2"}, {8, "20"}}, true},
        {{{11, "-4"}, {6, "20"}}, false},
    };
    for (const auto& c : cases) {
        FlexuralForm f = rectangleForm();
        for (const auto& [field, text] : c.texts)
            f.Text[static_cast<std::size_t>(field)] = text;
        f.design = c.design;
        common::ReportLines report;
        try {
            runFlexuralMember(f, report, {});
            ADD_FAILURE() << c.texts.front().second << " not refused";
        } catch (const common::InputRejected& stop) {
            EXPECT_EQ(stop.text(), "腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！");
            EXPECT_EQ(stop.title(), "输入出错");
        }
        EXPECT_EQ(report.lines, std::vector<std::string>{""});
    }
    // A negative tension bar count is not read by a design, which goes on.
    FlexuralForm f = rectangleForm();
    f.Text[11] = "-4";
    common::ReportLines report;
    runFlexuralMember(f, report, {});
    EXPECT_EQ(report.lines.size(), 29u);
}

TEST(FlexuralMemberRun, FailureKeepsWhatWasWritten)
{
    // An unmatched tension grade: Rg = 0 fails the design after its header lines.
    FlexuralForm f = rectangleForm();
    f.Combo2 = "Ⅱ级 ";
    common::ReportLines report;
    EXPECT_THROW(runFlexuralMember(f, report, {}), common::RunFailure);
    ASSERT_EQ(report.lines.size(), 25u);
    EXPECT_EQ(report.lines.back(), indent + "AGL(CM*CM)  " + sizeLabels);

    // A number too large to read fails before anything but the empty line.
    f = rectangleForm();
    f.Text[12] = "1e999";
    report.lines.clear();
    EXPECT_THROW(runFlexuralMember(f, report, {}), common::RunFailure);
    EXPECT_EQ(report.lines, std::vector<std::string>{""});
}

TEST(AreaRow, LongTextsGetNoFill)
{
    rcdesign::BarCounts counts{};
    counts[0] = 123456;
    counts[1] = 12;
    // " 1234.56" has 8 characters, " 123456" 7: no fill; " 12" has 3: four blanks.
    EXPECT_EQ(areaRow(1234.56, counts),
              "        1234.56 123456 12     0      0      0      0      0      0      0      0      0      0");
    // " 123.45" has 7 characters: no fill; " 1234" has 5: none either.
    counts[0] = 1234;
    EXPECT_EQ(areaRow(123.45, counts),
              "        123.45 1234 12     0      0      0      0      0      0      0      0      0      0");
}

}  // namespace
}  // namespace rcwindows

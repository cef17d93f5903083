#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reportsink.h"
#include "resultlist.h"
#include "runfailure.h"

namespace benmor {
namespace {

using Items = std::vector<std::string>;

// 0.3 × 0.6 m rectangle, tension steel 5 cm from the face: h0 = 55 cm.
rcdesign::FlexuralInput rectangle(double M)
{
    rcdesign::FlexuralInput in{"25号", "Ⅱ级", "Ⅱ级"};
    in.B = 0.3;
    in.H = 0.6;
    in.a = 0.05;
    in.M = M;
    return in;
}

rcdesign::FlexuralInput withBars(rcdesign::FlexuralInput in, double n, double d)
{
    in.n = n;
    in.d = d;
    return in;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

const std::string kAreaHeader =
    "AG(CM*CM)   D=12   D=14   D=16   D=18   D=20   D=22   D=24   D=25   D=28   D=30   D=32   D=34";

TEST(BenmorDesign, ListsTheWorkedExample)
{
    // M = 150: x = 8.4927 cm, AGL = 14.5 × 30 × x / 340 = 10.8656, listed as
    // 10.87; bars 10, 8, 6, 5, 4, 3, 0, 3, 2, 0, 2, 2 (D24 and D30 not
    // rolled in Ⅱ级, D28 to D34 at 3.4/3.2); no compression steel.
    common::ReportLines list;
    listResults(rectangle(150), Mode::Design, list, {});
    const std::string five = blanks(5);
    const Items expected = {
        "",
        "H= 60(CM)   B= 30(CM)   BI= 0(CM)   HI= 0(CM)   MJ= 150(KN-M)   ",
        "",
        kAreaHeader,
        " 10.87" + blanks(7) + " 10" + five + " 8" + five + " 6" + five + " 5" + five + " 4" + five + " 3" + five +
            " 0" + five + " 3" + five + " 2" + five + " 0" + five + " 2" + five + " 2",
        "",
        kAreaHeader,
        " 0" + blanks(10) + " 0" + five + " 0" + five + " 0" + five + " 0" + five + " 0" + five + " 0" + five +
            " 0" + five + " 0" + five + " 0" + five + " 0" + five + " 0" + five + " 0",
    };
    EXPECT_EQ(list.lines, expected);
}

TEST(BenmorDesign, AnImpossibleSectionListsNothing)
{
    // All fields empty (h0 = 0), the tension steel above the top (B .3, H .06,
    // a .08, M .5 designed AGL −3.92), a negative width, flange or given bar
    // count: refused before the run's empty item.
    auto emptyFields = [] { return rcdesign::FlexuralInput{"25号", "Ⅱ级", "Ⅱ级"}; };
    auto belowCover = [] {
        rcdesign::FlexuralInput in = rectangle(0.5);
        in.H = 0.06;
        in.a = 0.08;
        return in;
    };
    auto negativeWidth = [] {
        rcdesign::FlexuralInput in = rectangle(150);
        in.B = -0.3;
        return in;
    };
    auto negativeFlange = [] {
        rcdesign::FlexuralInput in = rectangle(150);
        in.H1 = -0.1;
        return in;
    };
    auto negativeGivenBars = [] {
        rcdesign::FlexuralInput in = rectangle(150);
        in.nPrime = -3;
        in.dPrime = 20;
        return in;
    };
    for (const rcdesign::FlexuralInput& in : {emptyFields(), belowCover(), negativeWidth(), negativeFlange(),
                                              negativeGivenBars(), withBars(rectangle(150), -4, 20)}) {
        for (Mode mode : {Mode::Design, Mode::Check}) {
            if (in.n < 0 && mode == Mode::Design)
                continue;  // a design does not read the tension bars
            common::ReportLines list;
            try {
                listResults(in, mode, list, {});
                ADD_FAILURE() << "not refused: H " << in.H << " B " << in.B << " n " << in.n;
            } catch (const common::InputRejected& rejected) {
                EXPECT_EQ(rejected.text(), "腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！");
                EXPECT_EQ(rejected.title(), "输入出错");
            }
            EXPECT_TRUE(list.lines.empty());
        }
    }
}

TEST(BenmorDesign, AZeroWidthFailsAfterTheAreaHeader)
{
    // With no moment the size limit passes (Mmax = 0 is not exceeded); the
    // design then divides by the zero width.
    rcdesign::FlexuralInput in = rectangle(0);
    in.B = 0;
    common::ReportLines list;
    EXPECT_THROW(listResults(in, Mode::Design, list, {}), common::RunFailure);
    const Items expected = {"", "H= 60(CM)   B= 0(CM)   BI= 0(CM)   HI= 0(CM)   MJ= 0(KN-M)   ", "", kAreaHeader};
    EXPECT_EQ(list.lines, expected);
}

TEST(BenmorDesign, ASectionTooSmallListsOnlyTheEmptyItem)
{
    // Mmax / 1250 = 14.5 × 0.5 × 30 × 55² / 1250 = 526.35 kN·m.
    for (Mode mode : {Mode::Design, Mode::Check}) {
        common::ReportLines list;
        try {
            listResults(rectangle(527), mode, list, {});
            FAIL() << "the size limit let 527 kN·m through";
        } catch (const common::InputRejected& rejected) {
            EXPECT_EQ(rejected.text(), "截面尺寸需增大1！");
            EXPECT_EQ(rejected.title(), "出错啦");
        }
        EXPECT_EQ(list.lines, Items{""});
    }
}

TEST(BenmorCheck, ListsMomentRatioAndVerdict)
{
    // 4 D20: AGL = 4π = 12.5663704 cm²; x = 340 × AGL / 14.5 / 30 = 9.82199 cm;
    // MP = 14.5 × 30 × x × (55 − x/2) / 1250 = 171.2069, listed as 171.21;
    // U = AGL / 30 / 55 = 0.00761598206060606.
    const struct {
        double M;
        Items items;
    } cases[] = {
        {150, {"", "MP= 171.21(KN-M)    U= .00761598206060606", "通过验算！", ""}},
        {200, {"", "MP= 171.21(KN-M)    U= .00761598206060606", "未通过验算！", ""}},
        // A hogging moment gives MP its sign; the verdict compares magnitudes.
        {-150, {"", "MP=-171.21(KN-M)    U= .00761598206060606", "通过验算！", ""}},
    };
    for (const auto& c : cases) {
        common::ReportLines list;
        listResults(withBars(rectangle(c.M), 4, 20), Mode::Check, list, {});
        EXPECT_EQ(list.lines, c.items) << "M = " << c.M;
    }
}

TEST(BenmorCheck, WarnsOfAnOverReinforcedSectionBeforeItsItems)
{
    // 10 D32 (80.42 cm², at 320 MPa for bars of 28 mm and more) need
    // x = 59.16 cm, beyond 0.55 × 55 = 30.25: the warning comes first, then
    // MP = 14.5 × 30 × 30.25 × (55 − 30.25/2) / 1250 = 419.76.
    common::ReportLines list;
    listResults(withBars(rectangle(400), 10, 32), Mode::Check, list, [&] { list.appendLine("<warning>"); });
    const Items expected = {"", "<warning>", "MP= 419.76(KN-M)    U= .0487422851878788", "通过验算！", ""};
    EXPECT_EQ(list.lines, expected);
}

}  // namespace
}  // namespace benmor

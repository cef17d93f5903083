#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runfailure.h"
#include "verticalprofile.h"

using namespace lismera::profile;

namespace {

// One grade point between a start and an end row on its own grades, far
// enough away that the curve fits.
Profile onePoint(double K, double H, double i1, double i2, double R, double before, double after)
{
    return makeProfile({{K - before, H - i1 * before, 0}, {K, H, R}, {K + after, H + i2 * after, 0}});
}

std::string refusal(const std::function<void()>& run)
{
    try {
        run();
    } catch (const common::InputRejected& r) {
        return r.text();
    }
    return "not refused";
}

struct Point {
    double K, H;
};

void expectElevations(const Profile& p, const std::vector<Point>& expected, double tolerance)
{
    for (const Point& e : expected)
        EXPECT_NEAR(elevationAt(p, e.K).H, e.H, tolerance) << e.K;
}

}  // namespace

// 道路勘测设计: K5+030, 427.68 m, +5 % → −4 %, R 2000 (printed by two sources; E rounded there to 2.03).
TEST(VerticalCurve, V1CrestFromTheTextbook)
{
    const Profile p = onePoint(5030, 427.68, 0.05, -0.04, 2000, 200, 200);
    const VerticalCurve& c = p.curves.at(0);
    EXPECT_TRUE(c.curve);
    EXPECT_TRUE(c.crest());
    EXPECT_NEAR(c.omega, -0.09, 1e-12);
    EXPECT_NEAR(c.L, 180, 1e-9);
    EXPECT_NEAR(c.T, 90, 1e-9);
    EXPECT_NEAR(c.E, 2.025, 1e-9);  // 90²/(2·2000)
    EXPECT_NEAR(c.Ks, 4940, 1e-9);
    EXPECT_NEAR(c.Ke, 5120, 1e-9);
    EXPECT_NEAR(c.Hs, 423.18, 1e-9);
    EXPECT_NEAR(c.He, 424.08, 1e-9);
    expectElevations(p,
                     {{4940, 423.18}, {5000, 425.28}, {5010, 425.455}, {5030, 425.655}, {5080, 425.28},
                      {5100, 424.78}, {5120, 424.08}},
                     1e-9);
    // K5+100 from the nearer end: tangent 424.88, y = 20²/4000 = .1.
    const Elevation at5100 = elevationAt(p, 5100);
    EXPECT_NEAR(at5100.tangentH, 424.88, 1e-9);
    EXPECT_NEAR(at5100.y, 0.1, 1e-12);
    // The design line's grade runs from i1 to i2 across the curve: −4 % + 20/2000 at K5+100.
    EXPECT_NEAR(at5100.grade, -0.03, 1e-12);
    EXPECT_NEAR(elevationAt(p, 5030).grade, 0.005, 1e-12);
}

// K6+580, 47.282 m, ±2 %, R 5000: the full stake table (the source's 46.193
// at K6+550 is a misprint for 46.682 − .49 = 46.192).
TEST(VerticalCurve, V2CrestStakeTable)
{
    const Profile p = onePoint(6580, 47.282, 0.02, -0.02, 5000, 180, 180);
    const VerticalCurve& c = p.curves.at(0);
    EXPECT_NEAR(c.L, 200, 1e-9);
    EXPECT_NEAR(c.T, 100, 1e-9);
    EXPECT_NEAR(c.E, 1, 1e-9);
    const struct {
        double K, tangent, y, H;
    } rows[] = {
        {6480, 45.282, 0, 45.282},    {6500, 45.682, 0.04, 45.642}, {6550, 46.682, 0.49, 46.192},
        {6580, 47.282, 1, 46.282},    {6600, 46.882, 0.64, 46.242}, {6650, 45.882, 0.09, 45.792},
        {6680, 45.282, 0, 45.282},
    };
    for (const auto& r : rows) {
        const Elevation e = elevationAt(p, r.K);
        EXPECT_NEAR(e.tangentH, r.tangent, 1e-9) << r.K;
        EXPECT_NEAR(e.y, r.y, 1e-9) << r.K;
        EXPECT_NEAR(e.H, r.H, 1e-9) << r.K;
    }
}

// 《道路勘测设计》 exercise 3-9: a sag, K25+460, 780.72 m, +0.8 % → +5 %, R 5000.
TEST(VerticalCurve, V3Sag)
{
    const Profile p = onePoint(25460, 780.72, 0.008, 0.05, 5000, 160, 140);
    const VerticalCurve& c = p.curves.at(0);
    EXPECT_FALSE(c.crest());
    EXPECT_NEAR(c.omega, 0.042, 1e-12);
    EXPECT_NEAR(c.L, 210, 1e-9);
    EXPECT_NEAR(c.T, 105, 1e-9);
    EXPECT_NEAR(c.E, 1.1025, 1e-9);
    expectElevations(p,
                     {{25355, 779.880}, {25400, 780.4425}, {25460, 781.8225}, {25500, 783.1425}, {25565, 785.970}},
                     1e-9);
}

TEST(VerticalCurve, NoCurveWithoutARadiusOrABreakInGrade)
{
    // R 0 at a break: the grade line itself, the grade ahead at the point.
    const Profile broken = onePoint(1000, 50, 0.02, -0.01, 0, 100, 100);
    EXPECT_FALSE(broken.curves.at(0).curve);
    EXPECT_EQ(broken.curves.at(0).T, 0);
    EXPECT_NEAR(elevationAt(broken, 1000).H, 50, 1e-12);
    EXPECT_NEAR(elevationAt(broken, 1000).grade, -0.01, 1e-12);
    EXPECT_NEAR(elevationAt(broken, 990).H, 49.8, 1e-12);
    // Equal grades: R does not make a curve.
    const Profile straight = onePoint(1000, 50, 0.02, 0.02, 3000, 100, 100);
    EXPECT_FALSE(straight.curves.at(0).curve);
    EXPECT_NEAR(elevationAt(straight, 1050).H, 51, 1e-12);
}

// A curve must not reach past its neighbouring grade points, nor two curves
// overlap: T_i + T_(i+1) ≤ K_(i+1) − K_i; curves that just touch are allowed.
TEST(VerticalCurve, OverlapsAreRefusedTouchingIsNot)
{
    // V1 with the start row 200 m before its grade point: T 90 fits, T 270 does not.
    EXPECT_NO_THROW(onePoint(5030, 427.68, 0.05, -0.04, 2000, 200, 200));
    EXPECT_EQ(refusal([] { onePoint(5030, 427.68, 0.05, -0.04, 6000, 200, 400); }),
              "第2行的竖曲线超出相邻变坡点或与相邻竖曲线重叠（T＝270.000），请减小R！");
    // Two curves 200 m apart: ω −9 % (R 2000, T 90), then ω +8 %: T 110
    // (R 2750) just touches, T 112 (R 2800) overlaps.
    const auto twoCurves = [](double R2) {
        return makeProfile({{0, 100, 0}, {200, 110, 2000}, {400, 102, R2}, {600, 110, 0}});
    };
    const Profile touching = twoCurves(2750);
    EXPECT_NEAR(touching.curves[0].Ke, touching.curves[1].Ks, 1e-9);
    EXPECT_NEAR(elevationAt(touching, 290).H, 110 - 0.04 * 90, 1e-9);  // the shared tangent point
    EXPECT_EQ(refusal([&] { twoCurves(2800); }),
              "第3行的竖曲线超出相邻变坡点或与相邻竖曲线重叠（T＝112.000），请减小R！");
}

TEST(GradeRows, TheTableIsReadAndBadRowsAreNamed)
{
    const std::vector<GradeRowText> good{
        {"4830", "417.68", ""}, {"5030", "427.68", "2000"}, {"5230", "419.68", "0"}, {"", "", ""}, {" ", "", ""}};
    const std::vector<GradePoint> points = readGradeRows(good);
    ASSERT_EQ(points.size(), 3u);  // the empty rows at the end are not rows of the profile
    EXPECT_EQ(points[1].R, 2000);
    EXPECT_EQ(points[0].R, 0);

    const struct {
        std::vector<GradeRowText> rows;
        const char* message;
    } cases[] = {
        {{{"4830", "417.68", ""}}, "纵断面至少需要两行：起点和终点！"},
        {{{"4830", "417.68", ""}, {"", "", ""}}, "纵断面至少需要两行：起点和终点！"},
        {{{"4830", "417.68", ""}, {"4830", "420", ""}}, "第2行的桩号应大于上一行的桩号！"},
        {{{"4830", "417.68", ""}, {"5030", "427.68", "-1"}, {"5230", "419.68", ""}},
         "第2行的R应为0～1000000的一个数！"},
        {{{"4830", "417.68", ""}, {"5030", "4x", "2000"}, {"5230", "419.68", ""}},
         "第2行的高程应为-1000～9000的一个数！"},
        {{{"4830", "417.68", ""}, {"", "", ""}, {"5230", "419.68", ""}}, "第2行的桩号应为0～9999999.999的一个数！"},
        {{{"-1", "417.68", ""}, {"5230", "419.68", ""}}, "第1行的桩号应为0～9999999.999的一个数！"},
        {{{"4830", "417.68", "500"}, {"5230", "419.68", ""}}, "第1行是纵断面的起点，不设竖曲线：R应为0或空着！"},
        {{{"4830", "417.68", ""}, {"5230", "419.68", "1e3"}}, "第2行是纵断面的终点，不设竖曲线：R应为0或空着！"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal([&] { readGradeRows(c.rows); }), c.message);
}

TEST(ProfileStakes, WholeStakesExtrasGradePointsAndCurveEndsOnceInOrder)
{
    // V1 from K4+830 to K5+230, every 20 m, extra stakes K5+010 and K5+100
    // (the latter a whole stake already, as are the curve ends K4+940 and K5+120).
    const Profile p = onePoint(5030, 427.68, 0.05, -0.04, 2000, 200, 200);
    std::vector<double> expected{4830};
    for (double K = 4840; K <= 5220; K += 20)
        expected.push_back(K);
    for (double K : {5010.0, 5030.0, 5230.0})
        expected.push_back(K);
    std::sort(expected.begin(), expected.end());
    const std::vector<double> stakes = profileStakes(p, 20, readExtraStakes("5010, 5100"));
    ASSERT_EQ(stakes.size(), expected.size());
    for (std::size_t i = 0; i < stakes.size(); ++i)
        EXPECT_NEAR(stakes[i], expected[i], 1e-9) << i;

    EXPECT_EQ(readExtraStakes(" 5010、5020，5030\t5040 "), (std::vector<double>{5010, 5020, 5030, 5040}));
    EXPECT_TRUE(readExtraStakes("  ").empty());
    EXPECT_EQ(refusal([] { readExtraStakes("5010 K5+020"); }), "加桩桩号应为0～9999999.999的数，以空格或逗号分开！");
    EXPECT_EQ(refusal([&] { profileStakes(p, 20, {5300}); }), "桩号K5+300.000不在纵断面K4+830.000～K5+230.000的范围内！");
    EXPECT_EQ(refusal([&] { elevationAt(p, 4829.999); }), "桩号K4+829.999不在纵断面K4+830.000～K5+230.000的范围内！");
    // On a route: the route's stakes and the extras; the first route stake
    // outside the profile is named.
    EXPECT_EQ(stakesOnRoute(p, {4830, 4900.25, 5230}, {5010}), (std::vector<double>{4830, 4900.25, 5010, 5230}));
    EXPECT_EQ(refusal([&] { stakesOnRoute(p, {4820, 4900, 5240}, {}); }),
              "桩号K4+820.000不在纵断面K4+830.000～K5+230.000的范围内！");
    // A profile of 9999 km at 10 m: a million stakes, refused.
    const Profile longest = makeProfile({{0, 0, 0}, {9999999, 10, 0}});
    EXPECT_EQ(refusal([&] { profileStakes(longest, 10, {}); }), "逐桩高程超过100000个桩，请加大桩距！");
}

TEST(ProfileReport, TheCurveTableAndTheElevationRowsOfV1)
{
    const Profile p = onePoint(5030, 427.68, 0.05, -0.04, 2000, 200, 200);
    const std::vector<std::string> table = curveTableLines(p);
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table[5], "     1    K4+830.000   417.680");
    EXPECT_EQ(table[6], "                纵坡 5.000%   坡长 200.000");
    EXPECT_EQ(table[7], "     2    K5+030.000   427.680    2000.000     凸    -9.000%    180.000    90.000     2.025    "
                        "K4+940.000   423.180    K5+120.000   424.080");
    EXPECT_EQ(table[8], "                纵坡 -4.000%   坡长 200.000");
    EXPECT_EQ(table[9], "     3    K5+230.000   419.680");

    const std::vector<std::string> rows = elevationTableLines({elevationAt(p, 5010), elevationAt(p, 5100)});
    ASSERT_EQ(rows.size(), 6u);
    // K5+010: tangent 427.68 − .05·20 = 426.68, x = 70, y = 70²/4000 = 1.225, grade 5 % − 70/2000 = 1.5 %.
    EXPECT_EQ(rows[4], "     K5+010.000   426.680    1.225      425.455    1.500%");
    EXPECT_EQ(rows[5], "     K5+100.000   424.880    0.100      424.780    -3.000%");
    EXPECT_EQ(elevationCsvFile({elevationAt(p, 5010)}),
              "\xEF\xBB\xBF桩号,设计高程,切线高程,竖距y,纵坡(%)\r\nK5+010.000,425.455,426.680,1.225,1.500\r\n");
}

TEST(ProfileReport, TheWorkbookSheetOfV1)
{
    const Profile p = onePoint(5030, 427.68, 0.05, -0.04, 2000, 200, 200);
    const lismera::route::ProfileSheet sheet = profileSheet(p, {417.68, 425.655});
    EXPECT_EQ(sheet.heights, (std::vector<double>{417.68, 425.655}));
    ASSERT_EQ(sheet.rows.size(), 3u);
    for (const auto& row : sheet.rows)
        EXPECT_LE(row.size(), sheet.heads.size());
    // The start row: its grade and the length to the grade point in the last two columns.
    ASSERT_EQ(sheet.rows[0].size(), sheet.heads.size());
    EXPECT_NEAR(*sheet.rows[0][16].number, 5, 1e-12);
    EXPECT_NEAR(*sheet.rows[0][17].number, 200, 1e-12);
    // The grade point: R, crest, ω in %, L, T, E, the curve's ends.
    const auto& gp = sheet.rows[1];
    EXPECT_EQ(*gp[4].number, 2000);
    EXPECT_EQ(gp[5].text, "凸");
    EXPECT_NEAR(*gp[6].number, -9, 1e-12);
    EXPECT_NEAR(*gp[9].number, 2.025, 1e-12);
    EXPECT_EQ(gp[11].text, "K4+940.000");
    EXPECT_NEAR(*gp[15].number, 424.08, 1e-9);
    // The end row has no grade after it.
    EXPECT_EQ(sheet.rows[2].size(), sheet.heads.size() - 2);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fieldrejected.h"
#include "leverrule.h"
#include "reportsink.h"
#include "runfailure.h"

using namespace distribution;
using common::InputRejected;

namespace {

constexpr double kTight = 1e-12;

struct Case {
    const char* name;
    LeverRuleInput in;
    long beam;
    double m0r, m0q;  // by hand
    int vehicles;     // governing j
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LeverCoefficients : public testing::TestWithParam<Case> {};

TEST_P(LeverCoefficients, MatchTheHandCalculation)
{
    const Case& c = GetParam();
    common::ReportLines report;
    const LeverRuleResult r = leverRule(c.in, report);
    const LeverBeam& b = r.beams.at(static_cast<std::size_t>(c.beam - 1));
    EXPECT_EQ(b.beam, c.beam);
    EXPECT_NEAR(b.m0r, c.m0r, kTight);
    EXPECT_NEAR(b.m0q, c.m0q, kTight);
    EXPECT_EQ(b.governing.vehicles, c.vehicles);
}

// Ordinates of the lines below: 1 at the beam, falling to 0 at its neighbours
// over one spacing, so a wheel d from the beam reads 1 − d/AA.
INSTANTIATE_TEST_SUITE_P(
    HandCalculated, LeverCoefficients,
    testing::Values(
        // 5 beams 2.2 m apart, kerbs at ±4.5: beam 2 at −2.2 carries the wheels
        // 1.8 m left of it (against the kerb limit −4.0), on it, and 1.3 m right of it.
        Case{"InteriorBeamThreeWheels", {0, 9, 2.2, 5, 2, false, true}, 2, 0,
             (1 + (1 - 1.8 / 2.2) + (1 - 1.3 / 2.2)) / 2, 2},
        // The same deck: beam 1 at −4.4 takes only the wheel at the kerb limit
        // −4.0; the sidewalk centre −4.875 lies over the cantilever.
        Case{"EdgeBeamInsideTheKerb", {0.75, 9, 2.2, 5, 2, true, true}, 1, 1 + 0.475 / 2.2, (1 - 0.4 / 2.2) / 2, 1},
        // Beams at −3, −1, 1, 3, kerbs at ±4: the outer wheel stands 0.5 m out
        // on the cantilever (1.25), the other at −1.7 (0.35); a second vehicle
        // adds nothing, so one vehicle is named. Sidewalk centre −4.5: 1.75.
        Case{"EdgeBeamWheelOnCantilever", {1, 8, 2, 4, 2, true, true}, 1, 1 + 1.5 / 2, (1.25 + 0.35) / 2, 1},
        // Beam 2 of that deck is negative under the left cantilever and 0 right
        // of beam 3: no crowd; wheels at −2.8, −1 (on it), 0.3: 0.1 + 1 + 0.35.
        Case{"InteriorBeamNoCrowd", {1, 8, 2, 4, 2, true, true}, 2, 0, (0.1 + 1 + 0.35) / 2, 2},
        // Beams at −4.5, −1.5, 1.5, 4.5, the outer ones exactly on the deck
        // edges ±4.5, with the sidewalk centres at ±4 between beams 1 and 2
        // (3 and 4): beam 2 reads 0.5/3 on the left, 0 on the right.
        Case{"CrowdOnInteriorBeam", {1, 7, 3, 4, 1, true, false}, 2, 0.5 / 3, 0, 0},
        // Two beams at ±2: one straight line (2 − x)/4. Sidewalk centre −3.75
        // reads 5.75/4, the right one is negative. Two vehicles from the kerb
        // limit −3: wheels −3, −1.2, 0.1, 1.9 give (5 + 3.2 + 1.9 + 0.1)/4.
        Case{"TwoBeams", {0.5, 7, 4, 2, 2, true, true}, 1, 5.75 / 4, (5 + 3.2 + 1.9 + 0.1) / 4 / 2, 2},
        // Beams at −2.5, 0, 2.5: BB = 5.8 is too narrow for two vehicles
        // (5.9 needed), so one vehicle with a wheel on beam 2: 1 + (1 − 1.8/2.5).
        Case{"TooNarrowForTwoVehicles", {0, 5.8, 2.5, 3, 2, false, true}, 2, 0, (1 + (1 - 1.8 / 2.5)) / 2, 1},
        // At BB = 5.9 exactly two fit, wheels at −2.45, −0.65, 0.65, 2.45.
        Case{"JustWideEnoughForTwo", {0, 5.9, 2.5, 3, 2, false, true}, 2, 0,
             (2 * (1 - 2.45 / 2.5) + 2 * (1 - 0.65 / 2.5)) / 2, 2},
        // Two beams 10 m apart, BB = 20: beam 1 reads (5 − x)/10. From the kerb
        // limit −9.5 three vehicles' wheels sum to −33, four vehicles' to −31.6:
        // 0.78·(30 + 33)/10/2 = 2.457 beats 0.67·(40 + 31.6)/10/2 = 2.3986 and
        // two vehicles' (20 + 28.2)/10/2 = 2.41.
        Case{"ThreeVehiclesReduced", {0, 20, 10, 2, 4, false, true}, 1, 0, 0.78 * (30 + 33) / 10 / 2, 3},
        // No sidewalk, no crowd even over the cantilever.
        Case{"NoSidewalk", {0, 8, 2, 4, 1, true, true}, 1, 0, (1.25 + 0.35) / 2, 1}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The maximum at the corners equals a fine scan of every position of the group
// (rounded to the scan step) and is never beaten by it.
TEST(LeverRule, CornersGiveTheMaximumOfAFineScan)
{
    const LeverRuleInput decks[] = {
        {0, 9, 2.2, 5, 2, false, true},   {0, 11.3, 1.37, 9, 3, false, true}, {0, 15, 1.6, 10, 4, false, true},
        {0, 8, 2, 4, 2, false, true},     {0, 7.1, 0.9, 7, 2, false, true},   {0, 3.3, 3.3, 2, 1, false, true},
    };
    for (const LeverRuleInput& in : decks) {
        common::ReportLines report;
        const LeverRuleResult r = leverRule(in, report);
        const std::vector<double> y = beamOffsets(static_cast<long>(in.N), in.AA);
        for (const LeverBeam& b : r.beams) {
            double scanned = -std::numeric_limits<double>::infinity();
            const double factors[] = {1, 1, 0.78, 0.67};
            for (int j = 1; j <= in.C0 && 3.1 * j - 0.3 <= in.BB + 1e-9; ++j) {
                const double lo = -in.BB / 2 + 0.5, hi = in.BB / 2 - 0.5 - (3.1 * j - 1.3);
                for (double x0 = lo; x0 <= hi + 1e-9; x0 += 0.0005) {
                    double sum = 0;
                    for (int v = 0; v < j; ++v)
                        sum += leverOrdinate(y, b.beam, x0 + 3.1 * v) + leverOrdinate(y, b.beam, x0 + 3.1 * v + 1.8);
                    scanned = std::max(scanned, factors[j - 1] * sum / 2);
                }
            }
            EXPECT_GE(b.m0q, scanned - kTight) << "N = " << in.N << ", beam " << b.beam;
            // The lines are no steeper than 1/AA per wheel.
            EXPECT_LE(b.m0q - scanned, 8 * 0.0005 / in.AA) << "N = " << in.N << ", beam " << b.beam;
        }
    }
}

// What a picture needs: the line at the beams and the deck edges, and the wheels.
TEST(LeverRule, ExposesTheLineAndTheGoverningWheels)
{
    common::ReportLines report;
    const LeverRuleResult r = leverRule({1, 8, 2, 4, 2, true, true}, report);
    ASSERT_EQ(r.beams.size(), 4u);
    const LeverBeam& b1 = r.beams[0];
    const LeverBeam& b2 = r.beams[1];
    EXPECT_DOUBLE_EQ(b1.y, -3);
    EXPECT_DOUBLE_EQ(r.beams[3].y, 3);
    EXPECT_EQ(b2.ordinates, (std::vector<double>{0, 1, 0, 0}));
    // Deck edges at ±5: beam 1 continues its span to 1 + 2/2, beam 2 to (−5 + 3)/2.
    EXPECT_NEAR(b1.leftEdge, 2, kTight);
    EXPECT_NEAR(b1.rightEdge, 0, kTight);
    EXPECT_NEAR(b2.leftEdge, -1, kTight);
    EXPECT_NEAR(b1.governing.factor, 1, kTight);
    ASSERT_EQ(b1.governing.wheels.size(), 2u);
    EXPECT_NEAR(b1.governing.wheels[0], -3.5, kTight);
    EXPECT_NEAR(b1.governing.wheels[1], -1.7, kTight);
    // The largest of each over the beams: beams 1 and 4 alike.
    EXPECT_NEAR(r.m0rMax, 1.75, kTight);
    EXPECT_NEAR(r.m0qMax, std::max(b1.m0q, b2.m0q), kTight);
    EXPECT_NEAR(r.beams[3].m0q, b1.m0q, kTight);
}

TEST(LeverRule, ReportsEveryBeamWithTheGoverningVehicles)
{
    common::ReportLines report;
    leverRule({0.5, 7, 4, 2, 2, true, false}, report);
    const std::string indent(7, ' ');
    const std::vector<std::string> expected = {
        "",
        "",
        indent + "————杠杆原理法计算支点处的横向分布系数————",
        "",
        indent + "原始数据:",
        "",
        indent + "人行道宽度(m)RR＝ .5",
        indent + "行车道宽度(m)BB= 7",
        indent + "梁间距(m)AA= 4",
        indent + "梁片(片)N= 2",
        indent + "车道数C0= 2",
        "",
        indent + "y表示梁轴线至桥面中线的距离(m)，左侧为负；",
        indent + "m0r表示人群荷载、m0q表示汽车荷载的支点横向分布系数，j表示控制m0q的并列车辆数",
        indent + "梁号  y              m0r            m0q            j",
        // 5.75/4 = 1.4375 on both beams; no vehicle load, no vehicles.
        indent + " 1    -2              1.4375         0              0",
        indent + " 2     2              1.4375         0              0",
        "",
        indent + "m0r的最大值= 1.4375",
        indent + "m0q的最大值= 0",
        // Each beam's line is negative over the far sidewalk: (2 − 3.75)/4.
        "",
        indent + "影响线竖标为负的荷载位置：",
        indent + "1号梁  人群  右侧人行道中心y= 3.75处竖标η=-.4375<0，未布置人群",
        indent + "2号梁  人群  左侧人行道中心y=-3.75处竖标η=-.4375<0，未布置人群",
    };
    EXPECT_EQ(report.lines, expected);
}

// Beams at −2.5, 0, 2.5 under a 9 m carriageway with 0.75 m sidewalks: the
// cantilevers reach 2 m into the carriageway. Beam 2 reads 1 − |x|/2.5 between
// its neighbours and goes negative beyond them: −0.95 at the sidewalk centres
// ±4.875, so it takes no crowd. Two vehicles on it tie at ½·1.52 = 0.76 over a
// range of positions; the first from the left has its wheels at −3.1 (−0.24),
// −1.3 (0.48), 0 (1) and 1.8 (0.28), the negative wheel counted with its sign.
TEST(LeverRule, ReportsLoadsOnNegativeOrdinates)
{
    common::ReportLines report;
    const LeverRuleResult r = leverRule({0.75, 9, 2.5, 3, 2, true, true}, report);
    const LeverBeam& b2 = r.beams.at(1);
    EXPECT_EQ(b2.m0r, 0);
    ASSERT_EQ(b2.unloaded.size(), 2u);
    EXPECT_NEAR(b2.unloaded[0].x, -4.875, kTight);
    EXPECT_NEAR(b2.unloaded[0].ordinate, 1 - 4.875 / 2.5, kTight);
    EXPECT_NEAR(b2.unloaded[1].x, 4.875, kTight);
    EXPECT_TRUE(b2.crowdAt.empty());
    EXPECT_NEAR(b2.m0q, (-0.24 + 0.48 + 1 + 0.28) / 2, kTight);
    ASSERT_EQ(b2.governing.under.size(), 4u);
    EXPECT_NEAR(b2.governing.under[0], 1 - 3.1 / 2.5, kTight);
    EXPECT_NEAR(b2.governing.wheels[0], -3.1, kTight);
    // Beam 1 loads its own sidewalk (1 + 2.375/2.5) and reads 0 over the far one:
    // neither counts as a negative ordinate.
    const LeverBeam& b1 = r.beams.at(0);
    EXPECT_TRUE(b1.unloaded.empty());
    EXPECT_EQ(b1.crowdAt, (std::vector<double>{-4.875}));
    EXPECT_NEAR(b1.m0r, 1 + 2.375 / 2.5, kTight);

    const std::string indent(7, ' ');
    const std::vector<std::string> tail(report.lines.end() - 5, report.lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "",
                        indent + "影响线竖标为负的荷载位置：",
                        indent + "2号梁  人群  左侧人行道中心y=-4.875处竖标η=-.95<0，未布置人群",
                        indent + "2号梁  人群  右侧人行道中心y= 4.875处竖标η=-.95<0，未布置人群",
                        indent + "2号梁  汽车  车轮y=-3.1处竖标η=-.24<0，按负值计入m0q",
                    }));
}

struct Rejected {
    const char* name;
    LeverRuleInput in;
    const char* text;
    const char* title;
    const char* field;  // the field to blame, "" for none
};

void PrintTo(const Rejected& c, std::ostream* os) { *os << c.name; }

class LeverInputChecks : public testing::TestWithParam<Rejected> {};

TEST_P(LeverInputChecks, RejectBeforeWriting)
{
    const Rejected& c = GetParam();
    common::ReportLines report;
    try {
        leverRule(c.in, report);
        FAIL() << "accepted";
    } catch (const InputRejected& e) {
        EXPECT_EQ(e.text(), c.text);
        EXPECT_EQ(e.title(), c.title);
        const auto* blamed = dynamic_cast<const common::FieldRejected*>(&e);
        EXPECT_EQ(blamed ? blamed->field() : std::string(), c.field);
    }
    EXPECT_TRUE(report.lines.empty());
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr const char* kRR = "人行道宽度RR应满足0≤RR≤5m！";
constexpr const char* kBB = "行车道宽度BB应满足2.8m≤BB≤40m！";
constexpr const char* kAA = "梁间距AA应满足0＜AA≤10m！";
constexpr const char* kN = "梁片数N应为2～50之间的整数！";
constexpr const char* kC0 = "车道数C0应为1～4之间的整数！";
constexpr const char* kT = "输入出错";

INSTANTIATE_TEST_SUITE_P(
    BadInput, LeverInputChecks,
    testing::Values(
        Rejected{"NoLoad", {0.75, 7, 1.6, 5, 2, false, false}, "请选择需要计算横向分布系数的荷载！", "请选择", "chkrq"},
        Rejected{"OneBeam", {0.75, 7, 1.6, 1, 2, true, true}, kN, kT, "txtn"},
        Rejected{"FiftyOneBeams", {0.75, 7, 1.6, 51, 2, true, true}, kN, kT, "txtn"},
        Rejected{"BeamsNotWhole", {0.75, 7, 1.6, 4.5, 2, true, true}, kN, kT, "txtn"},
        Rejected{"NoLane", {0.75, 7, 1.6, 5, 0, true, true}, kC0, kT, "txtc0"},
        Rejected{"FiveLanes", {0.75, 7, 1.6, 5, 5, true, true}, kC0, kT, "txtc0"},
        Rejected{"LanesNotWhole", {0.75, 7, 1.6, 5, 1.5, true, true}, kC0, kT, "txtc0"},
        Rejected{"ZeroSpacing", {0.75, 7, 0, 5, 2, true, true}, kAA, kT, "txtaa"},
        Rejected{"NegativeSpacing", {0.75, 7, -1.6, 5, 2, true, true}, kAA, kT, "txtaa"},
        Rejected{"SpacingOverTenMetres", {0.75, 30, 10.01, 2, 2, true, true}, kAA, kT, "txtaa"},
        Rejected{"CarriagewayTooNarrow", {0.75, 2.79, 1.6, 5, 2, true, true}, kBB, kT, "txtbb"},
        Rejected{"CarriagewayOverForty", {0.75, 40.01, 1.6, 5, 2, true, true}, kBB, kT, "txtbb"},
        Rejected{"NegativeSidewalk", {-0.1, 7, 1.6, 5, 2, true, true}, kRR, kT, "txtrr"},
        Rejected{"SidewalkOverFive", {5.01, 7, 1.6, 5, 2, true, true}, kRR, kT, "txtrr"},
        Rejected{"InfiniteWidth", {0.75, kInf, 1.6, 5, 2, true, true}, kBB, kT, "txtbb"},
        Rejected{"NaNSpacing", {0.75, 7, kNaN, 5, 2, true, true}, kAA, kT, "txtaa"},
        // Beams at ±4.55 beyond the deck edges ±4.5 (7/2 + 1).
        Rejected{"BeamOffTheDeck", {1, 7, 1.3, 8, 2, true, true}, "各梁轴线应在桥面以内：(N－1)·AA/2≤BB/2+RR！", kT,
                 "txtaa"},
        // Three beams 0.1 m apart under 11.9 m: cantilevers of 5.85 m.
        Rejected{"CantileverOverTwoSpacings", {0, 11.9, 0.1, 3, 2, true, true},
                 "边梁外的悬臂长度BB/2+RR－(N－1)·AA/2应不大于2·AA！", kT, "txtaa"},
        // Beams at −0.5, 0, 0.5, the deck edges ±1.5 (cantilevers of exactly
        // 2·AA): the only vehicle, wheels at ±0.9, reads 1 − 0.9/0.5 = −0.8
        // twice on beam 2, so m0q = −0.8.
        Rejected{"NegativeGoverningCoefficient", {0.1, 2.8, 0.5, 3, 1, true, true},
                 "支点横向分布系数m0r、m0q不能为负：梁间距AA相对行车道宽度BB过小！", kT, "txtaa"}),
    [](const testing::TestParamInfo<Rejected>& info) { return std::string(info.param.name); });

// The edges of the ranges are allowed: 5 m sidewalks, a 40 m carriageway,
// beams 10 m apart, a beam centre on the deck edge and a cantilever of 2·AA.
TEST(LeverRule, AcceptsTheEdgesOfItsRanges)
{
    common::ReportLines report;
    // Beams at ±5 on the edges of a 10 m deck (8 m + two 1 m sidewalks).
    EXPECT_NO_THROW(leverRule({1, 8, 10, 2, 2, true, true}, report));
    // Beams at ±5 under 40 m + 2 × 5 m: cantilevers of 20 m = 2·AA.
    EXPECT_NO_THROW(leverRule({5, 40, 10, 2, 4, true, true}, report));
}

// The window's list: leading zeros, a blank where a minus would stand, the
// report's columns.
TEST(LeverRule, ListRowsCarryLeadingZeros)
{
    common::ReportLines report;
    const LeverRuleResult r = leverRule({0.75, 9, 2.2, 5, 2, true, true}, report);
    // Beam 1 at −4.4: m0r = 1 + 0.475/2.2, m0q = (1 − 0.4/2.2)/2; beam 3 at 0 without crowd.
    const auto blanks = [](std::size_t n) { return std::string(n, ' '); };
    EXPECT_EQ(leverListRow(r.beams[0]), " 1" + blanks(4) + "-4.4" + blanks(11) + " 1.21591" + blanks(7) + " 0.40909");
    EXPECT_EQ(leverListRow(r.beams[2]), " 3" + blanks(4) + " 0" + blanks(13) + " 0" + blanks(13) + " 0.79545");
}

// A carriageway of exactly 2.8 m takes one vehicle with its wheels at ±0.9.
TEST(LeverRule, NarrowestCarriagewayTakesOneVehicle)
{
    common::ReportLines report;
    const LeverRuleResult r = leverRule({0, 2.8, 2, 2, 4, false, true}, report);
    // Beams at ±1: beam 1 reads (1 − x)/2, so (0.1 + 1.9)/2 ÷ 2.
    EXPECT_NEAR(r.beams[0].m0q, (0.1 + 1.9) / 2 / 2, kTight);
    EXPECT_EQ(r.beams[0].governing.vehicles, 1);
}

}  // namespace

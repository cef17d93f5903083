#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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
        // Beams at −6, −3, 0, 3, 6 with the sidewalk centres at ±4 between
        // beams 1 and 2: beam 2 reads 1 − 1/3 there.
        Case{"CrowdOnInteriorBeam", {1, 7, 3, 5, 1, true, false}, 2, 1 - 1.0 / 3, 0, 0},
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
        // Two beams 100 m apart, BB = 20: the line (50 − x)/100 is nearly level,
        // so four vehicles governs with 0.67: wheels from −9.5 summing to −31.6.
        Case{"FourVehiclesReduced", {0, 20, 100, 2, 4, false, true}, 1, 0, 0.67 * (400 + 31.6) / 100 / 2, 4},
        // Lanes 3 on the same deck: three vehicles with 0.78, wheels summing to −33.
        Case{"ThreeVehiclesReduced", {0, 20, 100, 2, 3, false, true}, 1, 0, 0.78 * (300 + 33) / 100 / 2, 3},
        // No sidewalk, no crowd even over the cantilever.
        Case{"NoSidewalk", {0, 8, 2, 4, 1, true, true}, 1, 0, (1.25 + 0.35) / 2, 1}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The maximum at the corners equals a fine scan of every position of the group
// (rounded to the scan step) and is never beaten by it.
TEST(LeverRule, CornersGiveTheMaximumOfAFineScan)
{
    const LeverRuleInput decks[] = {
        {0, 9, 2.2, 5, 2, false, true},   {0, 11.3, 1.37, 9, 3, false, true}, {0, 15, 1.6, 10, 4, false, true},
        {0, 8, 2, 4, 2, false, true},     {0, 7.1, 0.9, 7, 2, false, true},   {0, 3.3, 3.5, 2, 1, false, true},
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
    };
    EXPECT_EQ(report.lines, expected);
}

struct Rejected {
    const char* name;
    LeverRuleInput in;
    const char* text;
    const char* title;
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
    }
    EXPECT_TRUE(report.lines.empty());
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    BadInput, LeverInputChecks,
    testing::Values(
        Rejected{"NoLoad", {0.75, 7, 1.6, 5, 2, false, false}, "请选择需要计算横向分布系数的荷载！", "请选择"},
        Rejected{"OneBeam", {0.75, 7, 1.6, 1, 2, true, true}, "梁片数N应为2～50之间的整数！", "输入出错"},
        Rejected{"FiftyOneBeams", {0.75, 7, 1.6, 51, 2, true, true}, "梁片数N应为2～50之间的整数！", "输入出错"},
        Rejected{"BeamsNotWhole", {0.75, 7, 1.6, 4.5, 2, true, true}, "梁片数N应为2～50之间的整数！", "输入出错"},
        Rejected{"NoLane", {0.75, 7, 1.6, 5, 0, true, true}, "车道数C0应为1～4之间的整数！", "输入出错"},
        Rejected{"FiveLanes", {0.75, 7, 1.6, 5, 5, true, true}, "车道数C0应为1～4之间的整数！", "输入出错"},
        Rejected{"LanesNotWhole", {0.75, 7, 1.6, 5, 1.5, true, true}, "车道数C0应为1～4之间的整数！", "输入出错"},
        Rejected{"ZeroSpacing", {0.75, 7, 0, 5, 2, true, true}, "梁间距AA应大于零！", "输入出错"},
        Rejected{"NegativeSpacing", {0.75, 7, -1.6, 5, 2, true, true}, "梁间距AA应大于零！", "输入出错"},
        Rejected{"CarriagewayTooNarrow", {0.75, 2.79, 1.6, 5, 2, true, true}, "行车道宽度BB不能小于2.8m！",
                 "输入出错"},
        Rejected{"NegativeSidewalk", {-0.1, 7, 1.6, 5, 2, true, true}, "人行道宽度RR不能小于零！", "输入出错"},
        Rejected{"InfiniteWidth", {0.75, kInf, 1.6, 5, 2, true, true}, "输入的数据不是有效的数值，请重新输入！",
                 "输入出错"},
        Rejected{"NaNSpacing", {0.75, 7, kNaN, 5, 2, true, true}, "输入的数据不是有效的数值，请重新输入！",
                 "输入出错"}),
    [](const testing::TestParamInfo<Rejected>& info) { return std::string(info.param.name); });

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

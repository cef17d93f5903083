/*
 * Checks the vehicle-load helpers against worked numbers: the impact coefficient at and between
 * its 5 m and 45 m bounds, the span check, four-decimal half-up rounding and three-decimal cutting
 * with their overflow failures, and the exact lines both report writers append.
 */
#include <gtest/gtest.h>

#include "numbertext.h"
#include "runfailure.h"
#include "vehicleloads.h"

using namespace loads;

// Between the bounds the value is 1 + 0.0075·(45 − L), so 20 m gives 1 + 0.0075·25 = 1.1875 and 44
// m gives 1.0075, while 5 m and below stay 1.3 and 45 m and above stay 1.
TEST(VehicleLoads, ImpactCoefficient)
{
    EXPECT_DOUBLE_EQ(impactCoefficient(-1), 1.3);
    EXPECT_DOUBLE_EQ(impactCoefficient(5), 1.3);
    EXPECT_DOUBLE_EQ(impactCoefficient(20), 1.1875);
    EXPECT_DOUBLE_EQ(impactCoefficient(44), 1.0075);
    EXPECT_DOUBLE_EQ(impactCoefficient(45), 1);
    EXPECT_DOUBLE_EQ(impactCoefficient(1e300), 1);
}

TEST(VehicleLoads, NegativeSpanFails)
{
    EXPECT_THROW(requireSpan(-0.001), common::RunFailure);
    EXPECT_NO_THROW(requireSpan(0));
    EXPECT_NO_THROW(requireSpan(20));
}

TEST(VehicleLoads, OneLaneValuesAreTakenToFourDecimalsHalfUp)
{
    EXPECT_DOUBLE_EQ(fourDecimals(440 - 2968 / 17.69), 272.2216);  // 272.22159...
    EXPECT_DOUBLE_EQ(fourDecimals(1.23455), 1.2346);
    EXPECT_DOUBLE_EQ(fourDecimals(-1.23455), -1.2345);  // Int(x + 0.5): halves go up
    // 1e306·10000 leaves the double range, so the run fails with RunFailure.
    EXPECT_THROW(fourDecimals(1e306), common::RunFailure);
}

TEST(VehicleLoads, SeveralLanesCutToThreeDecimals)
{
    // 汽车-20级 and 挂车-100 at 20 m, mq = .5, mg = .4: the impact coefficient
    // goes with the design load only.
    const SeveralLanes s = severalLanes(1296, 3700, 0.5, 0.4, 1.1875);
    // 1296·0.5·1.1875 = 769.5, while the check value is 3700·0.4 = 1480.
    EXPECT_DOUBLE_EQ(s.design, 1296 * 0.5 * 1.1875);
    EXPECT_DOUBLE_EQ(s.check, 1480);
    // Cut down, not rounded: 199.4896 gives 199.489, −1.0001 gives −1.001.
    EXPECT_DOUBLE_EQ(severalLanes(199.4896, 0, 1, 0, 1).design, 199.489);
    // −1.0001·1000 = −1000.1 goes down to −1001, so cutting moves negative values away from zero.
    EXPECT_DOUBLE_EQ(severalLanes(0, -1.0001, 0, 1, 1).check, -1.001);
    // 1e300·1e300 overflows to infinity, which fails the run.
    EXPECT_THROW(severalLanes(1e300, 0, 1e300, 0, 1), common::RunFailure);
}

TEST(VehicleLoads, ReportOfARun)
{
    common::ReportLines sink;
    writeOneLaneReport(sink, {"汽车-20级", "挂车-100", "20", {" 1296", " 1002", " 291.6"},
                              {" 3700", " 2950", " 840"}, " 1.1875"});
    // Eleven lines before the effects, six for each of the two effect blocks, then the impact line
    // and a closing blank make 25.
    ASSERT_EQ(sink.lines.size(), 25u);
    const std::string seven(7, ' ');
    EXPECT_EQ(sink.lines[0], "");
    EXPECT_EQ(sink.lines[1], seven + "～～～～～～弯矩及剪力计算～～～～～～");
    EXPECT_EQ(sink.lines[5], seven + "计算荷载＝汽车-20级");
    EXPECT_EQ(sink.lines[7], seven + "计算跨径(m)＝20");
    EXPECT_EQ(sink.lines[11], seven + "－－－－－－计算荷载－－－－－－");
    EXPECT_EQ(sink.lines[15], seven + "支点剪力(KN)＝ 291.6");
    EXPECT_EQ(sink.lines[17], seven + "－－－－－－验算荷载－－－－－－");
    EXPECT_EQ(sink.lines[19], seven + "跨中弯矩(KN.m)＝ 3700");
    EXPECT_EQ(sink.lines[23], seven + "冲击系数＝ 1.1875");
    EXPECT_EQ(sink.lines[24], "");

    // The several-lane block's spacer lines hold the seven-space indent rather than an empty
    // string, unlike the blank lines of the one-lane report.
    sink.lines.clear();
    writeSeveralLaneReport(sink, {" .5", " .4", " 769.5", " 1480"});
    const std::vector<std::string> expected = {
        seven + "－－－－－－多车道时折减后的弯矩及剪力－－－－－－",
        seven,
        seven + "计算荷载分布系数mq＝ .5",
        seven + "验算荷载分布系数mg＝ .4",
        seven + "计算荷载(KN.m)＝ 769.5",
        seven + "验算荷载(KN.m)＝ 1480",
        seven,
    };
    EXPECT_EQ(sink.lines, expected);
}

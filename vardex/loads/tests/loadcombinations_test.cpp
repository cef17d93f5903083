#include <gtest/gtest.h>

#include <cmath>

#include "loadcombinations.h"
#include "runfailure.h"

using namespace loads;

namespace {

Combinations combine(double SG, double SQ, double SGC, double ST = 0)
{
    return combinations({SG, SQ, SGC, ST});
}

}  // namespace

TEST(LoadCombinations, WorkedExample)
{
    // SG 100, SQ 50 with SR 10, SGC 80: vehicle share 60/160 = 37.5 % in I and
    // II raises both by 3 %; trailer share 80/180 = 44.4 % raises nothing.
    const CombinedEffects e = combinedEffects({100, 50, 80, 10, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(e.SQ, 60);
    const Combinations c = combinations(e);
    EXPECT_DOUBLE_EQ(c.C1, 210.12);  // (1.2·100 + 1.4·60)·1.03
    EXPECT_DOUBLE_EQ(c.C2, 193.64);  // (1.1·100 + 1.3·60)·1.03
    EXPECT_DOUBLE_EQ(c.C3, 208);     // 1.2·100 + 1.1·80
    EXPECT_DOUBLE_EQ(c.CD, 210.12);
}

TEST(LoadCombinations, OtherEffectsAddUpIntoCombinationII)
{
    const CombinedEffects e = combinedEffects({100, 0, 0, 0, 1, 2, 3, 4});
    EXPECT_DOUBLE_EQ(e.ST, 10);
    const Combinations c = combinations(e);
    EXPECT_DOUBLE_EQ(c.C2, 1.1 * 100 + 1.3 * 10);  // no live load: no raising
    EXPECT_DOUBLE_EQ(c.CD, 123);
}

TEST(LoadCombinations, DeadLoadFactorFollowsTheSignOfTheLiveLoad)
{
    // SG −100, SQ 50: the live load relieves, so 0.9 in I and 0.8 in II; its
    // share 50/−50 = −100 % raises nothing.
    const Combinations c = combine(-100, 50, 0);
    EXPECT_DOUBLE_EQ(c.C1, -90 + 70);
    EXPECT_DOUBLE_EQ(c.C2, -80 + 65);
    EXPECT_DOUBLE_EQ(c.C3, -120);  // no trailer: 1.2·SG
    EXPECT_DOUBLE_EQ(c.CD, -120);
    EXPECT_DOUBLE_EQ(combine(-100, 0, 50).C3, -90 + 55 * 1.0);  // share −100 %
}

TEST(LoadCombinations, RaisingFactorsAtTheirThresholds)
{
    struct Case {
        double SG, SQ;
        double raising;
    } vehicle[] = {
        {100, 1, 1.05},     // 0.99 %
        {67, 33, 1.03},     // 33 % exactly
        {50, 50, 1},        // 50 % exactly
        {100, 100e-9, 1.05},
        {0, 10, 1},         // all live load
    };
    for (const Case& v : vehicle) {
        const Combinations c = combine(v.SG, v.SQ, 0);
        EXPECT_NEAR(c.C1, (1.2 * v.SG + 1.4 * v.SQ) * v.raising, 2e-3) << v.SG << " " << v.SQ;
        EXPECT_NEAR(c.C2, (1.1 * v.SG + 1.3 * v.SQ) * v.raising, 2e-3) << v.SG << " " << v.SQ;
    }
    struct TrailerCase {
        double SG, SGC;
        double raising;
    } trailer[] = {
        {55, 45, 1},     // 45 % exactly
        {40, 60, 1.02},  // 60 % exactly
        {39, 61, 1.03},
        {0, 10, 1.03},   // 100 %
        {-10, 20, 1},    // 200 %
    };
    for (const TrailerCase& t : trailer) {
        const double factor = t.SG * t.SGC >= 0 ? 1.2 : 0.9;
        EXPECT_NEAR(combine(t.SG, 0, t.SGC).C3, (factor * t.SG + 1.1 * t.SGC) * t.raising, 1e-3)
            << t.SG << " " << t.SGC;
    }
}

TEST(LoadCombinations, ValuesAreCutNotRounded)
{
    // 1.2·10.288 = 12.3456 is written as 12.345.
    EXPECT_DOUBLE_EQ(combine(10.288, 0, 0).C1, 12.345);
    EXPECT_DOUBLE_EQ(combine(-10.288, 0, 0).C1, -12.346);  // down, towards minus infinity
}

TEST(LoadCombinations, GoverningValueIsTheLargestMagnitudeEarlierOnATie)
{
    // SG = 0 leaves C1 = 1.4·SQ and C2 = 1.3·(SQ + ST) unraised (a share of
    // 100 %): −6.99958 and 7.00063, cut to −7 and 7.
    const Combinations tie = combine(0, -4.9997, 0, 10.3848);
    EXPECT_DOUBLE_EQ(tie.C1, -7);
    EXPECT_DOUBLE_EQ(tie.C2, 7);
    EXPECT_DOUBLE_EQ(tie.CD, -7);
    EXPECT_DOUBLE_EQ(combine(0, 10, 20).CD, 22.66);  // C3, raised by 3 % (a share of 100 %), over C1
    EXPECT_DOUBLE_EQ(combine(0, 10, 0, 10).CD, 26);      // C2 over C1
    EXPECT_DOUBLE_EQ(combine(0, 0, 0).CD, 0);
}

TEST(LoadCombinations, ZeroDenominatorOfAShareFails)
{
    EXPECT_THROW(combine(-10, 10, 0, 5), common::RunFailure);  // SG + SQ = 0
    EXPECT_THROW(combine(-5, 10, 0, -5), common::RunFailure);  // SQ + SG + ST = 0
    EXPECT_THROW(combine(-10, 0, 10), common::RunFailure);     // SG + SGC = 0
    EXPECT_THROW(combine(1e308, 1e308, 0), common::RunFailure);
}

TEST(LoadCombinations, Report)
{
    common::ReportLines sink;
    const CombinationInput in{100, 50, 80, 10, 0, 0, 0, 0};
    writeInputReport(sink, in);
    const CombinedEffects e = combinedEffects(in);
    writeEffectReport(sink, e);
    writeCombinationReport(sink, combinations(e));
    const std::string s(7, ' ');
    const std::string sixteen(16, ' ');
    const std::vector<std::string> expected = {
        "",
        s + "～～～～～～～～荷载组合计算～～～～～～～",
        "",
        s + "－－－－－－－－输入数据－－－－－－－－",
        "",
        s + "结构自重＝ 100",
        s + "汽车荷载＝ 50",
        s + "挂车荷载＝ 80",
        s + "人群荷载＝ 10",
        s + "温度效应＝ 0",
        s + "混凝土效应＝ 0",
        s + "基础变位＝ 0",
        s + "另外效应＝ 0",
        "",
        s + "－－－－－－－－输出结果－－－－－－－－",
        "",
        s + sixteen + "计算结果1" + sixteen,
        "",
        s + "结构自重效应＝ 100",
        s + "汽车加人群荷载效应＝ 60",
        s + "挂车荷载效应＝ 80",
        s + "其他荷载效应＝ 0",
        "",
        s + sixteen + "计算结果2" + sixteen,
        "",
        s + "荷载组合Ⅰ＝ 210.12",
        s + "荷载组合Ⅱ＝ 193.64",
        s + "荷载组合Ⅲ＝ 208",
        "",
        s + "控制设计值＝ 210.12",
        "",
    };
    EXPECT_EQ(sink.lines, expected);
}

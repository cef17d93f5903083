// Girder effects to JTG D60-2015 beside the 1989 tables. Expected values are
// published lane loads or hand calculation written out as formulas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "currentcodeeffects.h"
#include "runfailure.h"

using namespace loads;
using testing::Contains;

TEST(CurrentCodeEffects, ConcentratedLaneLoadFollowsTheSpan)
{
    // 公路-Ⅰ级 Pk at the published spans, and beyond both ends of the straight line.
    const struct {
        double L0;
        double Pk;
    } cases[] = {{3, 270}, {5, 270}, {15.6, 291.2}, {19.5, 299}, {24.3, 308.6}, {50, 360}, {80, 360}};
    for (const auto& c : cases) {
        const LaneLoad one = laneLoad(LaneLoadClass::HighwayI, c.L0);
        EXPECT_NEAR(one.Pk, c.Pk, 1e-9) << c.L0;
        EXPECT_NEAR(one.PkShear, 1.2 * c.Pk, 1e-9) << c.L0;
        EXPECT_EQ(one.qk, 10.5);
        const LaneLoad two = laneLoad(LaneLoadClass::HighwayII, c.L0);
        EXPECT_NEAR(two.Pk, 0.75 * c.Pk, 1e-9) << c.L0;
        EXPECT_NEAR(two.PkShear, 0.75 * 1.2 * c.Pk, 1e-9) << c.L0;
        EXPECT_EQ(two.qk, 0.75 * 10.5);
    }
    // JTG D60-2004: 180 kN up to 5 m, 4·L0 + 160 between, 360 kN from 50 m.
    const struct {
        double L0;
        double Pk;
    } cases2004[] = {{3, 180}, {5, 180}, {19.5, 238}, {50, 360}, {80, 360}};
    for (const auto& c : cases2004) {
        const LaneLoad one = laneLoad(LaneLoadClass::HighwayI, c.L0, Edition::D60_2004);
        EXPECT_NEAR(one.Pk, c.Pk, 1e-9) << c.L0;
        EXPECT_NEAR(one.PkShear, 1.2 * c.Pk, 1e-9) << c.L0;
        EXPECT_EQ(one.qk, 10.5);
        EXPECT_NEAR(laneLoad(LaneLoadClass::HighwayII, c.L0, Edition::D60_2004).Pk, 0.75 * c.Pk, 1e-9) << c.L0;
    }
    EXPECT_EQ(edition("JTG D60-2004"), Edition::D60_2004);
    EXPECT_EQ(edition("JTG D60-2015"), Edition::D60_2015);
    EXPECT_EQ(edition("D60-2004"), std::nullopt);
    EXPECT_EQ(laneLoadClass("公路-Ⅰ级"), LaneLoadClass::HighwayI);
    EXPECT_EQ(laneLoadClass("公路-Ⅱ级"), LaneLoadClass::HighwayII);
    EXPECT_EQ(laneLoadClass("公路-I级"), std::nullopt);  // a Latin I is not the class
}

TEST(CurrentCodeEffects, ImpactFactorBranchesAndTheirEdges)
{
    const auto middle = [](double f) { return 0.1767 * std::log(f) - 0.0157; };
    const struct {
        double f;
        double mu;
    } cases[] = {{0.3, 0.05},      {1.4999, 0.05},    {1.5, middle(1.5)}, {3.8068, middle(3.8068)},
                 {14, middle(14)}, {14.0001, 0.45},   {60, 0.45}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(impactFactor(c.f), c.mu) << c.f;
    // The jumps at the edges: 0.05 to 0.05595 at 1.5 Hz, 0.45062 to 0.45 at 14 Hz.
    EXPECT_NEAR(impactFactor(1.5), 0.05595, 1e-5);
    EXPECT_NEAR(impactFactor(14), 0.45062, 1e-5);
}

TEST(CurrentCodeEffects, FundamentalFrequencyOfTheGirder)
{
    // 25 m, E = 3.45e4 MPa, Ic = .1532 m⁴, G = 22.6 kN/m: m = 22600/9.81 kg/m,
    // f = π/(2·625)·√(3.45e10·.1532/m) = 3.80679 Hz.
    const double m = 22.6 * 1000 / 9.81;
    EXPECT_NEAR(fundamentalFrequency(25, 3.45e4, 0.1532, 22.6), 3.1415926 / 1250 * std::sqrt(3.45e10 * 0.1532 / m),
                1e-12);
    EXPECT_NEAR(fundamentalFrequency(25, 3.45e4, 0.1532, 22.6), 3.80679, 1e-5);
    EXPECT_THROW(fundamentalFrequency(1e-200, 3.45e4, 0.1532, 22.6), common::RunFailure);
}

TEST(CurrentCodeEffects, CrowdLoadFollowsTheSpan)
{
    const struct {
        double L0;
        double qr;
    } cases[] = {{20, 3.0}, {50, 3.0}, {50.5, 3.25 - 0.005 * 50.5}, {100, 2.75}, {150, 2.5}, {300, 2.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(crowdLoad(c.L0), c.qr) << c.L0;
}

TEST(CurrentCodeEffects, SupportShearTakesTheChangeOfTheCoefficient)
{
    // 20 m, qk = 10.5, Pk = 300 (1.2Pk = 360), mc = .5, m0 = .8 over a = 5 m:
    // .5·10.5·20/2 = 52.5; 5/2·.3·10.5·(1 − 5/60) = 7.21875; 360·.8 = 288.
    const GirderEffects e = distributedEffects(20, 10.5, 300, 360, 0.5, 0.8, 5);
    EXPECT_NEAR(e.V0, 52.5 + 7.21875 + 288, 1e-9);
    // Mid-span and quarter-span moments and the mid-span shear take mc only.
    EXPECT_NEAR(e.M2, 0.5 * (10.5 * 400 / 8 + 300 * 20 / 4.0), 1e-9);
    EXPECT_NEAR(e.M4, 0.5 * (10.5 * 3 * 400 / 32 + 300 * 3 * 20 / 16.0), 1e-9);
    EXPECT_NEAR(e.V2, 0.5 * (10.5 * 20 / 8 + 360 * 0.5), 1e-9);
    // a = 0: the coefficient jumps at the support; m0 below mc lowers the
    // shear: 5/2·(−.2)·10.5·(1 − 5/60) = −4.8125, 360·.3 = 108.
    EXPECT_NEAR(distributedEffects(20, 10.5, 300, 360, 0.5, 0.8, 0).V0, 52.5 + 288, 1e-9);
    EXPECT_NEAR(distributedEffects(20, 10.5, 300, 360, 0.5, 0.3, 5).V0, 52.5 - 4.8125 + 108, 1e-9);
}

namespace {

// A T girder of 25 m worked by hand (python, decimal rounding).
GirderInput girder25()
{
    GirderInput in{};
    in.L0 = 25;
    in.load = LaneLoadClass::HighwayI;
    in.xi = 1;
    in.mc = 0.5234;
    in.m0 = 0.4381;
    in.a = 6.25;
    in.byFrequency = true;
    in.E = 3.45e4;
    in.Ic = 0.1532;
    in.G = 22.6;
    in.mr = 0.6217;
    in.mr0 = 1.2143;
    in.b = 0.75;
    in.g = 24.8;
    in.oldLoad = LoadClass::Vehicle20;
    return in;
}

}  // namespace

TEST(CurrentCodeEffects, OneGirderEndToEnd)
{
    const GirderResult r = girderEffects(girder25());
    EXPECT_EQ(r.lane.Pk, 310);
    EXPECT_EQ(r.lane.PkShear, 372);
    EXPECT_EQ(r.lane.qk, 10.5);
    ASSERT_TRUE(r.f);
    EXPECT_DOUBLE_EQ(*r.f, 3.8068);
    EXPECT_DOUBLE_EQ(r.mu, 0.2205);  // .1767·ln 3.8068 − .0157 = .220511
    EXPECT_EQ(r.qr, 3);
    EXPECT_EQ(r.pr, 2.25);
    // mc·(10.5·625/8 + 310·25/4) = .5234·2757.8125 = 1443.43906;
    // mc·(10.5·3·625/32 + 310·75/16) = 1082.57930; V(L/2) = mc·(32.8125 + 186) = 114.52646;
    // V(0) = .5234·131.25 + 3.125·(−.0853)·10.5·(1 − 6.25/75) + 372·.4381 = 229.10379.
    EXPECT_DOUBLE_EQ(r.vehicle.M2, 1443.4391);
    EXPECT_DOUBLE_EQ(r.vehicle.M4, 1082.5793);
    EXPECT_DOUBLE_EQ(r.vehicle.V0, 229.1038);
    EXPECT_DOUBLE_EQ(r.vehicle.V2, 114.5265);
    // Times 1.2205.
    EXPECT_DOUBLE_EQ(r.vehicleWithImpact.M2, 1761.7174);
    EXPECT_DOUBLE_EQ(r.vehicleWithImpact.M4, 1321.288);
    EXPECT_DOUBLE_EQ(r.vehicleWithImpact.V0, 279.6212);
    EXPECT_DOUBLE_EQ(r.vehicleWithImpact.V2, 139.7795);
    // pr = 2.25: .6217·2.25·625/8, ·3·625/32, the support shear with mr0 = 1.2143, ·25/8.
    EXPECT_DOUBLE_EQ(r.crowd.M2, 109.2832);
    EXPECT_DOUBLE_EQ(r.crowd.M4, 81.9624);
    EXPECT_DOUBLE_EQ(r.crowd.V0, 21.3048);
    EXPECT_DOUBLE_EQ(r.crowd.V2, 4.3713);
    EXPECT_DOUBLE_EQ(r.dead.M2, 1937.5);
    EXPECT_DOUBLE_EQ(r.dead.M4, 1453.125);
    EXPECT_DOUBLE_EQ(r.dead.V0, 310);
    // 1989, 汽车-20级 at 25 m: 92.5·25 − 596 = 1716.5, 93.75·25 − 922 = 1421.75,
    // 440 − 2968/25 = 321.28; times mc and 1 + .0075·20 = 1.15, cut to three decimals.
    ASSERT_TRUE(r.old[0] && r.old[1] && r.old[2]);
    EXPECT_DOUBLE_EQ(*r.old[0], 1033.178);
    EXPECT_DOUBLE_EQ(*r.old[1], 855.765);
    EXPECT_DOUBLE_EQ(*r.old[2], 193.381);
    EXPECT_DOUBLE_EQ(*r.ratio[0], 1.7051);  // 1761.7174 / 1033.178
    EXPECT_DOUBLE_EQ(*r.ratio[1], 1.544);
    EXPECT_DOUBLE_EQ(*r.ratio[2], 1.446);

    common::ReportLines report;
    writeGirderReport(report, girder25(), r, "公路-Ⅰ级", "汽车-20级");
    const std::string indent(7, ' ');
    for (const char* line : {
             "计算跨径L0(m)＝ 25",
             "结构基频f(Hz)＝ 3.8068",
             "冲击系数μ＝ 0.2205",
             "不计冲击、计入冲击：JTG D60-2015；1989年规范计入冲击；比值＝计入冲击÷1989年规范",
             // Columns of 12 and 16 characters; the heading's Chinese prints two columns wide.
             "效应        不计冲击        计入冲击        1989年规范      比值",
             "M(L/2)       1443.4391       1761.7174       1033.178        1.7051",
             "V(L/2)       114.5265        139.7795       1989年规范无此项",
             "1/4弯矩(KN.m)＝ 81.9624",
         })
        EXPECT_THAT(report.lines, Contains(indent + line));
    EXPECT_EQ(report.lines.front(), "");
    EXPECT_EQ(report.lines.at(1), indent + "～～～～～～作用效应计算（JTG D60-2015）～～～～～～");
    EXPECT_EQ(report.lines.back(), "");
}

TEST(CurrentCodeEffects, CourseDesignTo2004WithANegativeCrowdSupportOrdinate)
{
    // A published course design: l = 15.5 m, 公路-Ⅱ级 (2004), crowd 3.0 kN/m²
    // on a 0.75 m sidewalk (2.25 kN/m), mcr = .442, m0r = −.422, a = l/4.
    GirderInput in = girder25();
    in.edition = Edition::D60_2004;
    in.L0 = 15.5;
    in.load = LaneLoadClass::HighwayII;
    in.a = 15.5 / 4;
    in.mr = 0.442;
    in.mr0 = -0.422;
    in.b = 0.75;
    const GirderResult r = girderEffects(in);
    // .442·2.25·15.5/2 + 3.875/2·(−.422 − .442)·2.25·(1 − 1/12) = 4.25475.
    EXPECT_NEAR(r.crowd.V0, 0.442 * 2.25 * 15.5 / 2 + 3.875 / 2 * (-0.864) * 2.25 * (11.0 / 12), 5e-5);
    EXPECT_NEAR(r.crowd.V0, 4.25, 0.005);  // as the design prints it
    // 公路-Ⅱ级 to 2004: .75·(4·15.5 + 160) = 166.5 kN.
    EXPECT_NEAR(r.lane.Pk, 166.5, 1e-9);

    common::ReportLines report;
    writeGirderReport(report, in, r, "公路-Ⅱ级", "汽车-20级");
    const std::string indent(7, ' ');
    EXPECT_EQ(report.lines.at(1), indent + "～～～～～～作用效应计算（JTG D60-2004）～～～～～～");
    EXPECT_THAT(report.lines, Contains(indent + "JTG D60-2004与1989年规范对照"));
    EXPECT_THAT(report.lines, Contains(indent + "人群支点分布系数mr0＝-0.422"));
}

TEST(CurrentCodeEffects, OldTablesEndAtTheirOwnSpanLimits)
{
    // 汽车-20级: mid-span moment to 84.4 m, quarter-span moment to 91.2 m,
    // support shear to 91.4 m. At 85 m only the mid-span row is beyond.
    GirderInput in = girder25();
    in.L0 = 85;
    in.a = 10;
    const GirderResult r = girderEffects(in);
    EXPECT_FALSE(r.old[0]);
    EXPECT_FALSE(r.ratio[0]);
    ASSERT_TRUE(r.old[1]);
    // 193.12·85 − 7024.5 = 9390.7, times .5234 and 1 (impact from 45 m):
    // 4915.09238, cut to three decimals.
    EXPECT_DOUBLE_EQ(*r.old[1], 4915.092);
    common::ReportLines report;
    writeGirderReport(report, in, r, "公路-Ⅰ级", "汽车-20级");
    EXPECT_THAT(report.lines, Contains(testing::AllOf(testing::StartsWith(std::string(7, ' ') + "M(L/2)      "),
                                                      testing::EndsWith("超出1989年规范表列跨径"))));

    // mc = 0 gives 1989 values of 0 and no ratio.
    in.L0 = 25;
    in.a = 0;
    in.mc = 0;
    const GirderResult zero = girderEffects(in);
    EXPECT_EQ(zero.old[0], 0.0);
    EXPECT_FALSE(zero.ratio[0]);
}

TEST(CurrentCodeEffects, TypedImpactFactorAndSecondClass)
{
    GirderInput in = girder25();
    in.byFrequency = false;
    in.E = in.Ic = in.G = 0;  // not used
    in.mu = 0.3;
    in.load = LaneLoadClass::HighwayII;
    in.xi = 0.78;
    const GirderResult r = girderEffects(in);
    EXPECT_FALSE(r.f);
    EXPECT_EQ(r.mu, 0.3);
    // .78·.5234·(7.875·625/8 + 232.5·25/4), times 1.3 with impact.
    const double M2 = 0.78 * 0.5234 * (7.875 * 625 / 8 + 232.5 * 25 / 4);
    EXPECT_NEAR(r.vehicle.M2, M2, 5e-5);
    EXPECT_NEAR(r.vehicleWithImpact.M2, 1.3 * M2, 5e-5);
}

TEST(CurrentCodeEffects, RefusedInputsNameTheFieldAndItsRange)
{
    const struct {
        const char* what;
        void (*change)(GirderInput&);
        GirderField field;
        const char* message;
    } cases[] = {
        {"span 0", [](GirderInput& in) { in.L0 = 0; }, GirderField::L0, "计算跨径L0(m)：取值范围 0 < L0 ≤ 150"},
        {"span beyond 150 m", [](GirderInput& in) { in.L0 = 150.01; }, GirderField::L0, nullptr},
        {"ξ below the 8-lane factor", [](GirderInput& in) { in.xi = 0.49; }, GirderField::xi,
         "车道折减系数ξ：取值范围 0.5 ≤ ξ ≤ 1.2"},
        {"ξ above 1 to 2004", [](GirderInput& in) { in.edition = Edition::D60_2004; in.xi = 1.2; }, GirderField::xi,
         "车道折减系数ξ：取值范围 0.5 ≤ ξ ≤ 1"},
        {"negative mc", [](GirderInput& in) { in.mc = -0.1; }, GirderField::mc, nullptr},
        {"negative mr", [](GirderInput& in) { in.mr = -0.1; }, GirderField::mr, nullptr},
        {"negative b", [](GirderInput& in) { in.b = -0.75; }, GirderField::b, nullptr},
        {"g beyond 1000", [](GirderInput& in) { in.g = 1000.5; }, GirderField::g, nullptr},
        {"negative a", [](GirderInput& in) { in.a = -1; }, GirderField::a, nullptr},
        {"a beyond L0/2", [](GirderInput& in) { in.a = 12.5001; }, GirderField::a, "过渡段长度a(m)：取值范围 0 ≤ a ≤ L0/2"},
        {"E 0", [](GirderInput& in) { in.E = 0; }, GirderField::E, nullptr},
        {"Ic 0", [](GirderInput& in) { in.Ic = 0; }, GirderField::Ic, nullptr},
        {"negative G", [](GirderInput& in) { in.G = -22.6; }, GirderField::G, nullptr},
        {"typed μ below 0", [](GirderInput& in) { in.byFrequency = false; in.mu = -0.01; }, GirderField::mu, nullptr},
        {"typed 1 + μ", [](GirderInput& in) { in.byFrequency = false; in.mu = 1.3; }, GirderField::mu,
         "冲击系数μ：取值范围 0 ≤ μ ≤ 0.45"},
    };
    for (const auto& c : cases) {
        GirderInput in = girder25();
        c.change(in);
        try {
            girderEffects(in);
            ADD_FAILURE() << c.what << " is not refused";
        } catch (const FieldRejected& refused) {
            EXPECT_EQ(refused.field(), static_cast<int>(c.field)) << c.what;
            EXPECT_EQ(refused.title(), "输入出错");
            if (c.message)
                EXPECT_EQ(refused.text(), std::string(c.message) + "，请检查输入的数据！") << c.what;
        }
    }
    // A text that is no number is refused with the same message.
    EXPECT_THROW(girderInput(GirderField::L0, "25m", Edition::D60_2015), FieldRejected);
    EXPECT_EQ(girderInput(GirderField::a, " 12.5 ", Edition::D60_2015, 25), 12.5);

    // The edges that are allowed: L0 = 150, a = L0/2, ξ = 0.5 and 1.2, every
    // other coefficient 0, negative support coefficients (the lever rule's
    // inner beams), a typed μ of 0 and 0.45 with E, Ic and G left at 0.
    GirderInput edge = girder25();
    edge.L0 = 150;
    edge.a = 75;
    edge.xi = 0.5;
    edge.mc = edge.mr = edge.b = edge.g = 0;
    edge.m0 = -0.2;
    edge.mr0 = -0.422;
    EXPECT_NO_THROW(girderEffects(edge));
    edge.xi = 1.2;
    edge.byFrequency = false;
    edge.mu = 0;
    edge.E = edge.Ic = edge.G = 0;
    EXPECT_NO_THROW(girderEffects(edge));
    edge.mu = 0.45;
    EXPECT_NO_THROW(girderEffects(edge));
}

TEST(CurrentCodeEffects, OverflowFailsTheRun)
{
    // The support coefficients have no bound but finiteness.
    GirderInput in = girder25();
    in.m0 = 1e308;
    EXPECT_THROW(girderEffects(in), common::RunFailure);
    in = girder25();
    in.mr0 = -1e308;
    EXPECT_THROW(girderEffects(in), common::RunFailure);
}

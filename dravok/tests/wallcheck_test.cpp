#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "wallcheck.h"
#include "walls.h"

using namespace dravok;
using common::RunFailure;

namespace {

constexpr double kTight = 1e-9;

WallRun check(const WallInputs& in)
{
    WallRun run;
    checkWall(in, run);
    return run;
}

// The run up to the failure and what it kept.
WallRun failedCheck(const WallInputs& in)
{
    WallRun run;
    EXPECT_THROW(checkWall(in, run), RunFailure);
    return run;
}

void expectCase(const CaseResults& c, double E, double EX, double EY, double Kc, double Ko, double sigmaMin,
                double sigmaMax)
{
    EXPECT_NEAR(*c.E, E, kTight);
    EXPECT_NEAR(*c.EX, EX, kTight);
    EXPECT_NEAR(*c.EY, EY, kTight);
    EXPECT_NEAR(*c.Kc, Kc, kTight);
    EXPECT_NEAR(*c.Ko, Ko, kTight);
    EXPECT_NEAR(c.base->sigmaMin, sigmaMin, kTight);
    EXPECT_NEAR(*c.base->sigmaMax, sigmaMax, kTight);
}

}  // namespace

// Worked by hand: W = 23·(0.9 + 9.6 + 4.5 + 3.2 + 1.6) = 455.4 kN/m,
// ΣMw = 844.253 kNm/m; both resultants within the middle third.
TEST(WallCheck, SlopedFillWallPasses)
{
    const WallInputs in = testwalls::slopedFillWall();
    const WallWeight w = wallWeight(in, wallSection(in));
    EXPECT_NEAR(w.W, 23 * (6 * 0.05 * 6 / 2 + 6 * 1.6 + 0.25 * 36 / 2 + 4 * 0.8 + 4 * 0.8 / 2), kTight);
    EXPECT_NEAR(w.Mw, 844.2533333333333, kTight);

    const WallRun run = check(in);
    expectCase(run.vehicle, 284.0405934810428, 242.09049073326716, 148.56396952689735, 2.6891774730035967,
               2.9127559977415047, 31.059368112210066, 270.92261665123874);
    expectCase(run.trailer, 310.90009500593425, 264.98309853034914, 162.6125043407001, 2.373059440765577,
               2.835019858126199, 31.42714267521178, 277.57910949513837);
    EXPECT_NEAR(*run.Kc, 2.373059440765577, kTight);
    EXPECT_NEAR(*run.Ko, 2.835019858126199, kTight);
    EXPECT_EQ(*run.verdict, "OK");
    // The inputs as read, the angles in radians, the trailer's shoulder.
    EXPECT_EQ(run.inputs->BB, 12);
    EXPECT_NEAR(*run.phi, 35 * 3.1415926 / 180, 1e-15);
    EXPECT_EQ(*run.D1, 1.0);
}

// A narrower top and a worse friction coefficient: the resultant leaves the
// middle third, the heel lifts (σmin = 0) and σmax exceeds σo = 300.
TEST(WallCheck, BearingCapacityExceeded)
{
    WallInputs in = testwalls::slopedFillWall();
    in.B1 = 1.0, in.FF = 0.4, in.sigma0 = 300;
    const WallRun run = check(in);
    EXPECT_EQ(run.trailer.base->sigmaMin, 0);
    EXPECT_NEAR(*run.trailer.base->sigmaMax, 352.7390127328093, kTight);
    EXPECT_NEAR(*run.Kc, 1.4404010908701128, kTight);
    EXPECT_EQ(*run.verdict, "NO");
}

TEST(WallCheck, WithoutLoadBothCasesAgree)
{
    WallInputs in = testwalls::levelRoadWall();
    in.D1 = 3;
    const WallRun run = check(in);
    EXPECT_EQ(*run.vehicle.E, *run.trailer.E);
    EXPECT_EQ(*run.vehicle.Kc, *run.trailer.Kc);
    EXPECT_EQ(*run.vehicle.Ko, *run.trailer.Ko);
    EXPECT_EQ(run.vehicle.base->sigmaMax, run.trailer.base->sigmaMax);
    EXPECT_NEAR(*run.vehicle.E, 45.45030610437704, kTight);
    EXPECT_NEAR(run.vehicle.base->sigmaMin, 33.28272488216452, kTight);
    EXPECT_EQ(*run.D1, 1.0);
    // Kc = 1.131 < 1.3.
    EXPECT_EQ(*run.verdict, "NO");
}

// Nothing chosen in the list yet: no load either.
TEST(WallCheck, NoClassChosenMeansNoLoad)
{
    WallInputs in = testwalls::levelRoadWall();
    in.loadClass = 0;
    EXPECT_NEAR(*check(in).trailer.E, 45.45030610437704, kTight);
}

// Base 0.5 m wide under a 5 m wall: the resultants fall in front of the toe.
// The wall overturns; that is a "NO", not a division failure.
TEST(WallCheck, ResultantOutsideTheBaseIsNoWithoutFailure)
{
    WallInputs in = testwalls::levelRoadWall();
    in.H = 5, in.N = -0.3, in.M = 0.2, in.B1 = 0.8, in.T1 = 0.2, in.T2 = 0, in.hd = 1;
    in.A1 = 3, in.M0 = 1.75, in.phi = 40, in.delta = 20, in.loadClass = 4;
    const WallRun run = check(in);
    EXPECT_FALSE(run.vehicle.base->sigmaMax);
    EXPECT_FALSE(run.trailer.base->sigmaMax);
    EXPECT_EQ(run.vehicle.base->sigmaMin, 0);
    EXPECT_NEAR(*run.Ko, 0.7443332862688986, kTight);
    EXPECT_EQ(*run.verdict, "NO");
}

struct BaseCase {
    const char* name;
    double Mw;  // with W = 100 kN/m and no thrust, Zn = Mw/100 on a 3 m base
    double sigmaMin;
    std::optional<double> sigmaMax;
};

void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class BasePressureCases : public testing::TestWithParam<BaseCase> {};

TEST_P(BasePressureCases, EdgePressures)
{
    const BaseCase c = GetParam();
    const WallSection s{0, 0, 3, 0, 10, 0};
    const BasePressure b = basePressure(s, {100, c.Mw}, 0, 0, {0, 0, 0});
    EXPECT_NEAR(b.sigmaMin, c.sigmaMin, 1e-9);
    ASSERT_EQ(b.sigmaMax.has_value(), c.sigmaMax.has_value());
    if (c.sigmaMax) {
        EXPECT_NEAR(*b.sigmaMax, *c.sigmaMax, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resultants, BasePressureCases,
    testing::Values(BaseCase{"Centred", 150, 100.0 / 3, 100.0 / 3},
                    // e = ±0.5 = B2/6: a triangle, whichever edge it leans to.
                    BaseCase{"TowardsToeEdgeOfMiddleThird", 100, 0, 200.0 / 3},
                    BaseCase{"TowardsHeelEdgeOfMiddleThird", 200, 0, 200.0 / 3},
                    // e = 0.9 on the toe side, 0.7 on the heel side.
                    BaseCase{"TowardsToeBeyondMiddleThird", 60, 0, 2 * 100 / (3 * 0.6)},
                    BaseCase{"TowardsHeelBeyondMiddleThird", 220, 0, 2 * 100 / (3 * 0.8)},
                    BaseCase{"AtTheToe", 0, 0, std::nullopt}, BaseCase{"BeyondTheToe", -30, 0, std::nullopt},
                    BaseCase{"BeyondTheHeel", 320, 0, std::nullopt}),
    [](const testing::TestParamInfo<BaseCase>& info) { return std::string(info.param.name); });

TEST(Verdict, LimitsThemselvesPass)
{
    EXPECT_EQ(verdict(1.3, 1.5, 400.0, 400), "OK");
    EXPECT_EQ(verdict(1.2999, 1.5, 400.0, 400), "NO");
    EXPECT_EQ(verdict(1.3, 1.4999, 400.0, 400), "NO");
    EXPECT_EQ(verdict(1.3, 1.5, 400.001, 400), "NO");
    EXPECT_EQ(verdict(1.3, 1.5, std::nullopt, 400), "NO");
}

TEST(WallCheckFailure, AllFieldsEmpty)
{
    const WallRun run = failedCheck(WallInputs{});
    EXPECT_TRUE(run.inputs);
    EXPECT_FALSE(run.vehicle.E);
    EXPECT_FALSE(run.verdict);
}

TEST(WallCheckFailure, EmptyBaseSlope)
{
    WallInputs in = testwalls::slopedFillWall();
    in.N1 = 0;
    const WallRun run = failedCheck(in);
    EXPECT_EQ(run.inputs->H, 6);
    EXPECT_TRUE(run.phi);
    EXPECT_EQ(*run.D1, 0.75);  // as typed: the run did not reach the vehicle case
    EXPECT_FALSE(run.vehicle.E);
}

TEST(WallCheckFailure, EmptyFillWeightUnderALoad)
{
    WallInputs in = testwalls::slopedFillWall();
    in.R = 0;
    EXPECT_FALSE(failedCheck(in).vehicle.E);
}

TEST(WallCheckFailure, NoBackHeight)
{
    WallInputs in = testwalls::slopedFillWall();
    in.H = 0, in.hd = 0, in.B1 = 0, in.T1 = 0, in.T2 = 0;
    EXPECT_FALSE(failedCheck(in).vehicle.E);
}

// Without fill weight there is no thrust to overturn the wall: the sliding
// factors are computed, the overturning factor divides by zero.
TEST(WallCheckFailure, KeepsWhatWasComputedBeforeTheFailure)
{
    WallInputs in = testwalls::levelRoadWall();
    in.R = 0;
    const WallRun run = failedCheck(in);
    EXPECT_EQ(*run.trailer.E, 0);
    EXPECT_TRUE(run.Kc);
    EXPECT_FALSE(run.vehicle.Ko);
    EXPECT_FALSE(run.Ko);
    EXPECT_FALSE(run.trailer.base);
    EXPECT_FALSE(run.verdict);
}

// All widths zero: no base. The factors come out (Ko = 0: no weight, and the
// thrust's vertical part acts at the toe), the base pressure fails.
TEST(WallCheckFailure, NoBaseWidth)
{
    WallInputs in = testwalls::slopedFillWall();
    in.N = 0, in.M = 0, in.B1 = 0, in.T1 = 0, in.T2 = 0;
    const WallRun run = failedCheck(in);
    EXPECT_NEAR(*run.Kc, 0.5 * std::tan(17.5 * 3.1415926 / 180 + std::atan(0.2)), kTight);
    EXPECT_EQ(*run.Ko, 0);
    EXPECT_FALSE(run.vehicle.base);
    EXPECT_FALSE(run.verdict);
}

// A run starts from nothing: what an earlier run computed does not survive
// a failure of the next.
TEST(WallCheckFailure, EarlierRunDoesNotShowThrough)
{
    WallRun run;
    checkWall(testwalls::slopedFillWall(), run);
    WallInputs in = testwalls::slopedFillWall();
    in.N1 = 0;
    EXPECT_THROW(checkWall(in, run), RunFailure);
    EXPECT_FALSE(run.vehicle.E);
    EXPECT_FALSE(run.Kc);
    EXPECT_FALSE(run.verdict);
}

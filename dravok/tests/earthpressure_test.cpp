#include <gtest/gtest.h>

#include <cmath>

#include "earthpressure.h"
#include "rounding.h"
#include "walls.h"

using namespace dravok;
using common::kPi;
using common::RunFailure;

namespace {

constexpr double kTight = 1e-9;

double radians(double degrees) { return degrees * kPi / 180; }

EarthPressure thrust(const WallInputs& in, double D1, double h0)
{
    return earthPressure(in, wallSection(in), radians(in.phi), radians(in.delta), D1, h0);
}

}  // namespace

TEST(WallSection, OutlineOfASlopingBase)
{
    const WallSection s = wallSection(testwalls::slopedFillWall());
    EXPECT_NEAR(s.B2, 6 * (0.25 + 0.05) + 0.3 + 0.3 + 1.6, kTight);
    EXPECT_NEAR(s.drop, 4.0 / 5, kTight);
    EXPECT_NEAR(s.H1, 0.8 + 6 + 0.8, kTight);
    EXPECT_NEAR(s.C1, 1.5 * 2, kTight);
    EXPECT_NEAR(s.alpha0, std::atan(0.2), kTight);
    EXPECT_NEAR(s.eps, std::atan(0.25), kTight);
}

TEST(WallSection, LevelBaseIsLevelToWithinRounding)
{
    const WallSection s = wallSection(testwalls::levelRoadWall());
    EXPECT_LT(s.alpha0, 1e-8);
    EXPECT_LT(s.drop, 1e-8);
    EXPECT_NEAR(s.H1, 5.6, 1e-8);
}

TEST(WallSection, NoBaseSlopeFails)
{
    WallInputs in = testwalls::slopedFillWall();
    in.N1 = 0;
    EXPECT_THROW(wallSection(in), RunFailure);
}

TEST(EquivalentHeight, LoadSpreadOverTheLoadedLengthAtMostTheSegment)
{
    WallInputs in = testwalls::slopedFillWall();
    const WallSection s = wallSection(in);
    // 5.6 + 0.577·(7.6 + 4) = 12.29 m is cut to the 10 m segment.
    EXPECT_NEAR(equivalentHeight(109.09, 5.6, in, s), 109.09 / (18 * 10), kTight);
    in.L1 = 20;
    EXPECT_NEAR(equivalentHeight(109.09, 5.6, in, s), 109.09 / (18 * (5.6 + 0.577 * 11.6)), kTight);
}

TEST(EquivalentHeight, NoLoadNeedsNeitherFillWeightNorSegment)
{
    WallInputs in = testwalls::slopedFillWall();
    in.R = 0;
    in.L1 = 0;
    EXPECT_EQ(equivalentHeight(0, 0, in, wallSection(in)), 0);
    EXPECT_THROW(equivalentHeight(65.22, 4.2, in, wallSection(in)), RunFailure);
}

TEST(LoadFigures, OnlyTheListedClassesExist)
{
    EXPECT_EQ(loadFigures(5).F, 375);
    EXPECT_THROW(loadFigures(6), RunFailure);
    EXPECT_THROW(loadFigures(-1), RunFailure);
}

// Level fill, no load: the trial-wedge solution is Coulomb's closed form
// Ka = cos²(φ−ε) / (cos²ε·cos(δ+ε)·(1 + √(sin(φ+δ)·sin φ / (cos(δ+ε)·cos ε)))²)
// acting at a third of the height.
class CoulombLevelFill : public testing::TestWithParam<double> {};

TEST_P(CoulombLevelFill, MatchesTheClosedForm)
{
    WallInputs in = testwalls::levelRoadWall();
    in.N = GetParam();
    const double phi = radians(35), delta = radians(17.5), eps = std::atan(in.N);
    const double Ka = std::pow(std::cos(phi - eps), 2) /
                      (std::pow(std::cos(eps), 2) * std::cos(delta + eps) *
                       std::pow(1 + std::sqrt(std::sin(phi + delta) * std::sin(phi) /
                                              (std::cos(delta + eps) * std::cos(eps))),
                                2));
    const double H1 = wallSection(in).H1;
    const EarthPressure p = thrust(in, 0, 0);
    EXPECT_NEAR(p.E, 18 * H1 * H1 * Ka / 2, 1e-9);
    EXPECT_NEAR(p.Zy, H1 / 3, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(BackBatters, CoulombLevelFill, testing::Values(-0.25, 0.0, 0.3));

// The sloped-fill wall, worked by hand: θ from A0, then Ka, h3, h1, h4 and
// K1 of the loaded wedge (the vehicle at 0.5 m from the slope's top, h0 =
// 109.09/(18·10); the trailer at 1 m, h0 = 312.5/(18·10)).
TEST(EarthPressure, SlopedFillWithSurcharge)
{
    const WallInputs in = testwalls::slopedFillWall();
    const EarthPressure q = thrust(in, 0.5, 109.09 / 180);
    EXPECT_NEAR(q.E, 284.0405934810428, kTight);
    EXPECT_NEAR(q.Zy, 2.717916039333569, kTight);
    EXPECT_NEAR(q.Zx, 3.4205209901666076, kTight);
    const EarthPressure g = thrust(in, 1.0, 312.5 / 180);
    EXPECT_NEAR(g.E, 310.90009500593425, kTight);
    EXPECT_NEAR(g.Zy, 2.6669898004565544, kTight);
    EXPECT_NEAR(g.Zx, 3.4332525498858613, kTight);
}

// A load whose edge the failure plane passes below the fill slope (h4 < 0,
// in the band between the back line and the heel) would lower the thrust if
// taken as within the wedge; the fill alone governs (hand check: 48.406
// loaded against 48.836 without the load).
TEST(EarthPressure, LoadBeyondTheWedgeNeverLowersTheThrust)
{
    WallInputs in = testwalls::levelRoadWall();
    in.H = 5, in.N = -0.3, in.M = 0.2, in.B1 = 0.8, in.T1 = 0.2, in.T2 = 0, in.hd = 1;
    in.A1 = 3, in.M0 = 1.75, in.phi = 40, in.delta = 20;
    const EarthPressure p = thrust(in, 0.5, 109.09 / 180);
    EXPECT_NEAR(p.E, 48.83567902981054, kTight);
    EXPECT_NEAR(p.Zy, 2.0057369394506703, kTight);
}

// Measured from the heel the failure plane stops short of the load, yet
// measured from the back line the load stands inside the wedge (h4 > 0): its
// thrust counts (64.257 against 64.024 without it).
TEST(EarthPressure, LoadInsideTheWedgeCountsWhereverTheHeelIs)
{
    WallInputs in = testwalls::levelRoadWall();
    in.H = 3, in.N = 0.2, in.M = 0.25, in.B1 = 0.5, in.T1 = 0.2, in.T2 = 0, in.hd = 1;
    in.A1 = 3, in.M0 = 1.75, in.phi = 40, in.delta = 20;
    const EarthPressure p = thrust(in, 0.5, 200.0 / 180);
    EXPECT_NEAR(p.E, 64.2574559769722, kTight);
    EXPECT_NEAR(p.Zy, 1.340462784304884, kTight);
    EXPECT_NEAR(p.Zx, 1.981907443549023, kTight);
}

TEST(EarthPressure, NoFrictionAngleFails)
{
    WallInputs in = testwalls::slopedFillWall();
    in.phi = 0;
    EXPECT_THROW(thrust(in, 0.5, 0), RunFailure);
}

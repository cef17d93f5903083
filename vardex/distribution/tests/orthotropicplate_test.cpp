#include "orthotropicplate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rounding.h"

namespace distribution {
namespace {

using common::RunFailure;

// A five-beam T deck: 1.6 m beams, 19.5 m span, α = 0.135, θ = 0.461.
const PlateInput kTDeck{5, 19.5, 1.6, 0.0413, 0.00162, 0.0052, 0.05};

TEST(PlateGeometry, FiveBeamsOf1_6m)
{
    const PlateInput in{5, 20, 1.6, 1, 1, 0, 0.05};
    const double B = halfWidth(in);
    EXPECT_DOUBLE_EQ(B, 4);
    EXPECT_EQ(loadPointCount(B, in.DX), 161);
    const double expected[] = {-3.2, -1.6, 0, 1.6, 3.2};
    for (long i = 1; i <= 5; ++i)
        EXPECT_NEAR(beamCoordinate(in, B, i), expected[i - 1], 1e-12) << "beam " << i;
    const PlateOrdinates r = plateOrdinates(in);
    EXPECT_EQ(r.NP, 161);
    EXPECT_DOUBLE_EQ(r.Y[1], -4);
    EXPECT_NEAR(r.Y[161], 4, 1e-12);
}

// Each term is the deflection of a free-edged strip under a sinusoidal line
// load of its own harmonic: integrated over the width it carries the load,
// ∫ w = 1/(E·JX·(mπ/L)⁴), and by reciprocity w(e, y) = w(y, e). Terms that
// kept the edge constants of m = 1 fail both for m = 3, 5, 7.
TEST(PlateSeries, EveryTermCarriesItsHarmonicAndIsReciprocal)
{
    const double B = halfWidth(kTDeck);
    const OrthotropicPlate plate(kTDeck, B);
    for (int m : {1, 3, 5, 7}) {
        for (double y : {-4.0, -2.3, 0.7, 4.0}) {
            const int n = 4000;  // Simpson's rule over the width
            const double h = 2 * B / n;
            double sum = 0;
            for (int k = 0; k <= n; ++k) {
                const double weight = k == 0 || k == n ? 1 : k % 2 ? 4 : 2;
                sum += weight * plate.term(m, -B + k * h, y);
            }
            const double sign = (m - 1) / 2 % 2 ? -1 : 1;
            const double k4 = std::pow(m * common::kPi / kTDeck.L, 4);
            EXPECT_NEAR(sum * h / 3 * sign * kTDeck.JX * k4, 1, 1e-6) << "m = " << m << ", y = " << y;
        }
        EXPECT_NEAR(plate.term(m, -3.2, 1.1), plate.term(m, 1.1, -3.2), 1e-9 * std::fabs(plate.term(m, 1.1, 1.1)))
            << "m = " << m;
    }
}

// With the harmonics built for m·θ the series converges: on a seven-beam deck
// with θ = 0.55 each term at the edge beam is smaller than the one before,
// and the edge beam's deflections stay within a few per cent of m = 1 alone.
TEST(PlateSeries, TermsDecreaseAndTheFirstDominates)
{
    const PlateInput in{7, 3.5 / 0.55, 1, 1, 1, 0, 0.05};
    const double B = halfWidth(in);
    const OrthotropicPlate plate(in, B);
    EXPECT_NEAR(plate.theta(), 0.55, 1e-12);
    const double e = beamCoordinate(in, B, 1);
    for (double y : {-3.5, -3.0, -1.0, 0.0, 2.0, 3.5}) {
        double previous = std::fabs(plate.term(1, e, y));
        for (int m : {3, 5, 7}) {
            const double t = std::fabs(plate.term(m, e, y));
            EXPECT_LT(t, previous) << "m = " << m << ", y = " << y;
            previous = t;
        }
        const double first = plate.term(1, e, y);
        EXPECT_NEAR(plate.deflection(e, y) / first, 1, 0.05) << "y = " << y;
    }
    // The edge beam's ordinate against the one of the first terms alone:
    // under a load at its own edge about .6, within 2 per cent everywhere.
    const PlateOrdinates r = plateOrdinates(in);
    for (long j : {1, 11, 31, 71, 101, 141}) {
        double S = 0;
        for (long i = 1; i <= 7; ++i)
            S += plate.term(1, r.YB[i], r.Y[j]);
        const double eta1 = plate.term(1, e, r.Y[j]) / S;
        EXPECT_NEAR(r.eta(1, j), eta1, 0.02 * std::fabs(eta1)) << "point " << j;
    }
    EXPECT_NEAR(r.eta(1, 1), 0.6038, 1e-4);
}

// Checked against an independent solution of the strip equation
// JY·w'''' − 2H·k²·w'' + JX·k⁴·w = δ(x − y), H = G·(JTX+JTY)/2, with
// w'' = 0 and JY·w''' − 2H·k²·w' = 0 at both free edges, solved as a linear
// system for the two-piece exponential solution of each harmonic and summed
// with the same signs and stopping rule (a small script of our own).
TEST(PlateOrdinatesTest, FiveBeamTDeckAgainstAnIndependentStripSolution)
{
    const PlateOrdinates r = plateOrdinates(kTDeck);
    ASSERT_EQ(r.NP, 161);
    const struct {
        long j;
        double eta[5];
    } points[] = {
        {1, {0.588170702888, 0.348325796982, 0.155853060705, 0.0115234474293, -0.103873008004}},
        {17, {0.499917741948, 0.328254337354, 0.175493785769, 0.0505737781314, -0.054239643202}},
        {41, {0.368796865472, 0.294572332383, 0.203504126148, 0.110195206979, 0.0229314690176}},
        {81, {0.174373286736, 0.211250237791, 0.228752950946, 0.211250237791, 0.174373286736}},
        {130, {-0.00670886306809, 0.087624029875, 0.193453190989, 0.308200572287, 0.417431069918}},
        {161, {-0.103873008004, 0.0115234474293, 0.155853060705, 0.348325796982, 0.588170702888}},
    };
    for (const auto& p : points)
        for (long i = 1; i <= 5; ++i)
            EXPECT_NEAR(r.eta(i, p.j), p.eta[i - 1], 1e-10) << "beam " << i << ", point " << p.j;
}

// For every load point the beams share the whole load, and with 2B/DX whole
// the deck is symmetric: η(i, j) = η(N + 1 − i, NP + 1 − j).
TEST(PlateOrdinatesTest, SharesAddUpToOneAndMirror)
{
    for (const PlateInput& in : {kTDeck, PlateInput{8, 12, 0.99, 0.02, 0.004, 0.0, 0.09},
                                 PlateInput{3, 9, 2.5, 0.05, 0.01, 0.03, 0.125}}) {
        const PlateOrdinates r = plateOrdinates(in);
        for (long j = 1; j <= r.NP; ++j) {
            double sum = 0;
            for (long i = 1; i <= r.N; ++i) {
                sum += r.eta(i, j);
                EXPECT_NEAR(r.eta(i, j), r.eta(r.N + 1 - i, r.NP + 1 - j), 1e-9) << i << ", " << j;
            }
            EXPECT_NEAR(sum, 1, 1e-12) << "point " << j;
        }
    }
}

TEST(PlateOrdinatesTest, PointZeroAndPointsBeyondNPReadZeroAndTheTableEndsAt1950)
{
    const PlateOrdinates r = plateOrdinates(kTDeck);
    EXPECT_EQ(r.eta(1, 0), 0);
    EXPECT_EQ(r.eta(1, 162), 0);
    EXPECT_EQ(r.eta(5, 1950), 0);
    EXPECT_THROW(r.eta(1, -1), RunFailure);
    EXPECT_THROW(r.eta(1, 1951), RunFailure);
}

// α = G·(JTX+JTY)/(2·√(JX·JY)) must stay below 1; JTX+JTY = 0 gives a = b = √0.5.
TEST(PlateParameters, TorsionParameterAtAndBeyondItsLimits)
{
    const PlateInput torsionFree{5, 20, 1.6, 0.04, 0.01, 0, 0.05};
    EXPECT_EQ(OrthotropicPlate(torsionFree, 4).alpha(), 0);
    EXPECT_NO_THROW(plateOrdinates(torsionFree));

    const PlateInput exactlyOne{5, 20, 1.6, 0.85, 0.85, 4, 0.05};  // α = 1.7/(2·0.85), b = 0
    EXPECT_EQ(0.425 * exactlyOne.JTXY / (2 * std::sqrt(exactlyOne.JX * exactlyOne.JY)), 1);
    EXPECT_THROW(plateOrdinates(exactlyOne), RunFailure);

    PlateInput in = torsionFree;
    in.JTXY = 0.1;  // α = 2.125
    EXPECT_THROW(plateOrdinates(in), RunFailure);
    in.JTXY = 0.09;  // α = 0.956: still a plate
    EXPECT_NO_THROW(plateOrdinates(in));
    in.JY = -0.01;  // JX·JY < 0
    EXPECT_THROW(plateOrdinates(in), RunFailure);
}

// 15 beams and 1950 load points fill the arrays; one more of either fails.
TEST(PlateOrdinatesTest, CapacitiesOf15BeamsAnd1950Points)
{
    PlateInput in{15, 25, 1.2, 0.03, 0.004, 0.006, 18.0 / 1949};  // 2B = 18 m
    const PlateOrdinates r = plateOrdinates(in);
    EXPECT_EQ(r.N, 15);
    EXPECT_EQ(r.NP, 1950);
    EXPECT_NEAR(r.eta(8, 975), r.eta(8, 976), 1e-9);

    in.DX = 18.0 / 1950;
    EXPECT_THROW(plateOrdinates(in), RunFailure);
    in = {16, 25, 1.2, 0.03, 0.004, 0.006, 0.05};
    EXPECT_THROW(plateOrdinates(in), RunFailure);
}

}  // namespace
}  // namespace distribution

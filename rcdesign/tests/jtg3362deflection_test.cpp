#include "jtg3362/deflection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rcdesign::jtg3362 {
namespace {

// 1e-4 relative; a value the worked cases give to fewer digits (decimals
// after the point) matches when it rounds to what they print.
void expectNear(double actual, double expected, const char* what, int decimals = -1)
{
    const double given = decimals < 0 ? 0.0 : 0.5 * std::pow(10.0, -decimals);
    EXPECT_NEAR(actual, expected, std::max(1e-4 * std::abs(expected), given)) << what;
}

// C30 (Ec 3.0e4, ftk 2.01), HRB400 (Es 2.0e5).
// The 19.5 m T beam: b′f 1600, h′f 110, b 180, h 1300, as 124.5, As 8042.5.
const BeamSection kTBeamC3{true, 180, 1300, 1600, 110, 1175.5, 8042.5, 2.0e5, 3.0e4, 2.01};
// The rectangle D1: 300 × 600, as 60, 5Φ20.
const BeamSection kRectangleD1{false, 300, 600, 0, 0, 540, 1570.8, 2.0e5, 3.0e4, 2.01};

TEST(Jtg3362Deflection, TBeamC3)
{
    const DeflectionResult r = deflection({kTBeamC3, 30, 1342.43, 760.50, 19.5});
    expectNear(r.uncracked.alphaEs, 20.0 / 3, "αEs");
    expectNear(r.uncracked.y0, 491.69, "y0");
    expectNear(r.uncracked.I0, 9.0074e10, "I0");
    expectNear(r.uncracked.S0, 8.9968e7, "S0");
    expectNear(r.uncracked.W0, 1.1144e8, "W0");
    expectNear(r.uncracked.gamma, 1.6147, "γ");
    expectNear(r.uncracked.Mcr, 361.67, "Mcr");
    EXPECT_TRUE(r.cracked.inWeb);  // x 302.17 > h′f 110
    expectNear(r.cracked.x, 302.17, "x");
    expectNear(r.cracked.Icr, 5.2249e10, "Icr");
    expectNear(r.B0, 2.5671e15, "B0");
    expectNear(r.Bcr, 1.5675e15, "Bcr");
    EXPECT_FALSE(r.belowCracking);
    expectNear(r.B, 1.6131e15, "B");
    EXPECT_DOUBLE_EQ(r.eta, 1.60);
    expectNear(r.fLive, 22.86, "live long-term", 2);
    expectNear(r.liveLimit, 32.50, "l/600");
    EXPECT_TRUE(r.liveOk);
    expectNear(r.fLong, 52.74, "long-term of Ms", 2);
    expectNear(r.camberLimit, 12.1875, "l/1600");
    EXPECT_TRUE(r.camberNeeded);
    expectNear(r.camber, 41.31, "camber", 2);
}

TEST(Jtg3362Deflection, RectangleD1CrackedAndBelowCracking)
{
    const DeflectionResult r = deflection({kRectangleD1, 30, 140, 90, 8.0});
    expectNear(r.uncracked.I0, 5.8886e9, "I0");
    expectNear(r.uncracked.y0, 311.31, "y0");
    expectNear(r.uncracked.gamma, 1.4254, "γ");  // the gross rectangle alone would give 1.5
    expectNear(r.uncracked.Mcr, 58.44, "Mcr");
    EXPECT_FALSE(r.cracked.inWeb);
    expectNear(r.cracked.x, 162.37, "x");
    expectNear(r.cracked.Icr, 1.9214e9, "Icr");
    expectNear(r.B0, 1.6782e14, "B0");
    expectNear(r.B, 6.5088e13, "B");
    expectNear(r.fMs, 14.34, "f(Ms)", 2);
    expectNear(r.fLong, 22.94, "long-term", 2);
    expectNear(r.camberLimit, 5.00, "l/1600");
    expectNear(r.camber, 18.85, "camber", 2);
    expectNear(r.fLive, 8.19, "live long-term", 2);
    expectNear(r.liveLimit, 8000.0 / 600, "l/600");
    EXPECT_TRUE(r.liveOk);

    // Ms 50 < Mcr 58.44: the section is uncracked, B = B0 (6.5.2-2).
    const DeflectionResult below = deflection({kRectangleD1, 30, 50, 30, 8.0});
    EXPECT_TRUE(below.belowCracking);
    EXPECT_DOUBLE_EQ(below.B, below.B0);
    expectNear(below.B, 1.6782e14, "B");
    // f(Ms) = 5/48·50e6·8000²/1.6782e14 = 1.986; ×1.6 = 3.18 ≤ 5.00: no camber.
    expectNear(below.fLong, 1.6 * 5.0 / 48 * 50e6 * 64e6 / below.B0, "long-term");
    EXPECT_FALSE(below.camberNeeded);
    EXPECT_DOUBLE_EQ(below.camber, 0);
}

TEST(Jtg3362Deflection, TeeWithNeutralAxisInTheFlangeIsARectangleOfTheFlangeWidth)
{
    // A wide flange and light steel: x lies in the flange, the section cracks
    // as a rectangle b′f wide (the web width then plays no part).
    BeamSection tee{true, 180, 1300, 2000, 200, 1200, 3000, 2.0e5, 3.0e4, 2.01};
    BeamSection wide{false, 2000, 1300, 0, 0, 1200, 3000, 2.0e5, 3.0e4, 2.01};
    const CrackedSection t = crackedSection(tee);
    EXPECT_FALSE(t.inWeb);
    EXPECT_LT(t.x, 200);
    EXPECT_DOUBLE_EQ(t.x, crackedSection(wide).x);
    EXPECT_DOUBLE_EQ(t.Icr, crackedSection(wide).Icr);
    // αEs·As·(h0 − x) = b′f·x²/2 holds at the root.
    expectNear(20.0 / 3 * 3000 * (1200 - t.x), 2000 * t.x * t.x / 2, "equilibrium");
}

TEST(Jtg3362Deflection, LongTermFactorByClass)
{
    struct Case { double fcuk, eta; };
    for (const Case& k : {Case{25, 1.60}, Case{35, 1.60}, Case{40, 1.45}, Case{50, 1.425}, Case{60, 1.40},
                          Case{80, 1.35}})
        EXPECT_NEAR(longTermFactor(k.fcuk), k.eta, 1e-12) << k.fcuk;
}

}  // namespace
}  // namespace rcdesign::jtg3362

#include "jtg3362/cracks.h"
#include "jtg3362/materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <vector>

#include "runfailure.h"

namespace rcdesign::jtg3362 {
namespace {

// 1e-4 relative; a value the worked cases give to fewer digits (decimals
// after the point) matches when it rounds to what they print.
void expectNear(double actual, double expected, const char* what, int decimals = -1)
{
    const double given = decimals < 0 ? 0.0 : 0.5 * std::pow(10.0, -decimals);
    EXPECT_NEAR(actual, expected, std::max(1e-4 * std::abs(expected), given)) << what;
}

// The worked crack-width cases: the deck slab C1, the 16 m T beam C2, the
// 19.5 m T beam C3 (with and without the welded skeleton) and the rectangle D1.
struct CrackCase {
    const char* name;
    CrackInput in;
    double C2, sigmaSs, rhoTeComputed, rhoTe, d, Wcr;
    RatioClamp clamp;
};

class Jtg3362CrackCases : public ::testing::TestWithParam<CrackCase> {};

TEST_P(Jtg3362CrackCases, MatchTheWorkedCase)
{
    const CrackCase& k = GetParam();
    const CrackResult r = crackWidth(k.in);
    expectNear(r.C2, k.C2, "C2", 4);
    expectNear(r.sigmaSs, k.sigmaSs, "σss", 2);
    expectNear(r.rhoTeComputed, k.rhoTeComputed, "ρte computed");
    expectNear(r.rhoTe, k.rhoTe, "ρte");
    EXPECT_EQ(r.rhoClamp, k.clamp);
    expectNear(r.d, k.d, "d");
    expectNear(r.Wcr, k.Wcr, "Wcr", 4);  // given to 4 decimals
    EXPECT_FALSE(r.coverCapped);
}

// Ribbed HRB400: Es 2.0e5, C1 1.0. ρte = As/(2·as·b).
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, Jtg3362CrackCases,
    ::testing::Values(
        CrackCase{"SlabC1",
                  {1000, 36, 104, 1131.0, 12, false, 30, false, false, true, 2.0e5, 8.926, 5.705},
                  1 + 0.5 * 5.705 / 8.926, 87.23, 1131.0 / (2 * 36 * 1000), 1131.0 / (2 * 36 * 1000), 12, 0.0719,
                  RatioClamp::None},
        CrackCase{"TBeamC2",
                  {180, 120, 1280, 8042, 32, true, 30, false, false, false, 2.0e5, 1232.09, 1001.529},
                  1.4064, 137.58, 8042.0 / (2 * 120 * 180), 0.1, 41.6, 0.1307, RatioClamp::Upper},
        CrackCase{"TBeamC3",
                  {180, 124.5, 1175.5, 8042.5, 32, true, 35, false, false, false, 2.0e5, 1342.43, 1105.57},
                  1.4118, 163.21, 8042.5 / (2 * 124.5 * 180), 0.1, 41.6, 0.1665, RatioClamp::Upper},
        CrackCase{"TBeamC3NotWelded",
                  {180, 124.5, 1175.5, 8042.5, 32, false, 35, false, false, false, 2.0e5, 1342.43, 1105.57},
                  1.4118, 163.21, 8042.5 / (2 * 124.5 * 180), 0.1, 32, 0.1456, RatioClamp::Upper},
        CrackCase{"RectangleD1",
                  {300, 60, 540, 1570.8, 20, false, 50, false, false, false, 2.0e5, 140, 110},
                  1 + 0.5 * 110.0 / 140, 140e6 / (0.87 * 1570.8 * 540), 1570.8 / (2 * 60 * 300),
                  1570.8 / (2 * 60 * 300), 20, 0.2130, RatioClamp::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Jtg3362Cracks, BarAndCoverFactors)
{
    // D1 as the base: ribbed bars, a beam, c 50.
    const CrackInput base{300, 60, 540, 1570.8, 20, false, 50, false, false, false, 2.0e5, 140, 110};
    const double w = crackWidth(base).Wcr;

    CrackInput plain = base;  // HPB300 (Es 2.1e5): C1 1.4, epoxy makes no difference
    plain.plainBars = true;
    plain.epoxyCoated = true;
    plain.Es = 2.1e5;
    EXPECT_DOUBLE_EQ(crackWidth(plain).C1, 1.4);
    expectNear(crackWidth(plain).Wcr, w * 1.4 * 2.0 / 2.1, "plain bars");

    CrackInput epoxy = base;
    epoxy.epoxyCoated = true;
    expectNear(crackWidth(epoxy).Wcr, w * 1.15, "epoxy-coated");

    CrackInput slab = base;
    slab.slab = true;
    expectNear(crackWidth(slab).Wcr, w * 1.15, "slab");

    // A cover beyond 50 mm counts as 50: the width does not grow.
    CrackInput deep = base;
    deep.c = 80;
    const CrackResult capped = crackWidth(deep);
    EXPECT_TRUE(capped.coverCapped);
    EXPECT_DOUBLE_EQ(capped.c, 50);
    EXPECT_DOUBLE_EQ(capped.Wcr, w);
    deep.c = 50;
    EXPECT_FALSE(crackWidth(deep).coverCapped);

    // ρte below 0.01 is taken as 0.01: a wide slab lightly reinforced.
    CrackInput light = base;
    light.b = 1000;
    light.As = 600;  // 600/(2·60·1000) = 0.005
    const CrackResult low = crackWidth(light);
    EXPECT_EQ(low.rhoClamp, RatioClamp::Lower);
    EXPECT_DOUBLE_EQ(low.rhoTe, 0.01);
    expectNear(low.Wcr, (1 + 0.5 * 110.0 / 140) * 140e6 / (0.87 * 600 * 540) / 2.0e5 * 70 / (0.36 + 0.017), "low ρte");
}

TEST(Jtg3362Cracks, EquivalentDiameterOfMixedBars)
{
    // 4Φ32 + 2Φ25: (4·1024 + 2·625)/(4·32 + 2·25) = 5346/178.
    const std::vector<double> d{32, 25}, n{4, 2};
    EXPECT_DOUBLE_EQ(equivalentDiameter(d, n), 5346.0 / 178);
    const std::vector<double> one{20}, five{5};
    EXPECT_DOUBLE_EQ(equivalentDiameter(one, five), 20);
    EXPECT_THROW(equivalentDiameter(d, five), common::RunFailure);
}

TEST(Jtg3362Cracks, LimitsByEnvironment)
{
    const double limits[] = {0.20, 0.20, 0.15, 0.15, 0.10, 0.15, 0.20};
    for (std::size_t i = 0; i < kEnvironmentClasses.size(); ++i)
        EXPECT_DOUBLE_EQ(*crackWidthLimit(kEnvironmentClasses[i]), limits[i]) << i;
    EXPECT_FALSE(crackWidthLimit("I").has_value());  // a Latin letter, not the class numeral
}

}  // namespace
}  // namespace rcdesign::jtg3362

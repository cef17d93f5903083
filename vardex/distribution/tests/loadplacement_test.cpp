#include "loadplacement.h"

#include <gtest/gtest.h>

#include <functional>

namespace distribution {
namespace {

using common::RunFailure;

constexpr double DX = 0.05;  // wheels 36 points apart, lanes 62, trailer wheels 18, tracks 15 points

// One beam whose ordinates are given by a function of the load point number,
// on a plate of half width B with load points every 0.05 m.
PlateOrdinates beam(double B, const std::function<double(long)>& eta)
{
    PlateOrdinates r;
    r.B = B;
    r.resize(1, static_cast<long>(2 * B / DX + 0.1) + 1);
    for (long j = 1; j <= r.NP; ++j)
        r.set(1, j, eta(j));
    return r;
}

TEST(LaneCount, FromTheCarriagewayWidth)
{
    const struct {
        double XB, lanes;
    } cases[] = {{2.7, 0}, {2.8, 1}, {5.9, 2}, {7, 2}, {9, 3}, {12.1, 4}, {13, 4}, {20, 4}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(laneCount(c.XB), c.lanes) << "XB = " << c.XB;
}

// Equal ordinates of .2 everywhere: a lane carries two wheels of half a load,
// three lanes count .78 and four .67 of their load, the trailer and crawler
// take the mean ordinate under them, the crowd .2 on each sidewalk.
TEST(LoadPlacement, EqualOrdinates)
{
    const struct {
        double B, XB, MCQ;
    } decks[] = {{4, 7, 0.4}, {8, 10, 0.6 * 0.78}, {8, 13, 0.8 * 0.67}};
    for (const auto& d : decks) {
        const PlacementCoefficients c = placeLoads(beam(d.B, [](long) { return 0.2; }), 1, DX, d.XB, 0.75);
        EXPECT_NEAR(c.MCQ, d.MCQ, 1e-12) << "XB = " << d.XB;
        EXPECT_NEAR(c.MCG, 0.2, 1e-12);
        EXPECT_NEAR(c.MCL, 0.2, 1e-12);
        EXPECT_NEAR(c.MCR, 0.75 * 0.4, 1e-12);
    }
}

// Ordinates j/1000 on an 8 m plate with a 7 m carriageway (k0 = .5 m): every
// family is placed as far towards point 161 as its trial positions reach.
// Vehicles: first wheel at K + 20, K ≤ 85 − 62 for two lanes, so the wheels
// stand at 43, 79, 105, 141. Trailer: K ≤ 36, wheels at 71, 89, 107, 125.
// Crawler: K ≤ 51, tracks after 74 and 124, 15 points each. Crowd: points 3
// and 158 (RB = .75), 8 and 153 (RB = .3).
TEST(LoadPlacement, RisingOrdinatesFindTheLastTrialPosition)
{
    const PlateOrdinates r = beam(4, [](long j) { return j / 1000.0; });
    PlacementCoefficients c = placeLoads(r, 1, DX, 7, 0.75);
    EXPECT_NEAR(c.MCQ, (43 + 79 + 105 + 141) / 2000.0, 1e-12);
    EXPECT_NEAR(c.MCG, (71 + 89 + 107 + 125) / 4000.0, 1e-12);
    EXPECT_NEAR(c.MCL, (15 * (74 + 124) + 2 * 120) / 1000.0 / 30, 1e-12);
    EXPECT_NEAR(c.MCR, 0.75 * (3 + 158) / 1000.0, 1e-12);
    c = placeLoads(r, 1, DX, 7, 0.3);
    EXPECT_NEAR(c.MCR, 0.3 * (8 + 153) / 1000.0, 1e-12);
    EXPECT_EQ(placeLoads(r, 1, DX, 7, 0.25).MCR, 0);
    EXPECT_EQ(placeLoads(r, 1, DX, 2.7, 0.75).MCQ, 0);  // no lane
}

// One positive ordinate at point 50 of a 16 m plate with four lanes: more
// lanes add nothing, and the reduced values for three and four lanes are
// replaced by the value for one lane fewer. Negative ordinates give 0.
TEST(LoadPlacement, CoefficientsNeverFallBelowFewerLanesOrZero)
{
    const PlacementCoefficients spike = placeLoads(beam(8, [](long j) { return j == 50 ? 1.0 : 0.0; }), 1, DX, 13, 0.75);
    EXPECT_NEAR(spike.MCQ, 0.5, 1e-12);
    EXPECT_NEAR(spike.MCL, 1.0 / 30, 1e-12);
    const PlacementCoefficients negative = placeLoads(beam(4, [](long) { return -0.1; }), 1, DX, 7, 0.75);
    EXPECT_EQ(negative.MCQ, 0);
    EXPECT_EQ(negative.MCG, 0);
    EXPECT_EQ(negative.MCL, 0);
    EXPECT_EQ(negative.MCR, 0);
}

// Placements are not fitted to the plate: reaching below point 0 fails, and
// so does a negative carriageway, whose lane count has no lane maximum.
TEST(LoadPlacement, PlacementsOffThePlateFail)
{
    const PlateOrdinates r = beam(4, [](long) { return 0.2; });
    EXPECT_THROW(placeLoads(r, 1, DX, 7, 2), RunFailure);    // sidewalk wider than 2·k0
    EXPECT_THROW(placeLoads(r, 1, DX, 10, 0.3), RunFailure); // carriageway wider than the plate
    EXPECT_THROW(placeLoads(r, 1, DX, -1, 0.3), RunFailure);
    // wheels 0.5 m in from the kerbs still stand on a plate 1 m narrower
    EXPECT_NO_THROW(placeLoads(r, 1, DX, 9, 0));
}

}  // namespace
}  // namespace distribution

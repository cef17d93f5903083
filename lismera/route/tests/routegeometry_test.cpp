// The route: the published table of a class II road (six JDs, two plain
// circles), an unequal-transition curve worked by hand, refusals, stakes and
// the reverse calculation on every stake.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "routegeometry.h"
#include "runfailure.h"

namespace lismera::route {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLength = 0.001;     // T, L, E, J, sides and straights, m
constexpr double kChainage = 0.0015;  // the table carries its own rounded chainages
constexpr double kSecond = kPi / 180 / 3600;

double dms(double d, double m, double s) { return (d + m / 60 + s / 3600) * kPi / 180; }

// 二级公路改建工程: BP, JD1…JD6, EP (JD5's Y corrected to 503607.1512; EP put
// 500 m beyond JD6 on the azimuth of JD6's printed deflection).
std::vector<std::vector<std::string>> classTwoRoad()
{
    return {
        {"BP", "3355206.7360", "505412.8240"},
        {"JD1", "3355419.3625", "504799.1127", "816.926", "85", "85"},
        {"JD2", "3355594.4553", "504541.0977", "3329.645", "0", "0"},
        {"JD3", "3355776.6199", "504321.7551", "255", "70", "70"},
        {"JD4", "3356457.9837", "504176.9164", "500", "95", "95"},
        {"JD5", "3357055.2748", "503607.1512", "500", "95", "95"},
        {"JD6", "3357232.3079", "503169.2906", "3105.142", "0", "0"},
        {"EP", "3357322.2432", "502677.4455"},
    };
}

struct PublishedCurve {
    double alpha;  // signed, rad
    double T1, T2, L, E, J;
    double ZH, HY, QZ, YH, HZ, KJD;  // HY and YH unused on a plain circle
};

const PublishedCurve kPublished[] = {
    {dms(15, 3, 8), 150.474, 150.474, 299.615, 7.470, 1.333, 499.027, 584.027, 648.835, 713.642, 798.642, 649.501},
    {dms(5, 32, 54), 161.342, 161.342, 322.432, 3.907, 0.252, 798.642, 0, 959.858, 0, 1121.074, 959.984},
    {dms(38, 17, 22), 123.781, 123.780, 240.411, 15.776, 7.150, 1121.074, 1191.074, 1241.279, 1291.485, 1361.485,
     1244.855},
    {-dms(31, 38, 53), 189.411, 189.411, 371.181, 20.476, 7.641, 1744.881, 1839.881, 1930.472, 2021.063, 2116.063,
     1934.292},
    {-dms(24, 20, 13), 155.464, 155.464, 307.380, 12.261, 3.5475, 2596.651, 2691.651, 2750.341, 2809.031, 2904.031,
     2752.115},
    {-dms(11, 39, 7), 316.831, 316.831, 631.477, 16.122, 2.185, 2904.031, 0, 3219.769, 0, 3535.507, 3220.862},
};

struct PublishedSide {
    double S, A, straight;
};
const PublishedSide kSides[] = {
    {649.501, dms(289, 6, 33), 499.027}, {311.816, dms(304, 9, 41), 0.000}, {285.123, dms(309, 42, 35), 0.000},
    {696.588, dms(347, 59, 57), 383.397}, {825.463, dms(316, 21, 4), 480.588}, {472.295, dms(292, 0, 51), 0.000},
};

Route classTwoRoute() { return computeRoute(readRoutePoints(classTwoRoad()), 0); }

TEST(PublishedRoute, EveryCurveElementAndChainage)
{
    const Route r = classTwoRoute();
    ASSERT_EQ(r.curves.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("JD" + std::to_string(i + 1));
        const RouteCurve& c = r.curves[i];
        const PublishedCurve& p = kPublished[i];
        EXPECT_NEAR(c.alpha, p.alpha, kSecond);
        EXPECT_NEAR(c.T1, p.T1, kLength);
        EXPECT_NEAR(c.T2, p.T2, kLength);
        EXPECT_NEAR(c.L, p.L, kLength);
        EXPECT_NEAR(c.E, p.E, kLength);
        EXPECT_NEAR(c.J, p.J, kLength);
        EXPECT_NEAR(c.KJD, p.KJD, kChainage);
        EXPECT_NEAR(c.ZH, p.ZH, kChainage);
        EXPECT_NEAR(c.QZ, p.QZ, kChainage);
        EXPECT_NEAR(c.HZ, p.HZ, kChainage);
        if (!c.circle()) {
            EXPECT_NEAR(c.HY, p.HY, kChainage);
            EXPECT_NEAR(c.YH, p.YH, kChainage);
        }
    }
    EXPECT_NEAR(r.KEP, 3718.677, kChainage);
}

TEST(PublishedRoute, SidesAzimuthsAndStraights)
{
    const Route r = classTwoRoute();
    ASSERT_EQ(r.sides.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("side " + std::to_string(i));
        EXPECT_NEAR(r.sides[i].S, kSides[i].S, kLength);
        EXPECT_NEAR(r.sides[i].A, kSides[i].A, kSecond);
        EXPECT_NEAR(r.sides[i].straight, kSides[i].straight, kLength);
    }
    // The straights printed 0.000 are +0.3, +0.9 and +0.4 mm long.
    EXPECT_GT(r.sides[1].straight, 0);
    EXPECT_GT(r.sides[2].straight, 0);
    EXPECT_GT(r.sides[5].straight, 0);
    EXPECT_NEAR(r.sides[6].straight, 500 - 316.831, kLength);
}

// JD 1000 m along north from BP, the line then turning right by 40° to EP; R
// 300, Ls1 80, Ls2 40. By hand: β1 = 80/600, β2 = 40/600,
// p1 = 6400/7200 − 80⁴/(2688·300³) = 0.888889 − 0.000564 = 0.888325,
// p2 = 1600/7200 − 40⁴/(2688·300³) = 0.222222 − 0.000035 = 0.222187,
// q1 = 40 − 80³/(240·300²) = 39.976296, q2 = 20 − 40³/(240·300²) = 19.997037,
// tan 20° = 0.363970234, sin 40° = 0.642787610, (p1 − p2)/sin α = 1.036326,
// T1 = 300.888325·0.363970234 + 39.976296 − 1.036326 = 148.454364,
// T2 = 300.222187·0.363970234 + 19.997037 + 1.036326 = 130.305303,
// Ly = 300·(0.698131701 − 0.2) = 149.439510, L = 269.439510.
std::vector<std::vector<std::string>> unequalRoad()
{
    const double A = 40 * kPi / 180;
    return {{"BP", "0", "0"},
            {"JD1", "1000", "0", "300", "80", "40"},
            {"EP", std::to_string(1000 + 800 * std::cos(A)), std::to_string(800 * std::sin(A))}};
}

TEST(UnequalTransitions, EachTangentHasItsOwnLength)
{
    const Route r = computeRoute(readRoutePoints(unequalRoad()), 100);
    const RouteCurve& c = r.curves.at(0);
    EXPECT_NEAR(c.T1, 148.454364, 1e-5);  // with p1 and p2 swapped: 150.284562
    EXPECT_NEAR(c.T2, 130.305303, 1e-5);  // swapped: 128.475105
    EXPECT_NEAR(c.Ly, 149.439510, 1e-5);
    EXPECT_NEAR(c.L, 269.439510, 1e-5);
    EXPECT_NEAR(c.J, 148.454364 + 130.305303 - 269.439510, 1e-5);
    EXPECT_NEAR(c.ZH, 100 + 1000 - 148.454364, 1e-5);
    EXPECT_NEAR(c.QZ, c.ZH + 80 + 149.439510 / 2, 1e-5);
    // E is the distance from JD to the middle of the arc, where the tangent
    // has turned by φ = β1 + Ly/(2R) = (α + β1 − β2)/2 = 0.382399 rad: in the
    // frame of ZH (north along the back tangent, east inside),
    // x = q1 + R·sin φ = 39.976296 + 111.944231, y = p1 + R·(1 − cos φ) = 0.888325 + 21.668383.
    const double x = 1000 - 148.454364 + 39.976296 + 111.944231, y = 0.888325 + 21.668383;
    EXPECT_NEAR(c.E, std::hypot(1000 - x, y), 1e-5);  // 22.821467
}

TEST(UnequalTransitions, BothHalvesMeetAtQZ)
{
    for (const auto& cells : {unequalRoad(), classTwoRoad()}) {
        const Route r = computeRoute(readRoutePoints(cells), 0);
        for (const RouteCurve& c : r.curves) {
            const SurveyPoint a = fromZH(c.first, c.QZ - c.ZH);
            const SurveyPoint b = fromHZ(c.second, c.HZ - c.QZ);
            EXPECT_NEAR(a.X, b.X, 1e-6) << c.name;
            EXPECT_NEAR(a.Y, b.Y, 1e-6) << c.name;
            EXPECT_NEAR(a.azimuth, b.azimuth, 1e-9) << c.name;
        }
    }
}

TEST(PlainCircle, ElementsOfTheCircleAlone)
{
    // JD 500 m east of BP, turning left 90° onto the north, R 200, no transitions:
    // T = R, L = πR/2, E = R(√2 − 1), J = 2R − πR/2.
    const Route r = computeRoute(readRoutePoints({{"BP", "0", "0"}, {"JD1", "0", "500", "200"}, {"EP", "500", "500"}}), 0);
    const RouteCurve& c = r.curves.at(0);
    EXPECT_TRUE(c.circle());
    EXPECT_EQ(c.k, -1);
    EXPECT_NEAR(c.T1, 200, 1e-9);
    EXPECT_NEAR(c.T2, 200, 1e-9);
    EXPECT_NEAR(c.L, 100 * kPi, 1e-9);
    EXPECT_NEAR(c.E, 200 * (std::sqrt(2.0) - 1), 1e-9);
    EXPECT_NEAR(r.KEP, 500 + 500 - (400 - 100 * kPi), 1e-9);
    // QZ on the arc of centre (200, 300): 200·(1 − cos 45°) north, 300 + 200·sin 45° east.
    const SurveyPoint qz = routePointAt(r, c.QZ);
    EXPECT_NEAR(qz.X, 200 - 200 * std::cos(kPi / 4), 1e-9);
    EXPECT_NEAR(qz.Y, 300 + 200 * std::sin(kPi / 4), 1e-9);
}

TEST(RouteStakes, EveryStakeOnceInOrderWithMainPointsNamed)
{
    const Route r = classTwoRoute();
    const CoordinateTable t = routeStakes(r, 20, {1000.5, 1000.5000004}, 0);
    for (std::size_t i = 1; i < t.stakes.size(); ++i)
        EXPECT_GT(t.stakes[i].K - t.stakes[i - 1].K, 1e-6) << i;
    auto named = [&t](const std::string& name) {
        for (const CoordinateStake& s : t.stakes)
            if (s.name == name)
                return s.K;
        return -1.0;
    };
    // YZ2 and ZH3 are 0.9 mm apart: two stakes.
    EXPECT_NEAR(named("ZH3") - named("YZ2"), 0.0009, 0.00005);
    EXPECT_EQ(named("BP"), 0);
    EXPECT_NEAR(named("EP"), r.KEP, 1e-9);
    EXPECT_EQ(named("HY2"), -1.0);  // a plain circle has no HY
    // Whole 20 m stakes from 0 to 3700, 6·3 + 5·… main points, BP and EP on
    // their own, and one extra stake (the two typed within 1e-6 m are one).
    std::size_t whole = 0, extra = 0;
    for (const CoordinateStake& s : t.stakes) {
        whole += s.name.empty() && std::fmod(s.K, 20) == 0;
        extra += s.name.empty() && std::fmod(s.K, 20) != 0;
    }
    EXPECT_EQ(whole, 185u);  // 20 … 3700 (0 is BP)
    EXPECT_EQ(extra, 1u);
}

// How far the reverse calculation may miss a stake: 1e-6 m, except at HY and
// YH, where the series of the transition end a step of about Ls⁵/(34560·R⁴)
// away from the arc: twice that there.
double reverseTolerance(const Route& r, double K)
{
    double tolerance = 1e-6;
    for (const RouteCurve& c : r.curves) {
        const double Ls = std::max(c.Ls1, c.Ls2);
        if (std::fabs(K - c.HY) < 1e-6 || std::fabs(K - c.YH) < 1e-6)
            tolerance = std::max(tolerance, 2 * std::pow(Ls, 5) / (34560 * std::pow(c.R, 4)));
    }
    return tolerance;
}

TEST(RouteStakes, SideStakesLieSquareToTheTangent)
{
    const Route r = computeRoute(readRoutePoints(unequalRoad()), 0);
    const CoordinateTable t = routeStakes(r, 10, {}, -7.5);
    for (const CoordinateStake& s : t.stakes) {
        ASSERT_TRUE(s.side);
        EXPECT_NEAR(std::hypot(s.side->X - s.centre.X, s.side->Y - s.centre.Y), 7.5, 1e-9);
        const Foot f = *routeFoot(r, {s.side->X, s.side->Y});
        EXPECT_NEAR(f.K, s.K, reverseTolerance(r, s.K)) << s.K;
        EXPECT_NEAR(f.offset, -7.5, reverseTolerance(r, s.K)) << s.K;
    }
}

// Forward then back on every stake of both routes.
TEST(RouteFoot, EveryStakeComesBackToItsChainage)
{
    for (const auto& cells : {unequalRoad(), classTwoRoad()}) {
        const Route r = computeRoute(readRoutePoints(cells), 0);
        for (const CoordinateStake& s : routeStakes(r, 10, {}, 0).stakes) {
            const auto f = routeFoot(r, {s.centre.X, s.centre.Y});
            ASSERT_TRUE(f) << s.K;
            EXPECT_NEAR(f->K, s.K, reverseTolerance(r, s.K)) << s.name;
            EXPECT_NEAR(f->offset, 0, reverseTolerance(r, s.K)) << s.name;
        }
    }
}

TEST(RouteFoot, APointBeyondTheEndsHasNoFoot)
{
    const Route r = computeRoute(readRoutePoints(unequalRoad()), 0);
    EXPECT_FALSE(routeFoot(r, {-5, 3}));  // behind BP on the first side's line
    const auto f = routeFoot(r, {500, 12});
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->K, 500, 1e-9);
    EXPECT_NEAR(f->offset, 12, 1e-9);  // east of a line heading north is to the right
}

struct Refusal {
    const char* name;
    std::vector<std::vector<std::string>> cells;
    const char* message;  // a piece of the message
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RouteRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(RouteRefusals, NameTheRow)
{
    try {
        computeRoute(readRoutePoints(GetParam().cells), 0);
        FAIL() << "accepted";
    } catch (const common::InputRejected& e) {
        EXPECT_NE(e.text().find(GetParam().message), std::string::npos) << e.text();
    }
}

const Refusal kRefusals[] = {
    {"TwoRows", {{"BP", "0", "0"}, {}, {"EP", "10", "0"}}, "至少要有三行"},
    {"RadiusZero", {{"BP", "0", "0"}, {"A", "100", "0", "0"}, {"EP", "100", "100"}}, "第2行（A）的半径R应大于0"},
    {"NegativeTransition", {{"", "0", "0"}, {"", "100", "0", "50", "-1"}, {"", "100", "100"}}, "第2行（JD1）的缓和曲线长"},
    {"SamePointTwice", {{"BP", "0", "0"}, {"JD1", "0", "0", "50"}, {"EP", "100", "100"}}, "第2行（JD1）与上一行的坐标相同"},
    {"StraightOn", {{"BP", "0", "0"}, {"JD1", "100", "0", "50"}, {"EP", "200", "0"}}, "第2行（JD1）处路线不转折"},
    {"TurnsBack", {{"BP", "0", "0"}, {"JD1", "100", "0", "50"}, {"EP", "50", "0"}}, "第2行（JD1）处路线折回"},
    {"TransitionsOverlap", {{"BP", "0", "0"}, {"JD1", "1000", "0", "100", "60", "60"}, {"EP", "1939.69", "342.02"}},
     "第2行（JD1）的两段缓和曲线重叠"},
    {"CurvesOverlap",
     {{"BP", "0", "0"}, {"JD1", "1000", "0", "500"}, {"JD2", "1000", "100", "500"}, {"EP", "2000", "100"}},
     "第2行（JD1）与第3行（JD2）的曲线重叠"},
    {"FirstSideTooShort", {{"BP", "0", "0"}, {"JD1", "10", "0", "500"}, {"EP", "1000", "1000"}}, "伸到了起点之前"},
    {"LastSideTooShort", {{"BP", "0", "0"}, {"JD1", "1000", "0", "500"}, {"EP", "1000", "10"}}, "伸到了终点之后"},
    {"TextInACell", {{"BP", "0", "0"}, {"JD1", "100", "0", "5O"}, {"EP", "100", "100"}}, "第2行（JD1）的R应为一个数"},
    {"EmptyCoordinate", {{"BP", "0", ""}, {"JD1", "100", "0", "50"}, {"EP", "100", "100"}}, "第1行（BP）的Y应为一个数"},
    {"Infinite", {{"BP", "0", "0"}, {"JD1", "1e999", "0", "50"}, {"EP", "100", "100"}}, "第2行（JD1）的X应为一个数"},
};

INSTANTIATE_TEST_SUITE_P(Route, RouteRefusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RouteInputs, BlankRowsArePassedOverAndRowsKeepTheirNumbers)
{
    const auto points = readRoutePoints({{}, {"", "0", "0"}, {" ", "", ""}, {"", "100", "0", "50"}, {"", "100", "100"}});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].name, "BP");
    EXPECT_EQ(points[1].name, "JD1");
    EXPECT_EQ(points[1].row, 4);
    EXPECT_EQ(points[2].name, "EP");
}

TEST(RouteInputs, ExtraStakes)
{
    EXPECT_EQ(readExtraStakes(" 10, 20.5，30\t40 "), (std::vector<double>{10, 20.5, 30, 40}));
    EXPECT_TRUE(readExtraStakes("  ").empty());
    EXPECT_THROW(readExtraStakes("10 K0+020"), common::InputRejected);
    const Route r = computeRoute(readRoutePoints(unequalRoad()), 0);
    EXPECT_THROW(routeStakes(r, 20, {-0.01}, 0), common::InputRejected);
    EXPECT_THROW(routeStakes(r, 20, {r.KEP + 0.01}, 0), common::InputRejected);
    EXPECT_NO_THROW(routeStakes(r, 20, {r.KEP + 1e-7}, 0));
}

}  // namespace
}  // namespace lismera::route

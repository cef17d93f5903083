#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "coordinatereport.h"
#include "runfailure.h"
#include "stakes.h"
#include "surveycoordinates.h"

using namespace lismera;

namespace {

constexpr double kDegree = std::numbers::pi / 180;

SurveyedCurve placed(const CurveInputs& curve, double XJD, double YJD, double A1, int k, double d = 0)
{
    SurveyInputs in;
    in.XJD = XJD;
    in.YJD = YJD;
    in.A1 = A1;
    in.k = k;
    in.d = d;
    return placeCurve(curve, curveElements(curve), in);
}

// The published design table of a class II road: JD3 turns right, JD4 left.
SurveyedCurve jd3() { return placed({1244.855, 38.1722, 255, 70}, 3355776.6199, 504321.7551, 309.4235, 1); }
SurveyedCurve jd4() { return placed({1934.292, 31.3853, 500, 95}, 3356457.9837, 504176.9164, 347.5957, -1); }

double distance(const SurveyPoint& a, const SurveyPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

}  // namespace

TEST(PublishedRoad, MainPointChainagesAndTheStraightBetweenJD3AndJD4)
{
    const SurveyedCurve c3 = jd3();
    const SurveyedCurve c4 = jd4();
    EXPECT_NEAR(c3.e.ZH, 1121.074, 0.001);
    EXPECT_NEAR(c3.e.HZ, 1361.485, 0.001);
    EXPECT_NEAR(c4.e.ZH, 1744.881, 0.001);

    // HZ of JD3 to ZH of JD4: 383.397 m on azimuth 347°59′57″, and the
    // chainages agree with that length.
    const double straight = distance(c3.HZ, c4.ZH);
    EXPECT_NEAR(straight, 383.397, 0.001);
    EXPECT_EQ(azimuthText(std::atan2(c4.ZH.Y - c3.HZ.Y, c4.ZH.X - c3.HZ.X)), "347°59′57″");
    EXPECT_EQ(azimuthText(c3.A2), "347°59′57″");
    EXPECT_NEAR(c3.e.HZ + straight, c4.e.ZH, 0.001);
}

TEST(SurveyedCurve, BothHalvesMeetAtQZ)
{
    const SurveyedCurve curves[] = {
        jd3(), jd4(),
        placed({500, 75.2030, 60, 40}, 1000, 2000, 120, 1),  // tight, long transitions
        placed({500, 20, 300, 0}, 0, 0, 200.1510, -1),       // a plain circle
    };
    for (const SurveyedCurve& c : curves) {
        const double half = c.e.Lh / 2;
        const SurveyPoint a = fromZH(c, half);
        const SurveyPoint b = fromHZ(c, half);
        EXPECT_LT(distance(a, b), 1e-6) << c.curve.R;
        EXPECT_NEAR(a.azimuth, b.azimuth, 1e-12) << c.curve.R;
    }
}

TEST(SurveyedCurve, PlainCircleOfQuarterTurnRightAndLeft)
{
    // JD (1000, 500) heading north, R = 100, α = 90°: T = 100, the centre
    // 100 m to the inside of ZH (900, 500), QZ at 45° round the arc from it.
    const double offset = 100 * (1 - std::sqrt(0.5));
    const struct {
        int k;
        double HZY, QZY;
    } cases[] = {{1, 600, 500 + offset}, {-1, 400, 500 - offset}};
    for (const auto& t : cases) {
        const SurveyedCurve c = placed({1000, 90, 100, 0}, 1000, 500, 0, t.k);
        EXPECT_NEAR(c.ZH.X, 900, 1e-5);
        EXPECT_NEAR(c.ZH.Y, 500, 1e-5);
        EXPECT_NEAR(c.HZ.X, 1000, 1e-5);
        EXPECT_NEAR(c.HZ.Y, t.HZY, 1e-5);
        const SurveyPoint qz = pointAt(c, c.e.QZ);
        EXPECT_NEAR(qz.X, 900 + 100 * std::sqrt(0.5), 1e-5);
        EXPECT_NEAR(qz.Y, t.QZY, 1e-5);
        EXPECT_NEAR(qz.azimuth, t.k * 45 * kDegree, 1e-6);
        // On the tangents beyond the ends.
        EXPECT_NEAR(pointAt(c, c.e.ZH - 10).X, 890, 1e-5);
        EXPECT_NEAR(pointAt(c, c.e.HZ + 10).Y, t.HZY + t.k * 10, 1e-5);
    }
}

TEST(SurveyedCurve, ALeftCurveIsTheRightOneMirroredInTheBackTangent)
{
    const CurveInputs curve{1244.855, 38.1722, 255, 70};
    const SurveyedCurve right = placed(curve, 3355776.6199, 504321.7551, 309.4235, 1, 6);
    const SurveyedCurve left = placed(curve, 3355776.6199, 504321.7551, 309.4235, -1, 6);
    const CoordinateTable r = coordinateTable(right);
    const CoordinateTable l = coordinateTable(left);
    ASSERT_EQ(r.stakes.size(), l.stakes.size());
    const double A1 = right.A1;
    for (std::size_t i = 0; i < r.stakes.size(); ++i) {
        // Along and across the back tangent from JD.
        const auto along = [&](const SurveyPoint& p) {
            return (p.X - 3355776.6199) * std::cos(A1) + (p.Y - 504321.7551) * std::sin(A1);
        };
        const auto across = [&](const SurveyPoint& p) {
            return -(p.X - 3355776.6199) * std::sin(A1) + (p.Y - 504321.7551) * std::cos(A1);
        };
        const SurveyPoint& a = r.stakes[i].centre;
        const SurveyPoint& b = l.stakes[i].centre;
        EXPECT_NEAR(along(a), along(b), 1e-7) << r.stakes[i].K;
        EXPECT_NEAR(across(a), -across(b), 1e-7) << r.stakes[i].K;
        EXPECT_NEAR(a.azimuth - A1, A1 - b.azimuth, 1e-12) << r.stakes[i].K;
        // A side stake 6 m to the right lies outside a right curve and
        // inside a left one: mirrored, it is the left curve's stake 6 m to the left.
        EXPECT_NEAR(across(*r.stakes[i].side), -across(sideStake(b, -6)), 1e-7) << r.stakes[i].K;
    }
}

TEST(SurveyedCurve, TheClothoidAgreesWithItsIntegralAndStepsOntoTheArcByTheKnownAmount)
{
    // x = ∫cos(s²/(2R·LS)) ds, y = ∫sin(…) ds by Simpson's rule; the three
    // series terms leave an error far below 1e-6 m at R 255, LS 70.
    const CurveElements e = curveElements({1244.855, 38.1722, 255, 70});
    for (double l : {10.0, 35.0, 70.0}) {
        const int n = 2000;
        const double h = l / n;
        double x = 0, y = 0;
        for (int i = 0; i <= n; ++i) {
            const double s = i * h;
            const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
            x += w * std::cos(s * s / (2 * 255 * 70));
            y += w * std::sin(s * s / (2 * 255 * 70));
        }
        const TangentOffsets o = tangentOffsets(e, l);
        EXPECT_NEAR(o.x, x * h / 3, 1e-6) << l;
        EXPECT_NEAR(o.y, y * h / 3, 1e-6) << l;
        EXPECT_NEAR(o.tau, l * l / (2 * 255 * 70), 1e-15) << l;
    }
    // Where the transition meets the arc the offsets step by about
    // LS⁵/(34560·R⁴) along the tangent, because P and Q keep two terms.
    const TangentOffsets end = tangentOffsets(e, 70);
    const TangentOffsets arc = tangentOffsets(e, std::nextafter(70.0, 71.0));
    EXPECT_NEAR(end.x - arc.x, std::pow(70, 5) / (34560 * std::pow(255, 4)), 1e-6);
    EXPECT_NEAR(end.y, arc.y, 1e-6);
    EXPECT_NEAR(end.tau, arc.tau, 1e-12);
}

TEST(SurveyedCurve, AzimuthsCarryOnAcrossNorth)
{
    // 359° and 2° to the right: the forward tangent runs at 1°, the middle of
    // the curve at north. Back from 1° by 2° to the left is 359° again.
    const SurveyedCurve right = placed({1000, 2, 500, 0}, 0, 0, 359, 1);
    EXPECT_EQ(azimuthText(right.A2), "1°00′00″");
    EXPECT_EQ(azimuthText(pointAt(right, right.e.QZ).azimuth), "0°00′00″");
    EXPECT_NEAR(right.HZ.X, right.e.Th * std::cos(1 * kDegree), 1e-5);
    EXPECT_NEAR(right.HZ.Y, right.e.Th * std::sin(1 * kDegree), 1e-5);
    const SurveyedCurve left = placed({1000, 2, 500, 0}, 0, 0, 1, -1);
    EXPECT_EQ(azimuthText(left.A2), "359°00′00″");
    EXPECT_NEAR(left.HZ.Y, -left.e.Th * std::sin(1 * kDegree), 1e-5);
}

TEST(SurveyedCurve, ThePlainCircleNamesItsThreeMainPoints)
{
    // A circle: ZH = HY and YH = HZ, named ZY, QZ, YZ.
    const CoordinateTable circle = coordinateTable(placed({100, 10, 100, 0}, 1000, 2000, 45.3015, 1));
    // ZY 91.251, QZ 99.978, YZ 108.704, and the whole ten 100 between QZ and YZ.
    ASSERT_EQ(circle.stakes.size(), 4u);
    EXPECT_EQ(circle.stakes[0].name, "ZY");
    EXPECT_EQ(circle.stakes[1].name, "QZ");
    EXPECT_EQ(circle.stakes[2].name, "");
    EXPECT_EQ(circle.stakes[2].K, 100);
    EXPECT_EQ(circle.stakes[3].name, "YZ");
}

TEST(SurveyedCurve, TheCoordinateTableHasEveryWholeTenAndEveryMainPointOnce)
{
    // JD 100, α 20°, R 100, LS 20: ZH 72.341, HY 92.341, QZ 99.795, YH 107.248,
    // HZ 127.248, each just after a whole ten. The stake table lets HY, QZ and
    // YH take the places of 90, 100 and 120; the surveyor needs those pegs too.
    const SurveyedCurve c = placed({100, 20, 100, 20}, 0, 0, 90, 1);
    const std::vector<std::pair<double, std::string>> expected{
        {72.341, "ZH"}, {80, ""}, {90, ""}, {92.341, "HY"}, {99.795, "QZ"}, {100, ""},
        {107.248, "YH"}, {110, ""}, {120, ""}, {127.248, "HZ"},
    };
    const CoordinateTable table = coordinateTable(c);
    ASSERT_EQ(table.stakes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(table.stakes[i].K, expected[i].first, 0.0005) << i;
        EXPECT_EQ(table.stakes[i].name, expected[i].second) << i;
    }

    // A main point on a whole ten is listed once, by its name: JD 1030 with
    // T = 1030 − 1000 puts ZH on 1000 exactly.
    const SurveyedCurve onTen = placed({1000 + curveElements({1000, 30, 500, 100}).Th, 30, 500, 100}, 0, 0, 0, 1);
    const CoordinateTable t = coordinateTable(onTen);
    EXPECT_EQ(t.stakes[0].name, "ZH");
    EXPECT_NEAR(t.stakes[1].K, 1010, 1e-9);
}

TEST(SurveyedCurve, EveryStakeAndSideStakeReversesToItsChainageAndOffset)
{
    // The surveyor's check. Near HY and YH the foot can land on the other
    // side of the step of about LS⁵/(34560·R⁴) (1.2e-5 m here, 3.6e-6 m at JD4).
    for (const SurveyedCurve& c : {jd3(), jd4()}) {
        const CoordinateTable table = coordinateTable(c);
        std::vector<double> chainages{c.e.ZH - c.e.Th, c.e.ZH - 40, c.e.HZ + 40, c.e.HZ + c.e.Th};
        for (const CoordinateStake& s : table.stakes)
            chainages.push_back(s.K);
        for (double K : chainages)
            for (double d : {0.0, 7.5, -7.5, -30.0}) {
                const SurveyPoint p = sideStake(pointAt(c, K), d);
                const auto foot = footOf(c, {p.X, p.Y});
                ASSERT_TRUE(foot) << K << ' ' << d;
                EXPECT_NEAR(foot->K, K, 2e-5) << K << ' ' << d;
                EXPECT_NEAR(foot->offset, d, 2e-5) << K << ' ' << d;
            }
    }
}

TEST(SurveyedCurve, APointWithNoFootInRangeHasNone)
{
    const SurveyedCurve c = jd3();
    for (double K : {c.e.ZH - c.e.Th - 1, c.e.HZ + c.e.Th + 1})
        for (double d : {0.0, 5.0, -5.0}) {
            const SurveyPoint p = sideStake(pointAt(c, K), d);
            EXPECT_FALSE(footOf(c, {p.X, p.Y})) << K << ' ' << d;
        }
}

TEST(SurveyedCurve, AmongSeveralFeetTheNearestIsTaken)
{
    // Quarter circle right from north, centre (900, 600). A point beyond the
    // centre has three feet: on the back tangent (114.142 m away), on the arc
    // (118.6 m) and on the forward tangent (112.142 m), which is taken.
    const SurveyedCurve c = placed({1000, 90, 100, 0}, 1000, 500, 0, 1);
    const auto foot = footOf(c, {887.858, 614.142});
    ASSERT_TRUE(foot);
    EXPECT_NEAR(foot->K, c.e.HZ + 14.142, 1e-5);
    EXPECT_NEAR(foot->offset, 112.142, 1e-5);
}

TEST(SurveyInputs, ReadsTheFieldsAndRefusesWhatIsNotOneNumberOrNoAngle)
{
    const SurveyInputs in = readSurveyInputs(" 3355776.6199", "504321.7551 ", "309.4235", false, "");
    EXPECT_EQ(in.XJD, 3355776.6199);
    EXPECT_EQ(in.YJD, 504321.7551);
    EXPECT_EQ(in.A1, 309.4235);
    EXPECT_EQ(in.k, -1);
    EXPECT_EQ(in.d, 0);
    EXPECT_EQ(readSurveyInputs("0", "0", "0", true, "-2.5").d, -2.5);
    EXPECT_NEAR(azimuthRadians(309.4235), (309 + 42 / 60.0 + 35 / 3600.0) * kDegree, 1e-14);
    EXPECT_NEAR(azimuthRadians(0.00305), 30.5 / 3600 * kDegree, 1e-15);  // seconds keep their fraction

    const struct {
        const char *X, *Y, *A, *d, *message;
    } refused[] = {
        {"", "1", "1", "", "请在交点坐标X栏中输入一个数！"},
        {"3355776.6199m", "1", "1", "", "请在交点坐标X栏中输入一个数！"},
        {"1", "1e999", "1", "", "请在交点坐标Y栏中输入一个数！"},
        {"1", "1", "", "", "请在后视方位角栏中输入一个数（度分秒，如309°42′35″输入309.4235）！"},
        {"1", "1", "309 4235", "", "请在后视方位角栏中输入一个数（度分秒，如309°42′35″输入309.4235）！"},
        {"1", "1", "360", "", "后视方位角应不小于0且小于360！"},
        {"1", "1", "-0.1", "", "后视方位角应不小于0且小于360！"},
        {"1", "1", "309.6", "", "后视方位角的分、秒应小于60！"},
        {"1", "1", "309.4260", "", "后视方位角的分、秒应小于60！"},
        {"1", "1", "1", "5m", "请在边桩偏距栏中输入一个数，不设边桩时可空着！"},
    };
    for (const auto& r : refused) {
        try {
            readSurveyInputs(r.X, r.Y, r.A, true, r.d);
            ADD_FAILURE() << "accepted " << r.X << ' ' << r.Y << ' ' << r.A << ' ' << r.d;
        } catch (const common::InputRejected& e) {
            EXPECT_EQ(e.text(), r.message);
            EXPECT_EQ(e.title(), "");
        }
    }
    EXPECT_EQ(readSurveyInputs("1", "1", "309.4259", true, "").A1, 309.4259);
    EXPECT_THROW(readMeasuredPoint("1", ""), common::InputRejected);
}

TEST(SurveyedCurve, RefusesACurveThatHasNoSettingOut)
{
    SurveyInputs in;
    const char* wrongCurve = "坐标计算要求偏角大于0°且小于180°、曲线半径大于零、Lismera长度不小于零！";
    const struct {
        CurveInputs curve;
        const char* message;
    } refused[] = {
        {{1000, 38.7522, 255, 70}, "偏角角度α的分、秒应小于60！"},
        {{1000, 38.1760, 255, 70}, "偏角角度α的分、秒应小于60！"},
        {{1000, 38.1722, -255, 0}, wrongCurve},
        {{1000, 38.1722, 255, -10}, wrongCurve},
        {{1000, -38.1722, 255, 0}, "平曲线半径过短或Lismera长度过长，请重新拟定！"},  // αr < 2·β0 = 0
        {{1000, 180, 255, 0}, wrongCurve},
        {{1000, 0.000001, 255, 0}, wrongCurve},  // α rounds to 0″
        {{1000, 90, 100, 200}, "平曲线半径过短或Lismera长度过长，请重新拟定！"},
    };
    for (const auto& r : refused) {
        try {
            placeCurve(r.curve, curveElements(r.curve), in);
            ADD_FAILURE() << "accepted " << r.curve.alpha << ' ' << r.curve.R << ' ' << r.curve.LS;
        } catch (const common::InputRejected& e) {
            EXPECT_EQ(e.text(), r.message) << r.curve.alpha << ' ' << r.curve.R << ' ' << r.curve.LS;
        }
    }
    EXPECT_NO_THROW(placeCurve({1000, 179.5959, 255, 0}, curveElements({1000, 179.5959, 255, 0}), in));
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "curveplan.h"
#include "stakes.h"
#include "rounding.h"
#include "transitioncurve.h"

using namespace lismera;

namespace {

// A curve of 30° with R = 300 m and transitions of 60 m, JD at K1+000.
CurveElements example() { return curveElements({1000, 30, 300, 60}); }

// The point of the scene line `text x,y "name"`.
drawing::Point labelled(const drawing::Picture& p, const std::string& name)
{
    for (const std::string& line : drawing::sceneLines(p)) {
        const std::string tail = " \"" + name + "\"";
        if (line.rfind("text ", 0) == 0 && line.size() > tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
            drawing::Point at;
            std::sscanf(line.c_str(), "text %lf,%lf", &at.x, &at.y);
            return at;
        }
    }
    ADD_FAILURE() << "no label " << name;
    return {};
}

// The markers in the order drawn: JD, ZH, HY, QZ, YH, HZ.
std::vector<drawing::Point> markers(const drawing::Picture& p)
{
    std::vector<drawing::Point> points;
    for (const drawing::Primitive& item : p.layers.at(0).items)
        if (item.kind == drawing::Kind::Marker)
            points.push_back(item.points.at(0));
    return points;
}

}  // namespace

// The main points by the geometry of the curve, not by the stake offsets:
// HZ on the forward tangent at Th from JD, QZ at Eh from JD towards the
// centre (Q, R + P), HY at the end of the clothoid, YH its mirror image in
// the bisector of the tangents.
TEST(CurvePlan, MainPointsLieWhereTheGeometryPutsThem)
{
    const CurveElements e = example();
    const drawing::Picture plan = curvePlan(e);
    ASSERT_EQ(plan.layers.size(), 1u);
    EXPECT_EQ(plan.layers[0].name, "plan");

    const double a = e.alpha_r;
    const double R = e.R, LS = e.LS;
    const double cx = e.Q, cy = R + e.P;
    const double toCentre = std::hypot(cx - e.Th, cy);
    const double hyX = LS - std::pow(LS, 5) / (40 * R * R * LS * LS);
    const double hyY = std::pow(LS, 3) / (6 * R * LS) - std::pow(LS, 7) / (336 * R * R * R * std::pow(LS, 3));
    // Mirror in the bisector through JD with direction (cos(a/2 + 90°)...): reflect about the line JD→centre.
    const double ux = (cx - e.Th) / toCentre, uy = cy / toCentre;
    const double rx = hyX - e.Th, ry = hyY;
    const double along = rx * ux + ry * uy;
    const struct {
        const char* name;
        double x, y;
    } expected[] = {
        {"ZH", 0, 0},
        {"HY", hyX, hyY},
        {"QZ", e.Th + e.Eh * ux, e.Eh * uy},
        {"YH", e.Th + 2 * along * ux - rx, 2 * along * uy - ry},
        {"HZ", e.Th * (1 + std::cos(a)), e.Th * std::sin(a)},
        {"JD", e.Th, 0},
    };
    for (const auto& m : expected) {
        SCOPED_TRACE(m.name);
        const drawing::Point at = labelled(plan, m.name);
        EXPECT_NEAR(at.x, m.x, 1.5e-4);
        EXPECT_NEAR(at.y, m.y, 1.5e-4);
    }
}

// The two halves, each from its own end, meet at QZ without a step, and the
// curve runs to the inside (y ≥ 0) from ZH to HZ.
TEST(CurvePlan, CurveIsContinuousAndTurnsInwards)
{
    const CurveElements e = example();
    const drawing::Picture plan = curvePlan(e);
    const drawing::Primitive* curve = nullptr;
    for (const drawing::Primitive& item : plan.layers[0].items)
        if (item.kind == drawing::Kind::Polyline && item.bold)
            curve = &item;
    ASSERT_NE(curve, nullptr);
    const double piece = e.Lh / 200;
    for (std::size_t k = 1; k < curve->points.size(); ++k) {
        const double d = std::hypot(curve->points[k].x - curve->points[k - 1].x,
                                    curve->points[k].y - curve->points[k - 1].y);
        EXPECT_LE(d, piece * 1.0001) << "between points " << k - 1 << " and " << k;
        EXPECT_GE(curve->points[k].y, 0);
    }
    EXPECT_NEAR(e.HZ - e.ZH, e.Lh, 1e-9);
}

// A tick at every stake of the table while there are few enough to tell apart.
TEST(CurvePlan, TicksEveryStakeOfAShortCurveAndNoneOfAVeryLongOne)
{
    auto ticks = [](const CurveElements& e) {
        std::size_t n = 0;
        const drawing::Picture plan = curvePlan(e);  // kept: a loop over a temporary's member outlives it
        for (const drawing::Primitive& item : plan.layers[0].items)
            n += item.kind == drawing::Kind::Polyline && item.points.size() == 2 ? 1 : 0;
        return n;
    };
    // ZH at K0+72.341 to HZ at K0+127.248: one tick per row of the stake table.
    const CurveElements shortCurve = curveElements({100, 20, 100, 20});
    EXPECT_EQ(ticks(shortCurve), stakeTableLines(shortCurve).size() - 3);
    // R = 10 km over 150°: some 26 km of curve, far beyond the ticks' limit.
    EXPECT_EQ(ticks(curveElements({50000, 150, 10000, 100})), 0u);
}

// In survey coordinates the plan is the local one laid off from ZH: along the
// back azimuth A1 and, for a right turn, to its right (X north, Y east). ZH
// and HZ by hand: JD ∓ Th along A1 and A2 = A1 + α.
TEST(CurvePlan, SurveyPlanIsTheLocalPlanLaidOffFromZH)
{
    const CurveInputs curve{1000, 30, 300, 60};
    const CurveElements e = curveElements(curve);
    const SurveyInputs in = readSurveyInputs("5000", "3000", "45", true, "");
    const SurveyedCurve c = placeCurve(curve, e, in);
    const drawing::Picture plan = surveyPlan(c);
    EXPECT_TRUE(plan.surveyAxes);
    const double A1 = common::kPi / 4;
    const double a = e.alpha_r;
    const std::vector<drawing::Point> marked = markers(plan);
    ASSERT_EQ(marked.size(), 6u);
    const drawing::Point zh = marked[1];
    const drawing::Point hz = marked[5];
    // The survey azimuth is worked out with the full π, the elements with 3.1415926.
    EXPECT_NEAR(zh.x, 5000 - e.Th * std::cos(A1), 2e-4);
    EXPECT_NEAR(zh.y, 3000 - e.Th * std::sin(A1), 2e-4);
    EXPECT_NEAR(hz.x, 5000 + e.Th * std::cos(A1 + a), 2e-4);
    EXPECT_NEAR(hz.y, 3000 + e.Th * std::sin(A1 + a), 2e-4);
    const drawing::Picture local = curvePlan(e);
    for (std::size_t i : {2, 3, 4}) {
        SCOPED_TRACE(i);
        const drawing::Point l = markers(local).at(i);
        const drawing::Point s = marked[i];
        EXPECT_NEAR(s.x, zh.x + l.x * std::cos(A1) - l.y * std::sin(A1), 3e-4);
        EXPECT_NEAR(s.y, zh.y + l.x * std::sin(A1) + l.y * std::cos(A1), 3e-4);
    }
}

// The labels of the north-up plan stand clear of the curve, on its outside,
// and a north arrow points up the page (+X).
TEST(CurvePlan, SurveyPlanLabelsStandOutsideTheCurveAndNorthIsMarked)
{
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        const CurveInputs curve{1000, 30, 300, 60};
        const SurveyedCurve c = placeCurve(curve, curveElements(curve), readSurveyInputs("5000", "3000", "45", right, ""));
        const drawing::Picture plan = surveyPlan(c);
        std::vector<drawing::Point> line;
        for (const drawing::Primitive& item : plan.layers.at(0).items)
            if (item.kind == drawing::Kind::Polyline && item.bold)
                line = item.points;
        ASSERT_FALSE(line.empty());
        // The centre of the arc: R + P square to the back tangent from the
        // point Q along it from ZH, to the right for a right turn.
        const double A1 = common::kPi / 4, k = right ? 1 : -1;
        const drawing::Point zh = markers(plan).at(1);
        const drawing::Point centre{zh.x + c.e.Q * std::cos(A1) - k * (300 + c.e.P) * std::sin(A1),
                                    zh.y + c.e.Q * std::sin(A1) + k * (300 + c.e.P) * std::cos(A1)};
        const double tick = c.e.Lh / 80;
        for (const char* name : {"ZH", "HY", "QZ", "YH", "HZ"}) {
            SCOPED_TRACE(name);
            const drawing::Point at = labelled(plan, name);
            double nearest = 1e300;
            for (const drawing::Point& q : line)
                nearest = std::min(nearest, std::hypot(at.x - q.x, at.y - q.y));
            EXPECT_GT(nearest, 3 * tick);
            EXPECT_GT(std::hypot(at.x - centre.x, at.y - centre.y), 300 + 3 * tick);
        }
        int arrows = 0;
        for (const drawing::Primitive& item : plan.layers.at(0).items)
            if (item.kind == drawing::Kind::Arrow) {
                ++arrows;
                EXPECT_GT(item.points[1].x, item.points[0].x);
                EXPECT_EQ(item.points[1].y, item.points[0].y);
            }
        EXPECT_EQ(arrows, 1);
        labelled(plan, "北");
    }
}

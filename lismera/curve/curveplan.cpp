#include "curveplan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "rounding.h"
#include "runfailure.h"
#include "stakes.h"
#include "surveycoordinates.h"

namespace lismera {

using common::checked;

namespace {

struct Frame {
    double cosA, sinA;     // direction of the forward tangent
    drawing::Point JD, HZ;
};

Frame frame(const CurveElements& e)
{
    Frame f{std::cos(e.alpha_r), std::sin(e.alpha_r), {e.Th, 0}, {}};
    f.HZ = {checked(e.Th + e.Th * f.cosA), checked(e.Th * f.sinA)};
    return f;
}

drawing::Point along(const drawing::Point& from, double dx, double dy, double t)
{
    return {checked(from.x + t * dx), checked(from.y + t * dy)};
}

}  // namespace

drawing::Point planPoint(const CurveElements& e, double V)
{
    const Frame f = frame(e);
    const Stake s = stakeAt(e, V);
    if (V <= e.ZH)
        return {-s.X, 0};
    if (V >= e.HZ)
        return along(f.HZ, f.cosA, f.sinA, s.X);
    if (V < e.QZ)
        return {s.X, s.Y};
    // From HZ: X back along the forward tangent, Y square to it towards the inside.
    return {checked(f.HZ.x - s.X * f.cosA - s.Y * f.sinA), checked(f.HZ.y - s.X * f.sinA + s.Y * f.cosA)};
}

namespace {

// The plan through the points at(chainage): tangents through JD, the curve,
// the stake ticks on the side away from the curve's centre (outward = k·(dy, −dx)
// for the direction (dx, dy) of travel), the main points.
drawing::Picture drawPlan(const CurveElements& e, const std::function<drawing::Point(double)>& at,
                          const drawing::Point& JD, double k, bool labelsOutside)
{
    drawing::Picture p;
    p.trueScale = true;
    p.layer("plan");

    // The tangents reach beyond the curve by a transition length, or a fifth of the tangent.
    const double reach = std::max(std::fabs(e.LS), std::fabs(e.Th) / 5);
    p.polyline({at(e.ZH - reach), JD, at(e.HZ + reach)});

    // The curve through two hundred points and the main points.
    std::vector<double> chainages;
    const int pieces = 200;
    for (int n = 0; n <= pieces; ++n)
        chainages.push_back(e.ZH + (e.HZ - e.ZH) * n / pieces);
    for (double V : {e.HY, e.QZ, e.YH})
        chainages.push_back(V);
    std::sort(chainages.begin(), chainages.end());
    std::vector<drawing::Point> curve;
    for (double V : chainages)
        curve.push_back(at(V));
    p.polyline(curve, true);

    // A tick at each stake, square to the curve, towards the outside. A
    // curve of more than kMaxTicks stakes (over 20 km) would show them as
    // one solid band at any size; it gets none, only its main points.
    const double tick = std::fabs(e.Lh) / 80;
    const double step = std::max(std::fabs(e.Lh) * 1e-4, 1e-3);
    std::vector<double> stakes = stakeTableChainages(e);
    if (stakes.size() > kMaxTicks)
        stakes.clear();
    // The unit vector square to the curve at V, away from its centre; none
    // where the curve has no direction (a curve of no length).
    const auto outward = [&](double V) -> std::optional<drawing::Point> {
        const drawing::Point a = at(std::max(V - step, e.ZH));
        const drawing::Point b = at(std::min(V + step, e.HZ));
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        if (length == 0)
            return std::nullopt;
        return drawing::Point{k * dy / length, -k * dx / length};
    };
    for (double V : stakes) {
        const auto out = outward(V);
        if (!out)
            continue;
        const drawing::Point from = at(V);
        p.polyline({from, along(from, out->x, out->y, tick)});
    }

    // Labels outside the curve stand beyond the ticks, clear of the line;
    // JD's beyond JD, away from QZ.
    const double gap = labelsOutside ? 4 * tick : 0;
    p.marker(JD);
    const drawing::Point QZ = at(e.QZ);
    const double toJD = std::hypot(JD.x - QZ.x, JD.y - QZ.y);
    p.text(toJD > 0 ? along(JD, (JD.x - QZ.x) / toJD, (JD.y - QZ.y) / toJD, gap) : JD, "JD");
    const std::pair<const char*, double> mains[] = {
        {"ZH", e.ZH}, {"HY", e.HY}, {"QZ", e.QZ}, {"YH", e.YH}, {"HZ", e.HZ}};
    for (const auto& [name, V] : mains) {
        const drawing::Point point = at(V);
        p.marker(point);
        const auto out = outward(V);
        p.text(out ? along(point, out->x, out->y, gap) : point, name);
    }
    return p;
}

}  // namespace

drawing::Picture curvePlan(const CurveElements& e)
{
    return drawPlan(e, [&e](double V) { return planPoint(e, V); }, frame(e).JD, 1, false);
}

drawing::Picture surveyPlan(const SurveyedCurve& c)
{
    drawing::Picture p = drawPlan(
        c.e,
        [&c](double V) {
            const SurveyPoint s = pointAt(c, V);
            return drawing::Point{s.X, s.Y};
        },
        {c.in.XJD, c.in.YJD}, c.in.k, true);
    p.surveyAxes = true;

    // A north arrow beside the plan, at its north-west corner: X (north) is
    // drawn up, so the arrow runs along +x, a tenth of the plan's size long.
    double minY = c.in.YJD, maxX = c.in.XJD, minX = c.in.XJD, maxY = c.in.YJD;
    for (const drawing::Primitive& item : p.layers.back().items)
        for (const drawing::Point& q : item.points) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
    const double size = std::max({maxX - minX, maxY - minY, 1.0}) / 10;
    const drawing::Point head{maxX, minY - size};
    p.arrow({checked(maxX - size), head.y}, head);
    p.text({checked(maxX + size / 4), head.y}, "北");
    return p;
}

}  // namespace lismera

#include "curveplan.h"

#include <algorithm>
#include <cmath>

#include "rounding.h"
#include "runfailure.h"
#include "stakes.h"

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

drawing::Picture curvePlan(const CurveElements& e)
{
    const Frame f = frame(e);
    drawing::Picture p;
    p.trueScale = true;
    p.layer("plan");

    // The tangents reach beyond the curve by a transition length, or a fifth of the tangent.
    const double reach = std::max(std::fabs(e.LS), std::fabs(e.Th) / 5);
    p.polyline({{-reach, 0}, f.JD, along(f.HZ, f.cosA, f.sinA, reach)});

    // The curve through two hundred points and the main points.
    std::vector<double> chainages;
    const int pieces = 200;
    for (int k = 0; k <= pieces; ++k)
        chainages.push_back(e.ZH + (e.HZ - e.ZH) * k / pieces);
    for (double V : {e.HY, e.QZ, e.YH})
        chainages.push_back(V);
    std::sort(chainages.begin(), chainages.end());
    std::vector<drawing::Point> curve;
    for (double V : chainages)
        curve.push_back(planPoint(e, V));
    p.polyline(curve, true);

    // A tick at each stake, square to the curve, towards the outside. A
    // curve of more than kMaxTicks stakes (over 20 km) would show them as
    // one solid band at any size; it gets none, only its main points.
    const double tick = std::fabs(e.Lh) / 80;
    const double step = std::max(std::fabs(e.Lh) * 1e-4, 1e-3);
    std::vector<double> stakes = stakeTableChainages(e);
    if (stakes.size() > kMaxTicks)
        stakes.clear();
    for (double V : stakes) {
        const drawing::Point a = planPoint(e, std::max(V - step, e.ZH));
        const drawing::Point b = planPoint(e, std::min(V + step, e.HZ));
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        if (length == 0)
            continue;
        const drawing::Point at = planPoint(e, V);
        p.polyline({at, along(at, dy / length, -dx / length, tick)});
    }

    p.marker(f.JD);
    p.text(f.JD, "JD");
    const std::pair<const char*, double> mains[] = {
        {"ZH", e.ZH}, {"HY", e.HY}, {"QZ", e.QZ}, {"YH", e.YH}, {"HZ", e.HZ}};
    for (const auto& [name, V] : mains) {
        const drawing::Point at = planPoint(e, V);
        p.marker(at);
        p.text(at, name);
    }
    return p;
}

}  // namespace lismera

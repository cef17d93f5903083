#include "routeplan.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lismera::route {

namespace {

drawing::Point at(const SurveyPoint& p) { return {p.X, p.Y}; }

}  // namespace

drawing::Picture routePlan(const Route& r)
{
    drawing::Picture p;
    p.trueScale = true;
    p.surveyAxes = true;
    p.layer("plan");

    std::vector<drawing::Point> polygon;
    for (const RoutePoint& q : r.points)
        polygon.push_back({q.X, q.Y});
    p.polyline(polygon);

    // The centre line: the straights by their ends, each curve through points
    // at most 0.05 rad of turn apart (at least 8 pieces): the chord then
    // strays from the arc by R·(1 − cos 0.025), 0.03 % of R, far below a
    // pixel of a plan that shows the whole curve.
    std::vector<drawing::Point> centre{at(routePointAt(r, r.KBP))};
    for (const RouteCurve& c : r.curves) {
        const int pieces = static_cast<int>(std::clamp(std::ceil(c.L / (0.05 * c.R)), 8.0, 2000.0));
        for (int n = 0; n <= pieces; ++n)
            centre.push_back(at(routePointAt(r, c.ZH + c.L * n / pieces)));
    }
    centre.push_back(at(routePointAt(r, r.KEP)));
    p.polyline(centre, true);

    for (const RoutePoint& q : r.points) {
        p.marker({q.X, q.Y});
        p.text({q.X, q.Y}, q.name);
    }
    for (const RouteCurve& c : r.curves) {
        const std::string i = std::to_string(c.number);
        std::vector<std::pair<std::string, double>> mains;
        if (c.circle())
            mains = {{"ZY" + i, c.ZH}, {"QZ" + i, c.QZ}, {"YZ" + i, c.HZ}};
        else
            mains = {{"ZH" + i, c.ZH}, {"HY" + i, c.HY}, {"QZ" + i, c.QZ}, {"YH" + i, c.YH}, {"HZ" + i, c.HZ}};
        for (const auto& [name, K] : mains) {
            const drawing::Point m = at(routePointAt(r, K));
            p.marker(m);
            p.text(m, name);
        }
    }
    return p;
}

}  // namespace lismera::route

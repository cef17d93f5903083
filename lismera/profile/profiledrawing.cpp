#include "profiledrawing.h"

#include <algorithm>

#include "coordinatereport.h"

namespace lismera::profile {

namespace {

drawing::Point at(double K, double H) { return {K, kVerticalExaggeration * H}; }

}  // namespace

drawing::Picture profilePicture(const Profile& p, const std::vector<Elevation>& stakes)
{
    drawing::Picture picture;
    picture.trueScale = true;
    picture.layer("profile");

    std::vector<drawing::Point> grades;
    for (const GradePoint& g : p.points)
        grades.push_back(at(g.K, g.H));
    picture.polyline(grades);

    // The design line through the stakes and forty points along each curve,
    // so that a curve between two stakes still shows its shape.
    std::vector<double> chainages;
    for (const Elevation& e : stakes)
        chainages.push_back(e.K);
    for (const VerticalCurve& c : p.curves)
        if (c.curve)
            for (int n = 0; n <= 40; ++n)
                chainages.push_back(c.Ks + (c.Ke - c.Ks) * n / 40);
    chainages.push_back(p.start());
    chainages.push_back(p.end());
    std::sort(chainages.begin(), chainages.end());
    chainages.erase(std::unique(chainages.begin(), chainages.end()), chainages.end());
    std::vector<drawing::Point> design;
    for (double K : chainages)
        design.push_back(at(K, elevationAt(p, K).H));
    picture.polyline(design, true);

    double lowest = p.points.front().H;
    for (const GradePoint& g : p.points)
        lowest = std::min(lowest, g.H);
    // A label stands above its point; one set below stands this far down,
    // so that its text clears the line through the point.
    const double span = p.end() - p.start();
    const double below = span / 12;
    for (std::size_t j = 0; j < p.points.size(); ++j) {
        const GradePoint& g = p.points[j];
        const bool end = j == 0 || j + 1 == p.points.size();
        picture.marker(at(g.K, g.H));
        picture.text({g.K, kVerticalExaggeration * g.H - (end ? below : 0)}, chainageText(g.K));
    }
    // The curve ends on the design line, labelled on the side of it away
    // from the grade lines (below a crest, above a sag), clear of the grade
    // point's label.
    for (const VerticalCurve& c : p.curves)
        if (c.curve)
            for (double K : {c.Ks, c.Ke}) {
                const drawing::Point end = at(K, elevationAt(p, K).H);
                picture.marker(end);
                picture.text({end.x, end.y + (c.crest() ? -below : span / 40)}, chainageText(K));
            }
    picture.text({p.start() + span / 2, kVerticalExaggeration * lowest - 2 * below}, "竖向比例放大10倍");
    return picture;
}

}  // namespace lismera::profile

#include "deckpicture.h"

#include <algorithm>
#include <cmath>

#include "numbertext.h"
#include "rounding.h"

namespace distribution {

std::string familyName(LoadFamily family)
{
    switch (family) {
    case LoadFamily::Crowd: return "人群";
    case LoadFamily::Vehicle: return "汽车";
    case LoadFamily::Trailer: return "挂车";
    case LoadFamily::Crawler: return "履带";
    }
    return "";
}

void DeckPictures::addFamily(LoadFamily family)
{
    if (std::find(families.begin(), families.end(), family) == families.end())
        families.push_back(family);
    std::sort(families.begin(), families.end());
}

std::vector<std::string> DeckPictures::firstChoices() const
{
    std::vector<std::string> numbers;
    for (const BeamLoading& b : beams)
        numbers.push_back(std::to_string(b.beam));
    return numbers;
}

std::vector<std::string> DeckPictures::secondChoices() const
{
    std::vector<std::string> names;
    for (LoadFamily f : families)
        names.push_back(familyName(f));
    return names;
}

double ordinateAt(const std::vector<drawing::Point>& line, double x)
{
    if (line.empty())
        return 0;
    if (x <= line.front().x)
        return line.front().y;
    for (std::size_t k = 1; k < line.size(); ++k)
        if (x <= line[k].x) {
            const drawing::Point& a = line[k - 1];
            const drawing::Point& b = line[k];
            return b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    return line.back().y;
}

namespace {

void drawDeck(drawing::Picture& p, const DeckSection& d, long chosen, const std::string& title)
{
    const double depth = d.beamDepth > 0 ? d.beamDepth : 1;
    const double kerb = depth / 4;  // sidewalks drawn a quarter of the beam depth high
    p.layer("deck", 1);
    p.text({(d.left + d.right) / 2, kerb + depth / 2}, title);
    p.polyline({{d.left, 0}, {d.right, 0}});
    if (d.kerbLeft > d.left)
        p.polygon({{d.left, 0}, {d.kerbLeft, 0}, {d.kerbLeft, kerb}, {d.left, kerb}});
    if (d.right > d.kerbRight)
        p.polygon({{d.kerbRight, 0}, {d.right, 0}, {d.right, kerb}, {d.kerbRight, kerb}});
    const double half = d.beamWidth / 2;
    for (std::size_t k = 0; k < d.beams.size(); ++k) {
        const double x = d.beams[k];
        const std::vector<drawing::Point> outline{{x - half, 0}, {x + half, 0}, {x + half, -depth}, {x - half, -depth}};
        if (static_cast<long>(k + 1) == chosen) {
            p.polygon(outline);
        } else {
            std::vector<drawing::Point> closed = outline;
            closed.push_back(outline.front());
            p.polyline(closed);
        }
        p.text({x, -depth * 1.5}, std::to_string(k + 1));
    }
}

void drawPlacement(drawing::Picture& p, const Placement& place, LoadFamily family, double height)
{
    double from = 0, to = 0;
    for (const auto& [a, b] : place.crowd) {
        p.polygon({{a, 0}, {b, 0}, {b, height / 2}, {a, height / 2}}, true);
        from = std::min(from, a);
        to = std::max(to, b);
    }
    if (!place.crowd.empty()) {
        from = place.crowd.front().first;
        to = place.crowd.front().second;
    }
    for (std::size_t k = 0; k < place.loads.size(); ++k) {
        const double x = place.loads[k];
        p.arrow({x, height}, {x, 0});
        from = k == 0 ? x : std::min(from, x);
        to = k == 0 ? x : std::max(to, x);
    }
    std::string label = place.label;
    if (family == LoadFamily::Vehicle)
        label += "  " + common::numberText(place.lanes) + "列车 ξ=" + common::numberText(place.factor);
    p.text({(from + to) / 2, height * 1.25}, label);
}

}  // namespace

drawing::Picture DeckPictures::picture(std::size_t beam, std::size_t family) const
{
    drawing::Picture p;
    if (beam >= beams.size() || family >= families.size())
        return p;
    const BeamLoading& b = beams[beam];
    const LoadFamily f = families[family];
    drawDeck(p, deck, b.beam, method + "  " + std::to_string(b.beam) + "号梁  " + familyName(f));

    p.layer("influence", 2);
    p.polyline({{deck.left, 0}, {deck.right, 0}});
    double top = 0;
    for (const drawing::Point& v : b.line)
        top = std::max(top, std::fabs(v.y));
    const double height = top > 0 ? top * 0.6 : 0.5;  // arrows stand this high over the axis
    p.polyline(b.line, true);
    for (std::size_t k = 0; k < deck.beams.size() && k < b.atBeams.size(); ++k) {
        const double x = deck.beams[k];
        const double eta = b.atBeams[k];
        p.polyline({{x, 0}, {x, eta}});
        p.text({x, eta < 0 ? eta : std::max(eta, 0.0)}, common::numberText(common::roundTo(eta, 4)));
    }
    if (const auto found = b.placements.find(f); found != b.placements.end())
        drawPlacement(p, found->second, f, height);
    return p;
}

}  // namespace distribution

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

std::string settingText(std::initializer_list<SettingValue> values)
{
    std::string text;
    for (const SettingValue& v : values)
        text += (text.empty() ? "" : "  ") + std::string(v.symbol) + "=" + common::leadingZero(common::numberText(v.value)) +
                v.unit;
    return text;
}

std::string ordinateText(double ordinate)
{
    const std::string text = common::formatMask(ordinate, "0.0000");
    return text == "-0.0000" ? "0.0000" : text;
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

// "½", "¼" or "1/n": the share of a wheel or track point in the coefficient.
std::string share(double divisor)
{
    if (divisor == 2)
        return "½";
    if (divisor == 4)
        return "¼";
    return "1/" + common::numberText(divisor).substr(1);
}

// The symbol of a family's ordinates in the sum: ηq under the vehicles, ηg
// under the trailer, ηl under the crawler, ηr of the crowd.
const char* ordinateSymbol(LoadFamily family)
{
    switch (family) {
    case LoadFamily::Crowd: return "ηr";
    case LoadFamily::Vehicle: return "ηq";
    case LoadFamily::Trailer: return "ηg";
    case LoadFamily::Crawler: return "ηl";
    }
    return "η";
}

// The coefficient as the report prints it, with a leading zero ("MQ=0.5375").
std::string coefficientLabel(const std::string& label)
{
    const std::size_t equals = label.find('=');
    if (equals == std::string::npos)
        return label;
    return label.substr(0, equals + 1) + common::leadingZero(label.substr(equals + 1));
}

bool onABeam(const DeckSection& d, double x)
{
    for (double beam : d.beams)
        if (std::fabs(beam - x) <= 1e-9 * std::max(1.0, std::fabs(beam)))
            return true;
    return false;
}

// The loads where they gave the coefficient, each wheel labelled with the
// ordinate under it (a wheel on a beam shares the beam's label), each
// loaded sidewalk strip with the ordinate at its middle, and the coefficient
// with the sum it follows from.
void drawPlacement(drawing::Picture& p, const Placement& place, LoadFamily family, const std::vector<drawing::Point>& line,
                   const DeckSection& deck, double height)
{
    double sum = 0;
    for (const auto& [a, b] : place.crowd) {
        p.polygon({{a, 0}, {b, 0}, {b, height / 2}, {a, height / 2}}, true);
        const double eta = ordinateAt(line, (a + b) / 2);
        sum += eta;
        if (place.crowdSummed)
            p.text({(a + b) / 2, height / 2}, ordinateText(eta));
    }
    // Wheels are labelled; the crawler's track points stand too close for that.
    const bool labelled = family == LoadFamily::Vehicle || family == LoadFamily::Trailer;
    for (std::size_t k = 0; k < place.loads.size(); ++k) {
        const double x = place.loads[k];
        const double eta = ordinateAt(line, x);
        sum += eta;
        p.arrow({x, height}, {x, 0});
        if (labelled && !onABeam(deck, x))
            p.text({x, height}, ordinateText(eta));
    }
    std::string label = coefficientLabel(place.label);
    const std::string sigma = std::string("Σ") + ordinateSymbol(family);
    const std::string total = ordinateText(sum);
    switch (family) {
    case LoadFamily::Crowd:
        if (place.crowdSummed && !place.crowd.empty())
            label += place.factor == 1 ? "  " + sigma + "=" + total
                                       : "  " + common::leadingZero(common::numberText(place.factor)) + "×" + sigma +
                                             "=" + common::leadingZero(common::numberText(place.factor)) + "×" + total;
        break;
    case LoadFamily::Vehicle:
        label += "  ξ·" + share(place.divisor) + "·" + sigma + "=" + common::leadingZero(common::numberText(place.factor)) +
                 "×" + share(place.divisor) + "×" + total + "  " + common::leadingZero(common::numberText(place.lanes)) +
                 "列车";
        break;
    case LoadFamily::Trailer:
    case LoadFamily::Crawler:
        if (!place.loads.empty())
            label += "  " + share(place.divisor) + "·" + sigma + "=" + share(place.divisor) + "×" + total;
        break;
    }
    // The summary stands over the middle of the deck, above everything the
    // layer draws, so that no line of the drawing crosses it.
    double above = height;
    double below = 0;
    for (const drawing::Point& v : line) {
        above = std::max(above, v.y);
        below = std::min(below, v.y);
    }
    p.text({(deck.left + deck.right) / 2, above + 0.2 * (above - below)}, label);
}

}  // namespace

drawing::Picture DeckPictures::picture(std::size_t beam, std::size_t family) const
{
    drawing::Picture p;
    if (beam >= beams.size() || family >= families.size())
        return p;
    const BeamLoading& b = beams[beam];
    const LoadFamily f = families[family];
    drawDeck(p, deck, b.beam,
             method + "  " + std::to_string(b.beam) + "号梁  " + familyName(f) + (setting.empty() ? "" : "  " + setting));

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
        p.text({x, eta}, ordinateText(eta));
    }
    if (const auto found = b.placements.find(f); found != b.placements.end())
        drawPlacement(p, found->second, f, b.line, deck, height);
    return p;
}

}  // namespace distribution

// The pictures of the three distribution methods against their reports: the
// influence line passes through the ordinates the report prints, and the
// wheels stand where their ordinates give the printed coefficient.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "eccentricpressure.h"
#include "jointedplate.h"
#include "leverpicture.h"
#include "platemethod.h"
#include "reportsink.h"

using namespace distribution;

namespace {

// The influence line of a picture: the heavy polyline of layer "influence".
const drawing::Primitive& influenceLine(const drawing::Picture& p)
{
    for (const drawing::Layer& layer : p.layers)
        if (layer.name == "influence")
            for (const drawing::Primitive& item : layer.items)
                if (item.kind == drawing::Kind::Polyline && item.bold)
                    return item;
    throw std::runtime_error("no influence line");
}

std::vector<double> wheelPlaces(const drawing::Picture& p)
{
    std::vector<double> x;
    for (const drawing::Primitive& item : p.layers.back().items)
        if (item.kind == drawing::Kind::Arrow) {
            EXPECT_EQ(item.points[1].y, 0) << "a wheel stands on the zero axis";
            EXPECT_EQ(item.points[0].x, item.points[1].x) << "a wheel's arrow is upright";
            x.push_back(item.points[1].x);
        }
    return x;
}

// The labels of a layer, in order.
std::vector<std::string> labels(const drawing::Picture& p, const std::string& layer)
{
    std::vector<std::string> texts;
    for (const drawing::Layer& l : p.layers)
        if (l.name == layer)
            for (const drawing::Primitive& item : l.items)
                if (item.kind == drawing::Kind::Text)
                    texts.push_back(item.label);
    return texts;
}

// Σ ordinates under the wheels, read off the picture's own line, ÷ divisor × factor.
double fromWheels(const drawing::Picture& p, const Placement& place)
{
    double sum = 0;
    for (double x : wheelPlaces(p))
        sum += ordinateAt(influenceLine(p).points, x);
    return sum / place.divisor * place.factor;
}

// The number after `key` in a report line, as it prints it.
double after(const std::string& line, const std::string& key)
{
    const std::size_t at = line.find(key);
    EXPECT_NE(at, std::string::npos) << key << " in " << line;
    return std::stod(line.substr(at + key.size()));
}

std::vector<double> columns(const std::string& row)
{
    std::vector<double> values;
    std::size_t pos = 0;
    while (pos < row.size()) {
        const std::size_t start = row.find_first_not_of(' ', pos);
        if (start == std::string::npos)
            break;
        const std::size_t end = row.find(' ', start + 1);
        std::string cell = row.substr(start, end == std::string::npos ? std::string::npos : end - start);
        values.push_back(std::stod(cell));
        pos = end == std::string::npos ? row.size() : end;
    }
    return values;
}

}  // namespace

// A T-beam deck of five beams 1.6 m apart on a 7 m carriageway, two lanes.
TEST(EccentricPressurePicture, WheelsGiveThePrintedCoefficients)
{
    const EccentricPressureInput in{0.75, 7, 1.6, 19.5, 5, 2, 1.6, 0.14, 0.18, 0, 1.16, 0, 0};
    common::ReportLines report;
    const EccentricPressureResult r = eccentricPressure(in, selectLoads(true, true, true, true), report);
    const DeckPictures& pictures = r.picture;
    ASSERT_EQ(pictures.firstChoices(), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_EQ(pictures.secondChoices(), (std::vector<std::string>{"人群", "汽车", "挂车", "履带"}));

    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("beam " + std::to_string(i + 1));
        // The result row of the beam: number, MR, MQ, MG, ML.
        const std::vector<double> row = columns(report.lines[report.lines.size() - 3 + i]);
        ASSERT_EQ(row.size(), 5u);
        const BeamLoading& b = pictures.beams[i];

        const drawing::Picture vehicle = pictures.picture(i, 1);
        const Placement& v = b.placements.at(LoadFamily::Vehicle);
        EXPECT_NEAR(fromWheels(vehicle, v), row[2], 0.5e-5);
        // Two lanes from the kerb of beam 1 (x = −3.5): wheels 0.5, 2.3, 3.6 and 5.4 m from it.
        std::vector<double> wheels = wheelPlaces(vehicle);
        std::sort(wheels.begin(), wheels.end());
        const std::vector<double> expected =
            v.lanes == 2 ? std::vector<double>{-3, -1.2, 0.1, 1.9} : std::vector<double>{-3, -1.2};
        ASSERT_EQ(wheels.size(), expected.size());
        for (std::size_t k = 0; k < wheels.size(); ++k)
            EXPECT_NEAR(wheels[k], expected[k], 1e-12);
        // Every wheel (none stands on a beam here) carries the ordinate under it;
        // the coefficient, as the report prints it with its leading zero, shows
        // the sum of those ordinates it follows from, and the lanes.
        const std::vector<std::string> texts = labels(vehicle, "influence");
        double sum = 0;
        for (double x : wheels) {
            const double eta = ordinateAt(influenceLine(vehicle).points, x);
            sum += eta;
            EXPECT_NE(std::find(texts.begin(), texts.end(), ordinateText(eta)), texts.end()) << "wheel at " << x;
        }
        ASSERT_EQ(v.label.substr(0, 4), "MQ= ");
        const std::string summary = "MQ=0" + v.label.substr(4) + "  ξ·½·Σηq=1×½×" + ordinateText(sum) + "  " +
                                    (v.lanes == 2 ? "2" : "1") + "列车";
        EXPECT_NE(std::find(texts.begin(), texts.end(), summary), texts.end()) << summary;

        EXPECT_NEAR(fromWheels(pictures.picture(i, 2), b.placements.at(LoadFamily::Trailer)), row[3], 0.5e-5);
        EXPECT_NEAR(fromWheels(pictures.picture(i, 3), b.placements.at(LoadFamily::Crawler)), row[4], 0.5e-5);
        // The crowd stands on hatched strips over the sidewalks, with no wheels.
        EXPECT_TRUE(wheelPlaces(pictures.picture(i, 0)).empty());
    }
    // Beam 1: the vertical ordinates of the straight line are 1/N ± β-corrected slope;
    // its line passes through η(1, k) = 0.2 + β·2·(3 − k)/10 at the beams.
    const drawing::Picture first = pictures.picture(0, 1);
    const drawing::Primitive& line = influenceLine(first);
    for (int k = 1; k <= 5; ++k)
        EXPECT_NEAR(ordinateAt(line.points, (k - 3) * 1.6), 0.2 + r.beta * 2.0 * (3 - k) / 10, 1e-12);
}

// The hollow slab deck of five members 1.6 m wide, hinged, at mid-span.
TEST(JointedPlatePicture, LineThroughPrintedOrdinatesAndWheelsGiveTheCoefficient)
{
    jointed::Input in;
    in.BB = 8;
    in.RB = 0.5;
    in.C = 1.6;
    in.LL = 19.5;
    in.N = 5;
    in.II = 0.066;
    in.IT = 0.0028;
    in.loads = {jointed::crowd, jointed::vehicle20, jointed::crawler50, jointed::trailer100};
    common::ReportLines report;
    const jointed::Results r = jointed::jointedPlate(in, jointed::laneCount(in.BB, in.RB), report);
    const DeckPictures& pictures = r.picture;
    ASSERT_EQ(pictures.secondChoices(), (std::vector<std::string>{"人群", "汽车", "挂车", "履带"}));
    ASSERT_EQ(pictures.beams.size(), 3u);

    // The influence-line section: "梁板号N1= i" then "Z1=… Z2=…" with 4 decimals.
    std::size_t rowOf = 0;
    while (report.lines[rowOf].find("荷载分布系数") == std::string::npos)
        ++rowOf;
    const std::vector<std::string>& lines = report.lines;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("member " + std::to_string(i + 1));
        const auto heading = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("梁板号N1= " + std::to_string(i + 1)) != std::string::npos;
        });
        ASSERT_NE(heading, lines.end());
        const std::string& ordinates = *(heading + 1);
        const drawing::Picture vehicle = pictures.picture(i, 1);
        const drawing::Primitive& line = influenceLine(vehicle);
        for (int k = 1; k <= 5; ++k) {
            const double printed = after(ordinates, "Z" + std::string(" ") + std::to_string(k) + "=");
            EXPECT_NEAR(ordinateAt(line.points, (k - 3) * 1.6), printed, 0.5e-4 + 1e-12) << "Z" << k;
        }
        // The coefficient row: member number, then the columns M0, M3, M4, M6.
        const std::vector<double> row = columns(lines[rowOf + 7 + i]);
        ASSERT_EQ(row.size(), 5u);
        const Placement& v = pictures.beams[i].placements.at(LoadFamily::Vehicle);
        EXPECT_NEAR(fromWheels(vehicle, v), row[2], 1e-5);
        // Wheels of one vehicle 1.8 m apart, 1.3 m between vehicles, at least
        // 0.5 m off the kerbs at ±3.5 m.
        std::vector<double> wheels = wheelPlaces(vehicle);
        ASSERT_EQ(wheels.size(), static_cast<std::size_t>(2 * v.lanes));
        for (std::size_t k = 1; k < wheels.size(); ++k)
            EXPECT_NEAR(wheels[k] - wheels[k - 1], k % 2 ? 1.8 : 1.3, 1e-9);
        EXPECT_GE(wheels.front(), -3.5 + 0.5 - 1e-9);
        EXPECT_LE(wheels.back(), 3.5 - 0.5 + 1e-9);
        EXPECT_NEAR(fromWheels(pictures.picture(i, 2), pictures.beams[i].placements.at(LoadFamily::Trailer)), row[4],
                    1e-5);
        EXPECT_NEAR(fromWheels(pictures.picture(i, 3), pictures.beams[i].placements.at(LoadFamily::Crawler)), row[3],
                    1e-5);
    }
}

// Five beams of 1.4 m, load points every 0.35 m, the full ordinate table printed.
TEST(OrthotropicPlatePicture, LineThroughPrintedOrdinatesAndWheelsGiveTheCoefficient)
{
    PlateMethodInput in{};
    in.plate = {5, 20, 1.4, 0.12, 0.02, 0.03, 0.35};
    in.XB = 6;
    in.RB = 0.5;
    common::ReportLines report;
    const DeckPictures pictures = orthotropicPlateMethod(in, true, report);
    ASSERT_EQ(pictures.beams.size(), 5u);
    const std::vector<std::string>& lines = report.lines;
    const auto table = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("No.    Y") != std::string::npos; });
    ASSERT_NE(table, lines.end());
    const auto coefficients = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("MCQ（汽车）") != std::string::npos;
    });
    ASSERT_NE(coefficients, lines.end());
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("beam " + std::to_string(i + 1));
        const drawing::Picture vehicle = pictures.picture(i, 1);
        const drawing::Primitive& line = influenceLine(vehicle);
        // Each load point: "j    Y" then the row of ordinates of beams 1 .. 5, cut to 4 decimals.
        int points = 0;
        for (auto point = table + 2; point + 1 < coefficients && point->find("    ") != std::string::npos; point += 2) {
            const std::vector<double> head = columns(*point);
            if (head.size() != 2)
                break;
            const double printed = columns(*(point + 1)).at(i);
            EXPECT_NEAR(ordinateAt(line.points, head[1]), printed, 1e-4 + 1e-12) << "at Y=" << head[1];
            ++points;
        }
        EXPECT_EQ(points, 21);  // 7 m of plate every 0.35 m
        // NO., Y, MCQ, MCG, MCL, MCR
        const std::vector<double> row = columns(*(coefficients + 2 + i));
        ASSERT_EQ(row.size(), 6u);
        const BeamLoading& b = pictures.beams[i];
        EXPECT_NEAR(fromWheels(vehicle, b.placements.at(LoadFamily::Vehicle)), row[2], 1e-5);
        EXPECT_NEAR(fromWheels(pictures.picture(i, 2), b.placements.at(LoadFamily::Trailer)), row[3], 1e-5);
        EXPECT_NEAR(fromWheels(pictures.picture(i, 3), b.placements.at(LoadFamily::Crawler)), row[4], 1e-5);
    }
}

// Scene text: one line per layer and primitive, points to 4 decimals.
TEST(SceneText, WritesEveryKindWithFourDecimals)
{
    drawing::Picture p;
    p.layer("deck");
    p.polyline({{-1.5, 0}, {1.23456, -0.00001}});
    p.polygon({{0, 0}, {1, 0}, {1, 1}}, true);
    p.layer("influence");
    p.arrow({2, 0.5}, {2, 0});
    p.marker({0.00004, -7});
    p.dimension({0, 0}, {3, 0}, "3.0");
    p.text({1, 2}, "MQ= .5");
    EXPECT_EQ(drawing::sceneLines(p), (std::vector<std::string>{
                                          "layer deck",
                                          "polyline -1.5000,0.0000 1.2346,0.0000",
                                          "polygon 0.0000,0.0000 1.0000,0.0000 1.0000,1.0000",
                                          "layer influence",
                                          "arrow 2.0000,0.5000 2.0000,0.0000",
                                          "marker 0.0000,-7.0000",
                                          "dimension 0.0000,0.0000 3.0000,0.0000 \"3.0\"",
                                          "text 1.0000,2.0000 \"MQ= .5\"",
                                      }));
    EXPECT_THROW(p.marker({std::nan(""), 0}), common::RunFailure);
    EXPECT_THROW(p.text({0, HUGE_VAL}, "x"), common::RunFailure);
}

// A deck too wide to draw (sidewalks of 1e308 m, which only the crowd reads)
// still gives its vehicle coefficients; only its picture fails.
TEST(EccentricPressurePicture, ADeckTooWideToDrawFailsThePictureNotTheRun)
{
    const EccentricPressureInput in{1e308, 7, 0.01, 0, 5, 2, 1.6, 0.14, 0.18, 0, 1.16, 0, 0};
    common::ReportLines report;
    const EccentricPressureResult r = eccentricPressure(in, selectLoads(false, true, false, false), report);
    EXPECT_EQ(r.rows.size(), 3u);
    EXPECT_THROW(r.picture.picture(0, 0), common::RunFailure);
}

// Five beams 2.2 m apart at the support, by the lever rule.
TEST(LeverRulePicture, WheelsAndCrowdGiveThePrintedCoefficients)
{
    const LeverRuleInput in{1, 9, 2.2, 5, 2, true, true};
    common::ReportLines report;
    const LeverRuleResult r = leverRule(in, report);
    const DeckPictures pictures = leverPictures(in, r);
    ASSERT_EQ(pictures.secondChoices(), (std::vector<std::string>{"人群", "汽车"}));
    const auto heading = std::find_if(report.lines.begin(), report.lines.end(),
                                      [](const std::string& l) { return l.find("梁号  y") != std::string::npos; });
    ASSERT_NE(heading, report.lines.end());
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("beam " + std::to_string(i + 1));
        const std::vector<double> row = columns(*(heading + 1 + static_cast<long>(i)));  // beam, y, m0r, m0q, j
        ASSERT_EQ(row.size(), 5u);
        const drawing::Picture vehicle = pictures.picture(i, 1);
        const drawing::Primitive& line = influenceLine(vehicle);
        // 1 at its own beam, 0 at the others.
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(ordinateAt(line.points, (static_cast<double>(k) - 2) * 2.2), k == i ? 1 : 0);
        const Placement& v = pictures.beams[i].placements.at(LoadFamily::Vehicle);
        EXPECT_EQ(wheelPlaces(vehicle).size(), static_cast<std::size_t>(2 * row[4]));
        EXPECT_NEAR(fromWheels(vehicle, v), row[3], 0.5e-5);
        // The crowd: each loaded sidewalk 1 m wide adds its middle ordinate.
        double crowd = 0;
        for (const auto& [from, to] : pictures.beams[i].placements.at(LoadFamily::Crowd).crowd)
            crowd += ordinateAt(line.points, (from + to) / 2);
        EXPECT_NEAR(crowd, row[2], 0.5e-5);
    }
}

// Three beams 2.5 m apart under 9 m with 0.75 m sidewalks: beam 2's two
// vehicles stand at −3.1 (−0.24), −1.3 (0.48), 0 (on the beam) and 1.8
// (0.28); the wheel on the beam shares the beam's label 1.0000. Beam 1's
// crowd stands on its own sidewalk only, 1 + 2.375/2.5 = 1.95 at its middle.
TEST(LeverRulePicture, LabelsShowTheOrdinatesTheCoefficientFollowsFrom)
{
    const LeverRuleInput in{0.75, 9, 2.5, 3, 2, true, true};
    common::ReportLines report;
    const DeckPictures pictures = leverPictures(in, leverRule(in, report));
    const auto count = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    };
    const std::vector<std::string> vehicle = labels(pictures.picture(1, 1), "influence");
    EXPECT_EQ(count(vehicle, "-0.2400"), 1);
    EXPECT_EQ(count(vehicle, "0.4800"), 1);
    EXPECT_EQ(count(vehicle, "0.2800"), 1);
    EXPECT_EQ(count(vehicle, "1.0000"), 1);  // beam 2's own label, shared by the wheel on it
    EXPECT_EQ(count(vehicle, "0.0000"), 2);  // beams 1 and 3
    EXPECT_EQ(count(vehicle, "m0q=0.76  ξ·½·Σηq=1×½×1.5200  2列车"), 1);

    const std::vector<std::string> crowd = labels(pictures.picture(0, 0), "influence");
    EXPECT_EQ(count(crowd, "1.9500"), 1);
    EXPECT_EQ(count(crowd, "m0r=1.95  Σηr=1.9500"), 1);
    // Beam 2 takes no crowd: its coefficient alone, no sum.
    EXPECT_EQ(count(labels(pictures.picture(1, 0), "influence"), "m0r=0"), 1);
}

TEST(OrdinateText, FourDecimalsWithLeadingZeroAndSign)
{
    EXPECT_EQ(ordinateText(-0.16044), "-0.1604");
    EXPECT_EQ(ordinateText(0.35), "0.3500");
    EXPECT_EQ(ordinateText(1.21591), "1.2159");
    EXPECT_EQ(ordinateText(-0.00004), "0.0000");
}

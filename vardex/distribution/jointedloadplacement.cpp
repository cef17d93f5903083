#include "jointedloadplacement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "numbertext.h"
#include "rounding.h"

namespace distribution::jointed {

using common::checked;
using common::divide;
using common::RunFailure;

namespace {

constexpr double kStep = 0.05;  // m between grid points
const std::string kIndent(7, ' ');

// Wheels of up to four design vehicles side by side, in grid steps from the
// first wheel: 1.8 m between the wheels of a vehicle, 1.3 m between vehicles.
constexpr double kVehicleWheels[] = {0, 36, 62, 98, 124, 160, 186, 222};

// The sum of w over the first `count` wheels when the first stands at g0.
double wheelSum(const DeckGrid& w, double g0, int count)
{
    double sum = 0;
    for (int k = 0; k < count; ++k)
        sum = checked(sum + w.at(g0 + kVehicleWheels[k]));
    return sum;
}

// The largest of the first `count` wheels' sum / 2 over the positions p = 1 .. P,
// with the grid position of the first wheel that gave it (0 when none is positive).
struct Best {
    double value = 0;
    double first = 0;
};
Best vehicles(const DeckGrid& w, double g0, double P, int count)
{
    Best best;
    for (double p = 1; p <= P; ++p)
        if (const double m = wheelSum(w, g0 + p, count) / 2; m > best.value)
            best = {m, g0 + p};
    return best;
}

// The places of the wheels or track points at the grid offsets from the first.
std::vector<double> places(const DeckGrid& w, double first, std::initializer_list<double> offsets)
{
    std::vector<double> at;
    for (double d : offsets)
        at.push_back(w.x(first + d));
    return at;
}

// Members C apart about the deck centre, sidewalks RB wide at both edges.
// The section is drawn schematically: members as blocks half as deep as wide.
DeckSection deckSection(const Input& in)
{
    DeckSection d;
    d.left = -in.BB / 2;
    d.right = in.BB / 2;
    d.kerbLeft = d.left + in.RB;
    d.kerbRight = d.right - in.RB;
    for (long k = 1; k <= in.N; ++k)
        d.beams.push_back(checked((k - (in.N + 1) / 2) * in.C));
    d.beamWidth = std::fabs(in.C) * 0.95;
    d.beamDepth = std::fabs(in.C) / 2;
    return d;
}

}  // namespace

DeckGrid::DeckGrid(const Input& in, const OrdinateRow& eta)
{
    const long n = static_cast<long>(in.N);
    // Nodes: the left deck edge, the member centre lines, the right deck edge.
    common::FixedArray<double, 0, 80> x;
    common::FixedArray<double, 0, 80> y;
    x[1] = 0;
    x[2] = checked((in.BB - (in.N - 1) * in.C) / 2);
    for (long k = 3; k <= n + 1; ++k)
        x[k] = checked(x[k - 1] + in.C);
    x[n + 2] = checked(x[n + 1] + x[2]);
    for (long k = 2; k <= n + 1; ++k)
        y[k] = eta[k - 1];
    y[1] = checked(eta[1] - divide(checked((eta[2] - eta[1]) * x[2]), in.C));
    y[n + 2] = checked(eta[n] - divide(checked((eta[n - 1] - eta[n]) * x[2]), in.C));

    // Members wider than the deck leave grid points outside every node interval.
    if ((in.N - 1) * in.C > in.BB)
        throw RunFailure("the members are wider than the deck");
    G_ = common::toIndex(checked(in.BB / kStep + 1));
    w_[1L] = y[1];
    w_[G_] = y[n + 2];
    for (long k = 1; k <= n + 2; ++k)
        nodes_.push_back({x[k] - in.BB / 2, y[k]});
    for (long g = 2; g <= G_ - 1; ++g) {
        const double xg = (g - 1) * kStep;
        long k = 1;
        while (k <= n + 1 && !(x[k] <= xg && xg < x[k + 1]))
            ++k;
        if (k > n + 1)
            throw RunFailure("grid point outside the nodes");
        w_[g] = checked(y[k] + (y[k + 1] - y[k]) * (xg - x[k]) / (x[k + 1] - x[k]));
    }
}

double DeckGrid::at(double g) const
{
    const long i = common::toIndex(g);
    if (i < 1 || i > G_)
        throw RunFailure("grid point off the deck");
    return w_[i];
}

double DeckGrid::x(double g) const
{
    return (static_cast<double>(common::toIndex(g)) - 1) * kStep - static_cast<double>(G_ - 1) * kStep / 2;
}

Placement crowdPlacement(const DeckGrid& w, double BB, double RB)
{
    Placement place;
    place.crowdSummed = false;  // the area under the line, not its middle ordinate
    // Sidewalks wider than half the deck would reach over each other and off it.
    if (BB < 2 * RB)
        throw RunFailure("the sidewalks are wider than the deck");
    if (RB <= 0.25)
        return place;
    // Only the cells where the line is positive carry the crowd.
    auto cell = [&w](long g) {
        const double left = w.at(g);
        const double right = w.at(g + 1);
        return left > 0 && left + right > 0 ? (left + right) / 2 * kStep : 0.0;
    };
    const long n = common::toIndex(RB / kStep);
    const long G = w.last();
    double area = 0;
    for (long g = 1; g <= n; ++g)
        area = checked(area + cell(g));
    double right = 0;
    for (long g = G - n; g <= G - 1; ++g)
        right = checked(right + cell(g));
    place.coefficient = divide(checked(area + right), RB);
    if (area > 0)
        place.crowd.push_back({-BB / 2, -BB / 2 + RB});
    if (right > 0)
        place.crowd.push_back({BB / 2 - RB, BB / 2});
    return place;
}

double crowdCoefficient(const DeckGrid& w, double BB, double RB) { return crowdPlacement(w, BB, RB).coefficient; }

Placement vehiclePlacement(const DeckGrid& w, double BB, double RB, double NN)
{
    // Positions of the first wheel from 0.5 m off the left kerb until the
    // last wheel is 0.5 m off the right one.
    const double P = common::Int(checked((BB - 2 * RB - 2.8) / kStep)) + 1;
    const double g0 = checked((RB + 0.5) / kStep);
    // Lanes 1 .. 4 each at their best place; fewer lanes govern where they
    // give as much or more.
    common::FixedArray<double, 0, 20> Q;
    common::FixedArray<long, 0, 20> lanes;
    std::vector<Best> at(5);
    const double reduction[] = {1, 1, 1, 0.78, 0.67};
    at[1] = vehicles(w, g0, P, 2);
    Q[1L] = at[1].value;
    lanes[1L] = 1;
    for (long k = 2; k <= 4 && k <= NN; ++k) {
        at[static_cast<std::size_t>(k)] = vehicles(w, g0, P - 62 * static_cast<double>(k - 1), static_cast<int>(2 * k));
        const double m = reduction[k] * at[static_cast<std::size_t>(k)].value;
        Q[k] = std::max(m, Q[k - 1]);
        lanes[k] = m > Q[k - 1] ? k : lanes[k - 1];
    }
    Placement place;
    // No lane gives Q(0) = 0; a negative lane count fails here.
    place.coefficient = Q[NN];
    if (NN < 1 || Q[NN] <= 0)
        return place;
    const long L = lanes[NN];
    const Best& b = at[static_cast<std::size_t>(L)];
    for (long k = 0; k < 2 * L; ++k)
        place.loads.push_back(w.x(b.first + kVehicleWheels[k]));
    place.divisor = 2;
    place.factor = reduction[L];
    place.lanes = static_cast<int>(L);
    return place;
}

double vehicleCoefficient(const DeckGrid& w, double BB, double RB, double NN)
{
    return vehiclePlacement(w, BB, RB, NN).coefficient;
}

Placement trailerPlacement(const DeckGrid& w, double BB, double RB)
{
    const double P = checked((BB - 2 * RB - 4.7) / kStep + 1);
    Placement place;
    double first = 0;
    for (double p = 1; p <= P; ++p) {
        const double g0 = (RB + 1) / kStep + p;
        const double v = checked(w.at(g0) + w.at(g0 + 18) + w.at(g0 + 36) + w.at(g0 + 54)) / 4;
        if (v > place.coefficient) {
            place.coefficient = v;
            first = g0;
        }
    }
    if (place.coefficient > 0)
        place.loads = places(w, first, {0, 18, 36, 54});
    place.divisor = 4;
    return place;
}

double trailerCoefficient(const DeckGrid& w, double BB, double RB) { return trailerPlacement(w, BB, RB).coefficient; }

Placement crawlerPlacement(const DeckGrid& w, double BB, double RB)
{
    const double P = checked((BB - 2 * RB - 4.5) / kStep + 1);
    Placement place;
    double first = 0;
    for (double p = 1; p <= P; ++p) {
        const double g0 = (RB + 0.65) / kStep + 0.05 + p;
        double S1 = 0;
        double S2 = 0;
        for (int d = 0; d <= 14; d += 2)
            S1 = checked(S1 + w.at(g0 + d));
        for (int d = 50; d <= 64; d += 2)
            S2 = checked(S2 + w.at(g0 + d));
        if (const double v = checked(S1 + S2) / 16; v > place.coefficient) {
            place.coefficient = v;
            first = g0;
        }
    }
    if (place.coefficient > 0)
        place.loads = places(w, first, {0, 2, 4, 6, 8, 10, 12, 14, 50, 52, 54, 56, 58, 60, 62, 64});
    place.divisor = 16;
    return place;
}

double crawlerCoefficient(const DeckGrid& w, double BB, double RB) { return crawlerPlacement(w, BB, RB).coefficient; }

Maxima loadCoefficients(const Input& in, double NN, const Ordinates& eta, common::ReportSink& sink)
{
    sink.appendLine("");
    sink.appendLine(kIndent + "------------* * * * 荷载分布系数 * * * *------------");
    sink.appendLine("");
    sink.appendLine(kIndent + "M0（人群）、M1（汽-10）、M2（汽-15）、M3（汽-20）、M4（履带-50）");
    sink.appendLine(kIndent + "M5（挂-80）、M6（挂-100）、M7（挂-120）、M8（汽-超20）");
    sink.appendLine("");
    std::string header = kIndent + "梁号NI#   ";
    for (int code : in.loads)
        header += "M" + common::numberText(code) + std::string(12, ' ');
    sink.appendLine(header);

    // c(i, l): member i under the l-th selected load.
    common::FixedArray<common::FixedArray<double, 0, 30>, 0, kMaxMembers> c;
    Maxima most;
    auto raise = [](double& maximum, double m) {
        if (m > maximum)
            maximum = m;
    };
    most.picture.method = "刚（铰）接板（梁）法";
    most.picture.deck = deckSection(in);
    most.picture.setting = std::string(in.midSpan ? "跨中  " : "支点  ") +
                           settingText({{"L", in.LL, "m"}, {"BB", in.BB, "m"}, {"RB", in.RB, "m"}, {"N", in.N, ""},
                                        {"C", in.C, "m"}});
    const long H = loadCases(in.N);
    for (long i = 1; i <= H; ++i) {
        const DeckGrid w(in, eta[i]);
        BeamLoading drawn{i, w.nodes(), {}, {}};
        for (long k = 1; k <= in.N; ++k)
            drawn.atBeams.push_back(eta[i][k]);
        for (long l = 1; l <= static_cast<long>(in.loads.size()); ++l) {
            const int code = in.loads[static_cast<std::size_t>(l - 1)];
            Placement place;
            LoadFamily family = LoadFamily::Crowd;
            switch (code) {
            case crowd:
                place = crowdPlacement(w, in.BB, in.RB);
                raise(most.mr, place.coefficient);
                break;
            case vehicle10:
            case vehicle15:
            case vehicle20:
            case vehicleSuper20:
                place = vehiclePlacement(w, in.BB, in.RB, NN);
                family = LoadFamily::Vehicle;
                raise(most.mq, place.coefficient);
                break;
            case trailer80:
            case trailer100:
            case trailer120:
                place = trailerPlacement(w, in.BB, in.RB);
                family = LoadFamily::Trailer;
                raise(most.mg, place.coefficient);
                break;
            case crawler50:
                place = crawlerPlacement(w, in.BB, in.RB);
                family = LoadFamily::Crawler;
                raise(most.mg, place.coefficient);
                break;
            default:
                continue;
            }
            c[i][l] = place.coefficient;
            // Within a family, the first class ticked names the picture; the
            // classes of a family are placed alike and give the same value.
            place.label = "M" + common::numberText(code) + "=" + common::numberText(common::cutTo(place.coefficient, 5));
            drawn.placements.emplace(family, place);
            most.picture.addFamily(family);
        }
        most.picture.beams.push_back(std::move(drawn));
    }

    sink.appendLine("");
    for (long i = 1; i <= H; ++i) {
        std::string row = kIndent + common::numberText(static_cast<double>(i)) + std::string(5, ' ');
        for (long l = 1; l <= static_cast<long>(in.loads.size()); ++l)
            row += common::padRight(common::numberText(common::cutTo(c[i][l], 5)), 15);
        sink.appendLine(row);
    }
    sink.appendLine("");
    return most;
}

}  // namespace distribution::jointed

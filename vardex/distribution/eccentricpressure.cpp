#include "eccentricpressure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "boundedtable.h"
#include "numbertext.h"
#include "rounding.h"
#include "sectionproperties.h"

namespace distribution {

using common::checked;
using common::divide;
using common::RunFailure;

namespace {

// η(i, k): the ordinate of the influence line of beam i at the position of beam k.
// Only the rows of beams 1 .. (N + 1)/2 and the columns up to N are filled,
// and only they take memory.
using OrdinateRow = common::BoundedTable<double, 0, kOrdinateBound>;
using OrdinateTable = common::BoundedTable<OrdinateRow, 0, kOrdinateBound>;

double square(double x) { return x * x; }

// Open sections (T beams) add up the strips of the top flange, of all webs as
// one strip of width HF, and of the bottom slab; a box with all four widths
// positive is a closed cell.
double torsionalInertia(const EccentricPressureInput& in, const sections::StackedRectangles& r)
{
    if (in.BS > 0 && in.BX > 0 && in.B1 > 0 && in.B2 > 0)
        return sections::boxTorsion(r, in.B1, in.B2);
    double IT = 0;
    if (in.BS > 0)
        IT += sections::stripTorsion(in.BS, in.HS);
    if (r.BW >= 0)
        IT += sections::stripTorsion(in.HF, r.BW);
    if (in.BX > 0)
        IT += sections::stripTorsion(in.BX, in.HX);
    return checked(IT);
}

// β = 1 / (1 + G/E · X · IT / I) with G/E = 0.425 and X = N·LL² / (6·AA²·Q);
// 6·AA²·Q is twelve times the sum of the squared distances of the beams from
// the bridge centre line. N = 1 leaves Q = 0 and fails the run.
double torsionCorrection(const EccentricPressureInput& in, double I, double IT)
{
    const double N = in.N;
    double Q = 0;
    for (long i = 1; i <= N; i += 2)
        Q = checked(Q + square(N - i));
    const double X = divide(checked(N * square(in.LL)), checked(6 * square(in.AA) * Q));
    return divide(1, checked(1 + divide(checked(0.425 * X * IT), I)));
}

// η(i, k) = 1/N + β·(c − i)·(c − k)/D for the beams i from the edge to the
// middle, c = (N + 1)/2 being the bridge centre line and D the sum of (k − c)².
OrdinateTable influenceOrdinates(double N, double beta)
{
    const double c = (N + 1) / 2;
    double D = 0;
    for (long j = 1; j <= N; ++j)
        D = checked(D + square(j - 1.0));
    D = checked(D - N * square((N - 1) / 2));

    const long rows = std::max(0L, static_cast<long>(common::Int((N + 1) / 2)));
    OrdinateTable eta(rows);
    for (long i = 1; i <= rows; ++i) {
        OrdinateRow& row = eta[i];
        row = OrdinateRow(std::max(0L, static_cast<long>(common::Int(N))));
        for (long k = 1; k <= N; ++k)
            row[k] = checked(divide(1, N) + divide(checked(beta * (c - i) * (c - k)), D));
    }
    return eta;
}

class InfluenceLine {
public:
    // The line of beam i through η(i, 1) and η(i, N), as ordinate ηc under the
    // bridge centre line and slope s per metre towards beam 1.
    InfluenceLine(const OrdinateRow& eta, const EccentricPressureInput& in)
    {
        etaC = checked((eta[1] + eta[in.N]) / 2);
        s = divide(eta[1] - eta[in.N], checked((in.N - 1) * in.AA));
    }
    // The ordinate x metres from the centre line towards beam 1.
    double at(double x) const { return checked(etaC + s * x); }

    double etaC;
    double s;
};

// Sidewalks at ±(BB + RR)/2: both are loaded while the far one has a positive ordinate.
double crowd(const InfluenceLine& line, const EccentricPressureInput& in)
{
    const double x = (in.BB + in.RR) / 2;
    return line.at(-x) > 0 ? checked(2 * line.etaC) : line.at(x);
}

// The kerb on the side of beam 1, x metres from the centre line towards it.
double kerb(const EccentricPressureInput& in) { return in.BB / 2; }

// j lanes side by side from the kerb; their vehicle centre lines lie 1.4 m,
// 4.5 m, 7.6 m … from it, so their resultant is 1.4 + 1.55·(j − 1) from the
// kerb. The largest reduced effect over j = 1 .. C0 governs; lanes is then
// the j that gave it (0 when none is positive).
struct Lanes {
    double MQ = 0;
    long lanes = 0;
    double xi = 1;
};
Lanes vehicle(const InfluenceLine& line, const EccentricPressureInput& in)
{
    if (in.C0 > kOrdinateBound)
        throw RunFailure("more lanes than the bound");
    Lanes best;
    for (long j = 1; j <= in.C0; ++j) {
        const double x = kerb(in) - 1.4 - 1.55 * (j - 1);
        const double m = checked(laneReduction(j) * j * line.at(x));
        if (m > best.MQ)
            best = {m, j, laneReduction(j)};
    }
    return best;
}

// The loads of the picture, in metres from the kerb of beam 1: each vehicle's
// two wheels 0.7 m either side of its centre line (1.8 m apart); the
// trailer's four wheels 0.9 m apart about its axis; the crawler's two tracks
// of 0.7 m, drawn as eight points 0.1 m apart each, about its axis. The
// ordinates under them average to the ordinate under the resultant the
// coefficient is read at, the line being straight.
std::vector<double> fromKerb(std::initializer_list<double> firsts, double step, int count)
{
    std::vector<double> at;
    for (double first : firsts)
        for (int k = 0; k < count; ++k)
            at.push_back(first + k * step);
    return at;
}

Placement placement(const EccentricPressureInput& in, const std::vector<double>& fromKerbs, double coefficient,
                    const std::string& label)
{
    Placement p;
    p.coefficient = coefficient;
    for (double d : fromKerbs)
        p.loads.push_back(d - kerb(in));  // the kerb of beam 1 on the left
    p.divisor = static_cast<double>(fromKerbs.size());
    p.label = label + "=" + valueText(coefficient);
    return p;
}

BeamCoefficients coefficients(long i, const OrdinateRow& eta, const EccentricPressureInput& in,
                              const LoadSelection& loads, BeamLoading& drawn)
{
    const InfluenceLine line(eta, in);
    BeamCoefficients row{i, 0, 0, 0, 0};
    for (long k = 1; k <= 4; ++k) {
        switch (loads.code[k]) {
        case kCrowd: {
            row.MR = crowd(line, in);
            Placement p;
            p.coefficient = row.MR;
            const double x = (in.BB + in.RR) / 2;
            p.crowd.push_back({-x - in.RR / 2, -x + in.RR / 2});
            if (line.at(-x) > 0)
                p.crowd.push_back({x - in.RR / 2, x + in.RR / 2});
            p.label = "MR=" + valueText(row.MR);
            drawn.placements[LoadFamily::Crowd] = p;
            break;
        }
        case kVehicle: {
            const Lanes best = vehicle(line, in);
            row.MQ = best.MQ;
            std::vector<double> wheels;
            for (long j = 0; j < best.lanes; ++j)
                for (double d : {0.5, 2.3})
                    wheels.push_back(d + 3.1 * static_cast<double>(j));
            Placement p = placement(in, wheels, row.MQ, "MQ");
            p.divisor = 2;
            p.factor = best.xi;
            p.lanes = static_cast<int>(best.lanes);
            drawn.placements[LoadFamily::Vehicle] = p;
            break;
        }
        case kTrailer:
            row.MG = line.at((in.BB - 4.7) / 2);  // its axis 2.35 m from the kerb
            drawn.placements[LoadFamily::Trailer] = placement(in, fromKerb({1.0}, 0.9, 4), row.MG, "MG");
            break;
        case kCrawler:
            row.ML = line.at((in.BB - 4.5) / 2);  // its axis 2.25 m from the kerb
            drawn.placements[LoadFamily::Crawler] = placement(in, fromKerb({0.65, 3.15}, 0.1, 8), row.ML, "ML");
            break;
        default: break;
        }
    }
    // The line across the whole deck, through the ordinate at every beam.
    // Only the picture reads it: a deck too wide to draw fails the picture
    // (picture.h), not the run.
    const double edge = in.BB / 2 + in.RR;
    drawn.line.push_back({-edge, line.etaC + line.s * edge});
    for (long k = 1; k <= in.N; ++k) {
        drawn.atBeams.push_back(eta[k]);
        drawn.line.push_back({(k - (in.N + 1) / 2) * in.AA, eta[k]});
    }
    drawn.line.push_back({edge, line.etaC - line.s * edge});
    return row;
}

// The cross-section: beams AA apart about the centre line, the carriageway
// between the kerbs and a sidewalk beyond each.
DeckSection deckSection(const EccentricPressureInput& in)
{
    DeckSection d;
    d.kerbLeft = -in.BB / 2;
    d.kerbRight = in.BB / 2;
    d.left = d.kerbLeft - in.RR;
    d.right = d.kerbRight + in.RR;
    for (long k = 1; k <= in.N; ++k)
        d.beams.push_back((k - (in.N + 1) / 2) * in.AA);
    d.beamWidth = std::fabs(in.BS) > 0 ? std::fabs(in.BS) : std::fabs(in.AA) / 2;
    d.beamDepth = std::fabs(in.HS + in.HF + in.HX);
    return d;
}

void writeReport(common::ReportSink& sink, const EccentricPressureInput& in, int M,
                 const std::vector<BeamCoefficients>& rows)
{
    const std::string indent(7, ' ');
    const std::string gap(12, ' ');
    sink.appendLine("");
    sink.appendLine("");
    sink.appendLine(indent + "————修正的偏心压力法（刚性横梁法）计算梁桥的横向分布系数————");
    sink.appendLine("");
    sink.appendLine(indent + "原始数据:");
    sink.appendLine("");
    const std::pair<const char*, double> inputs[] = {
        {"人行道宽度(m)RR＝", in.RR},
        {"行车道宽度(m)BB=", in.BB},
        {"梁间距(m)AA=", in.AA},
        {"计算跨径(m)LL=", in.LL},
        {"梁片(片)N=", in.N},
        {"车道数C0=", in.C0},
        {"荷载个数M=", M},
        {"梁上翼缘宽度(m)BS=", in.BS},
        {"上翼缘平均厚度(m)HS=", in.HS},
        {"两个最外侧腹板之和(m)B1=", in.B1},
        {"室与室之间的腹板之和(m)B2=", in.B2},
        {"腹板高度(m)HF=", in.HF},
        {"下翼缘底板宽度(m)BX=", in.BX},
        {"下翼缘底板平均厚度(m)HX=", in.HX},
    };
    for (const auto& [label, value] : inputs)
        sink.appendLine(indent + label + common::numberText(value));
    sink.appendLine("");
    sink.appendLine(indent + "MR表示人群荷载、MQ表示汽车荷载、MG表示挂车荷载、ML表示履带车荷载的横向分布系数");
    sink.appendLine(indent + "梁号" + gap + "MR" + gap + "MQ" + gap + "MG" + gap + "ML");
    for (const BeamCoefficients& row : rows)
        sink.appendLine(resultRow(row));
}

}  // namespace

EccentricPressureResult eccentricPressure(const EccentricPressureInput& in, const LoadSelection& loads,
                                          common::ReportSink& sink)
{
    // One main beam: bottom slab, webs and top flange stacked.
    const sections::StackedRectangles r{in.BS, in.HS, in.B1 + in.B2, in.HF, in.BX, in.HX};
    const sections::StackedAreas a = sections::stackedAreas(r);
    if (in.AA == 0 || in.N == 0 || in.B1 == 0 || in.HF == 0)
        throw common::InputRejected("AA、N、B1、HF的数值不能为零！", "输入出错");

    EccentricPressureResult result{};
    result.I = sections::centroidalInertia(r, a);
    result.IT = torsionalInertia(in, r);

    // The ordinate table bounds the beams. Checked before any loop over them,
    // so that a mistyped N of millions fails at once instead of after minutes.
    if (in.N > kOrdinateBound)
        throw RunFailure("more beams than the ordinate table holds");
    result.beta = torsionCorrection(in, result.I, result.IT);

    const OrdinateTable eta = influenceOrdinates(in.N, result.beta);
    result.picture.method = "修正偏心压力法";
    result.picture.deck = deckSection(in);
    result.picture.setting =
        settingText({{"L", in.LL, "m"}, {"BB", in.BB, "m"}, {"RR", in.RR, "m"}, {"N", in.N, ""}, {"AA", in.AA, "m"}});
    const LoadFamily families[] = {LoadFamily::Crowd, LoadFamily::Vehicle, LoadFamily::Trailer, LoadFamily::Crawler};
    for (long k = 1; k <= 4; ++k)
        if (loads.code[k] != 0)
            result.picture.addFamily(families[k - 1]);
    for (long i = 1; i <= common::Int((in.N + 1) / 2); ++i) {
        BeamLoading drawn;
        drawn.beam = i;
        result.rows.push_back(coefficients(i, eta[i], in, loads, drawn));
        result.picture.beams.push_back(std::move(drawn));
    }

    writeReport(sink, in, loads.M, result.rows);
    return result;
}

std::string resultRow(const BeamCoefficients& row)
{
    return std::string(7, ' ') + common::numberText(static_cast<double>(row.i)) + std::string(8, ' ') +
           columnText(row.MR) + columnText(row.MQ) + columnText(row.MG) + valueText(row.ML);
}

}  // namespace distribution

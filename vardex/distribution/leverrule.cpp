#include "leverrule.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "coefficienttext.h"
#include "fieldrejected.h"
#include "loadcases.h"
#include "numbertext.h"

namespace distribution {

using common::checked;
using common::divide;
using common::FieldRejected;

namespace {

// A carriageway narrower than one vehicle's track plus both kerb clearances
// takes no vehicle; j vehicles need 3.1·j − 0.3 m. Widths are compared within
// this tolerance so that a typed 2.8 or 5.9 takes its vehicles.
constexpr double kFitTolerance = 1e-9;

// A larger number of vehicles governs only when it gives more than this
// beyond the fewer vehicles' effect (relative to 1), so that a tie names the
// smaller number and the single-lane increase is not missed.
constexpr double kTieTolerance = 1e-12;

bool wholeIn(double x, double lo, double hi) { return x == std::floor(x) && x >= lo && x <= hi; }

// A refusal that names the field to blame, by the object name of its window field.
[[noreturn]] void refuse(const char* text, const char* field) { throw FieldRejected(field, text, "输入出错"); }

void checkInput(const LeverRuleInput& in)
{
    if (!in.crowd && !in.vehicle)
        throw FieldRejected("chkrq", "请选择需要计算横向分布系数的荷载！", "请选择");
    if (!(std::isfinite(in.RR) && in.RR >= 0 && in.RR <= kLeverMaxSidewalk))
        refuse("人行道宽度RR应满足0≤RR≤5m！", "txtrr");
    if (!(std::isfinite(in.BB) && in.BB >= kWheelTrack + 2 * kKerbClearance - kFitTolerance &&
          in.BB <= kLeverMaxCarriageway))
        refuse("行车道宽度BB应满足2.8m≤BB≤40m！", "txtbb");
    if (!(std::isfinite(in.AA) && in.AA > 0 && in.AA <= kLeverMaxSpacing))
        refuse("梁间距AA应满足0＜AA≤10m！", "txtaa");
    if (!wholeIn(in.N, 2, kLeverMaxBeams))
        refuse("梁片数N应为2～50之间的整数！", "txtn");
    if (!wholeIn(in.C0, 1, kLeverMaxLanes))
        refuse("车道数C0应为1～4之间的整数！", "txtc0");
    // The outer beams' centres lie on the deck (one exactly on its edge is
    // allowed), and the cantilever beyond them is no longer than two spacings:
    // beyond that the lever rule's line, continued over the cantilever,
    // means nothing (three beams 0.1 m apart under an 11.9 m carriageway).
    const double halfDeck = in.BB / 2 + in.RR;
    const double outer = (in.N - 1) * in.AA / 2;
    if (outer > halfDeck * (1 + kFitTolerance))
        refuse("各梁轴线应在桥面以内：(N－1)·AA/2≤BB/2+RR！", "txtaa");
    if (halfDeck - outer > 2 * in.AA * (1 + kFitTolerance))
        refuse("边梁外的悬臂长度BB/2+RR－(N－1)·AA/2应不大于2·AA！", "txtaa");
}

// A governing coefficient below zero (wheels forced onto an inner beam's line
// continued over a short cantilever, AA small against BB) cannot govern a
// design: such a deck is refused like a bad input.
void checkGoverning(const LeverRuleResult& result)
{
    for (const LeverBeam& b : result.beams)
        if (b.m0q < 0 || b.m0r < 0)
            refuse("支点横向分布系数m0r、m0q不能为负：梁间距AA相对行车道宽度BB过小！", "txtaa");
}

// Crowd on the sidewalks, centred at ±(BB + RR)/2: only a sidewalk whose
// ordinate is positive is loaded; one whose ordinate is negative is noted, so
// that the report can say where the crowd was left off.
double crowd(const std::vector<double>& y, long k, const LeverRuleInput& in, LeverBeam& b)
{
    if (in.RR == 0)
        return 0;
    const double centre = checked((in.BB + in.RR) / 2);
    double m0r = 0;
    for (double x : {-centre, centre}) {
        const double eta = leverOrdinate(y, k, x);
        if (eta > 0) {
            m0r = checked(m0r + eta);
            b.crowdAt.push_back(x);
        } else if (eta < 0) {
            b.unloaded.push_back({x, eta});
        }
    }
    return m0r;
}

// The wheels of j vehicles side by side, measured from the leftmost wheel.
std::vector<double> wheelOffsets(int j)
{
    std::vector<double> d;
    for (int v = 0; v < j; ++v) {
        d.push_back(v * (kWheelTrack + kVehicleGap));
        d.push_back(v * (kWheelTrack + kVehicleGap) + kWheelTrack);
    }
    return d;
}

// Σ ordinates under the wheels ÷ 2 with the leftmost wheel at x0.
double wheelLoad(const std::vector<double>& y, long k, double x0, const std::vector<double>& d)
{
    double sum = 0;
    for (double dw : d)
        sum = checked(sum + leverOrdinate(y, k, checked(x0 + dw)));
    return sum / 2;
}

// The largest factor × Σ ordinates ÷ 2 over the numbers of vehicles that fit
// and over every position of the group. The effect is piecewise linear in the
// group's position with corners where a wheel passes a beam, so its maximum
// lies at such a corner or at either kerb limit; those are all evaluated.
VehiclePlacement governingVehicles(const std::vector<double>& y, long k, const LeverRuleInput& in,
                                   double& m0q)
{
    VehiclePlacement best;
    const double lo = checked(-in.BB / 2 + kKerbClearance);
    for (int j = 1; j <= in.C0; ++j) {
        const std::vector<double> d = wheelOffsets(j);
        double hi = checked(in.BB / 2 - kKerbClearance - d.back());
        if (hi < lo - kFitTolerance)
            break;  // j vehicles do not fit, nor do more
        hi = std::max(hi, lo);
        std::vector<double> positions{lo, hi};
        for (double yi : y)
            for (double dw : d)
                if (const double x0 = yi - dw; x0 > lo && x0 < hi)
                    positions.push_back(x0);
        std::sort(positions.begin(), positions.end());

        const double factor = laneReduction(j);
        for (double x0 : positions) {
            const double m = checked(factor * wheelLoad(y, k, x0, d));
            const bool first = best.vehicles == 0;
            const double margin = best.vehicles == j ? 0 : kTieTolerance * std::max(1.0, std::fabs(m0q));
            if (first || m > m0q + margin) {
                m0q = m;
                best.vehicles = j;
                best.factor = factor;
                best.wheels.clear();
                best.under.clear();
                for (double dw : d) {
                    best.wheels.push_back(x0 + dw);
                    best.under.push_back(leverOrdinate(y, k, checked(x0 + dw)));
                }
            }
        }
    }
    return best;
}

LeverBeam coefficients(const std::vector<double>& y, long k, const LeverRuleInput& in)
{
    LeverBeam b{k, y[static_cast<std::size_t>(k - 1)], 0, 0, {}, {}, {}, {}, 0, 0};
    for (double yi : y)
        b.ordinates.push_back(leverOrdinate(y, k, yi));
    const double edge = checked(in.BB / 2 + in.RR);
    b.leftEdge = leverOrdinate(y, k, -edge);
    b.rightEdge = leverOrdinate(y, k, edge);
    if (in.crowd)
        b.m0r = crowd(y, k, in, b);
    if (in.vehicle)
        b.governing = governingVehicles(y, k, in, b.m0q);
    return b;
}

// Beam number and y: the first cells of both the list and the report rows.
std::string beamCells(const LeverBeam& b)
{
    return common::tableCell(common::numberText(static_cast<double>(b.beam)), 6) +
           common::tableCell(common::numberText(b.y), 15);
}

// Where a load met a negative ordinate, beam by beam: a sidewalk left without
// crowd, and a wheel of the governing vehicles counted with its sign.
void writeNegativeOrdinates(common::ReportSink& sink, const LeverRuleResult& result)
{
    const std::string indent(7, ' ');
    std::vector<std::string> lines;
    for (const LeverBeam& b : result.beams) {
        const std::string beam = std::to_string(b.beam) + "号梁";
        for (const UnloadedSidewalk& s : b.unloaded)
            lines.push_back(indent + beam + "  人群  " + (s.x < 0 ? "左" : "右") + "侧人行道中心y=" +
                            common::numberText(s.x) + "处竖标η=" + valueText(s.ordinate) + "<0，未布置人群");
        const VehiclePlacement& g = b.governing;
        for (std::size_t w = 0; w < g.wheels.size() && w < g.under.size(); ++w)
            if (g.under[w] < 0)
                lines.push_back(indent + beam + "  汽车  车轮y=" + common::numberText(g.wheels[w]) + "处竖标η=" +
                                valueText(g.under[w]) + "<0，按负值计入m0q");
    }
    if (lines.empty())
        return;
    sink.appendLine("");
    sink.appendLine(indent + "影响线竖标为负的荷载位置：");
    for (const std::string& line : lines)
        sink.appendLine(line);
}

void writeReport(common::ReportSink& sink, const LeverRuleInput& in, const LeverRuleResult& result)
{
    const std::string indent(7, ' ');
    sink.appendLine("");
    sink.appendLine("");
    sink.appendLine(indent + "————杠杆原理法计算支点处的横向分布系数————");
    sink.appendLine("");
    sink.appendLine(indent + "原始数据:");
    sink.appendLine("");
    const std::pair<const char*, double> inputs[] = {
        {"人行道宽度(m)RR＝", in.RR}, {"行车道宽度(m)BB=", in.BB}, {"梁间距(m)AA=", in.AA},
        {"梁片(片)N=", in.N},         {"车道数C0=", in.C0},
    };
    for (const auto& [label, value] : inputs)
        sink.appendLine(indent + label + common::numberText(value));
    sink.appendLine("");
    sink.appendLine(indent + "y表示梁轴线至桥面中线的距离(m)，左侧为负；");
    sink.appendLine(indent + "m0r表示人群荷载、m0q表示汽车荷载的支点横向分布系数，j表示控制m0q的并列车辆数");
    sink.appendLine(indent + "梁号" + std::string(2, ' ') + "y" + std::string(14, ' ') + "m0r" + std::string(12, ' ') +
                    "m0q" + std::string(12, ' ') + "j");
    for (const LeverBeam& b : result.beams)
        sink.appendLine(indent + beamCells(b) + columnText(b.m0r) + columnText(b.m0q) +
                        common::numberText(b.governing.vehicles));
    sink.appendLine("");
    sink.appendLine(indent + "m0r的最大值=" + valueText(result.m0rMax));
    sink.appendLine(indent + "m0q的最大值=" + valueText(result.m0qMax));
    writeNegativeOrdinates(sink, result);
}

}  // namespace

std::vector<double> beamOffsets(long N, double AA)
{
    std::vector<double> y;
    for (long k = 1; k <= N; ++k)
        y.push_back(checked((k - (N + 1) / 2.0) * AA));
    return y;
}

double leverOrdinate(const std::vector<double>& y, long k, double x)
{
    // The span holding x, or the span next to the cantilever x lies over.
    const auto above = std::upper_bound(y.begin() + 1, y.end() - 1, x);
    const std::size_t i = static_cast<std::size_t>(above - y.begin()) - 1;
    const double left = i + 1 == static_cast<std::size_t>(k) ? 1.0 : 0.0;
    const double right = i + 2 == static_cast<std::size_t>(k) ? 1.0 : 0.0;
    if (left == right)
        return left;
    return checked(left + (right - left) * divide(checked(x - y[i]), checked(y[i + 1] - y[i])));
}

LeverRuleResult leverRule(const LeverRuleInput& in, common::ReportSink& sink)
{
    checkInput(in);
    const long N = static_cast<long>(in.N);
    const std::vector<double> y = beamOffsets(N, in.AA);
    LeverRuleResult result;
    for (long k = 1; k <= N; ++k)
        result.beams.push_back(coefficients(y, k, in));
    checkGoverning(result);
    result.m0rMax = result.beams.front().m0r;
    result.m0qMax = result.beams.front().m0q;
    for (const LeverBeam& b : result.beams) {
        result.m0rMax = std::max(result.m0rMax, b.m0r);
        result.m0qMax = std::max(result.m0qMax, b.m0q);
    }
    writeReport(sink, in, result);
    return result;
}

std::string leverListRow(const LeverBeam& beam)
{
    // A blank where a minus sign would stand keeps the columns' digits in line.
    const auto cell = [](const std::string& text) {
        const std::string t = common::leadingZero(text);
        return t.front() == '-' ? t : " " + t;
    };
    return common::tableCell(cell(common::numberText(static_cast<double>(beam.beam))), 6) +
           common::tableCell(cell(common::numberText(beam.y)), 15) + common::tableCell(cell(valueText(beam.m0r)), 15) +
           cell(valueText(beam.m0q));
}

}  // namespace distribution

/*
 * Works out the lane-load, crowd and dead-load effects of one simply supported girder for the
 * chosen edition and sets the 1989 vehicle effects beside them. girderEffects checks the input and
 * builds the lane load. It takes μ either from fundamentalFrequency and impactFactor or as typed.
 * It then runs distributedEffects once for the lane load and once for the crowd line load, and
 * deadEffects for g. Stored results pass through fourDecimals, while the unrounded intermediates
 * carry on into later steps. writeGirderReport prints a GirderResult made by girderEffects from
 * the same input.
 */
#include "currentcodeeffects.h"

#include <cmath>
#include <limits>

#include "inputcheck.h"
#include "numbertext.h"
#include "reportparts.h"
#include "rounding.h"
#include "runfailure.h"
#include "vehicleloads.h"

namespace loads {

using common::checked;
using common::divide;
using common::numberTextWithZero;

namespace {

// Width of the table's columns in characters; the heading's literal blanks
// keep its columns in line with the rows where a Chinese character prints
// two columns wide.
constexpr std::size_t kEffectColumn = 12;
constexpr std::size_t kValueColumn = 16;

// Checked so that a huge span fails the run rather than giving infinity.
double square(double x) { return checked(x * x); }

}  // namespace

std::optional<LaneLoadClass> laneLoadClass(std::string_view text)
{
    // Only an exact match counts; any other text, including extra blanks, gives no class.
    if (text == "公路-Ⅰ级")
        return LaneLoadClass::HighwayI;
    if (text == "公路-Ⅱ级")
        return LaneLoadClass::HighwayII;
    return std::nullopt;
}

LaneLoad laneLoad(LaneLoadClass load, double L0, Edition e)
{
    const EditionRules& rules = editionRules(e);
    double qk = 10.5;
    // The ranges are L0 ≤ 5, then 5 < L0 < 50, then L0 ≥ 50. If the edition's slope and intercept
    // are 2 and 260, L0 = 20 gives Pk = 300.
    double Pk = L0 <= 5 ? rules.PkShort : L0 < 50 ? checked(rules.PkSlope * L0 + rules.PkIntercept) : rules.PkLong;
    if (load == LaneLoadClass::HighwayII) {
        // Scaling comes before PkShear is formed, so Ⅱ级 at L0 = 20 has Pk = 225 and 1.2·Pk = 270.
        qk *= 0.75;
        Pk *= 0.75;
    }
    return {qk, Pk, 1.2 * Pk};
}

double fundamentalFrequency(double L0, double E, double Ic, double G)
{
    // G in kN/m times 1000/9.81 gives the mass in kg/m, and E in MPa times 1e6 gives N/m², so f
    // comes out in Hz.
    const double mass = checked(G * 1000 / 9.81);
    const double stiffness = checked(checked(E * 1e6) * Ic);
    return checked(divide(common::kPi, checked(2 * square(L0))) * common::squareRoot(divide(stiffness, mass)));
}

double impactFactor(double f)
{
    // Exactly 1.5 Hz takes the logarithmic branch: 0.1767·ln 1.5 − 0.0157 ≈ 0.0560.
    if (f < 1.5)
        return 0.05;
    if (f > 14)
        return 0.45;
    return 0.1767 * std::log(f) - 0.0157;
}

double crowdLoad(double L0)
{
    // Both ends meet the middle line: L0 = 50 gives 3.0, L0 = 150 gives 2.5, and L0 = 100 gives
    // 2.75.
    if (L0 <= 50)
        return 3.0;
    if (L0 >= 150)
        return 2.5;
    return 3.25 - 0.005 * L0;
}

GirderEffects distributedEffects(double L0, double q, double P, double PV, double m, double m0, double a)
{
    const double L2 = square(L0);
    // These are influence-line areas and peak ordinates. L0 = 20, q = 10.5, P = 300 and m = 1 give
    // M2 = 525 + 1500 = 2025.
    const double M2 = checked(m * checked(q * L2 / 8 + P * L0 / 4));
    const double M4 = checked(m * checked(q * 3 * L2 / 32 + P * 3 * L0 / 16));
    const double V2 = checked(m * checked(q * L0 / 8 + PV * 0.5));
    // a = 0 gives an ordinate of 1, and the triangle term then vanishes because its length a/2 is
    // 0.
    const double centroid = 1 - divide(a, checked(3 * L0));
    // L0 = 20, q = 10.5, m = 0.5, m0 = 1, a = 5 and PV = 360 give 52.5 + 2.5·0.5·10.5·(1 − 5/60) +
    // 360 ≈ 424.53.
    const double V0 = checked(m * q * L0 / 2 + checked(a / 2 * (m0 - m) * q * centroid) + PV * m0);
    return {M2, M4, V0, V2};
}

// A full-span uniform load has zero shear at mid-span, so no V2 is returned. No distribution
// coefficient enters here.
DeadEffects deadEffects(double L0, double g)
{
    const double L2 = square(L0);
    return {checked(g * L2 / 8), checked(3 * g * L2 / 32), checked(g * L0 / 2)};
}

// The limit on a depends on the span passed in, so with L0 = 0 it allows only a = 0. ξ's upper end
// comes from the edition.
InputRange girderRange(GirderField field, Edition e, double L0)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    switch (field) {
    case GirderField::L0:
        return {"计算跨径L0(m)", 0, 150, false, true, "0 < L0 ≤ 150"};
    case GirderField::xi:
        return {"车道折减系数ξ", 0.5, editionRules(e).xiMax, true, true,
                std::string("") + editionRules(e).xiRange};
    case GirderField::mc:
        return {"跨中分布系数mc", 0, 2, true, true, "0 ≤ mc ≤ 2"};
    case GirderField::m0:
        // Both bounds are excluded infinities, so every finite value passes.
        return {"支点分布系数m0", -inf, inf, false, false, "任意有限数值（可为负）"};
    case GirderField::a:
        return {"过渡段长度a(m)", 0, L0 / 2, true, true, "0 ≤ a ≤ L0/2"};
    case GirderField::E:
        return {"弹性模量E(MPa)", 0, 250000, false, true, "0 < E ≤ 250000"};
    case GirderField::Ic:
        return {"跨中惯性矩Ic(m4)", 0, 100, false, true, "0 < Ic ≤ 100"};
    case GirderField::G:
        return {"结构重力G(KN/m)", 0, 1000, false, true, "0 < G ≤ 1000"};
    case GirderField::mu:
        return {"冲击系数μ", 0, 0.45, true, true, "0 ≤ μ ≤ 0.45"};
    case GirderField::mr:
        return {"人群跨中分布系数mr", 0, 2, true, true, "0 ≤ mr ≤ 2"};
    case GirderField::mr0:
        return {"人群支点分布系数mr0", -inf, inf, false, false, "任意有限数值（可为负）"};
    case GirderField::b:
        return {"人行道宽度b(m)", 0, 5, true, true, "0 ≤ b ≤ 5"};
    case GirderField::g:
        return {"恒载集度g(KN/m)", 0, 1000, true, true, "0 ≤ g ≤ 1000"};
    }
    throw common::RunFailure("unknown field");
}

double girderInput(GirderField field, std::string_view text, Edition e, double L0)
{
    return rangedInput(static_cast<int>(field), girderRange(field, e, L0), text);
}

// E, Ic and G are checked only for a frequency run, and μ only for a typed one; the unused fields
// are not looked at. a is checked against in.L0.
void checkGirderInput(const GirderInput& in)
{
    const auto check = [&in](GirderField field, double x) {
        inRange(static_cast<int>(field), girderRange(field, in.edition, in.L0), x);
    };
    check(GirderField::L0, in.L0);
    check(GirderField::xi, in.xi);
    check(GirderField::mc, in.mc);
    check(GirderField::m0, in.m0);
    check(GirderField::a, in.a);
    if (in.byFrequency) {
        check(GirderField::E, in.E);
        check(GirderField::Ic, in.Ic);
        check(GirderField::G, in.G);
    } else {
        check(GirderField::mu, in.mu);
    }
    check(GirderField::mr, in.mr);
    check(GirderField::mr0, in.mr0);
    check(GirderField::b, in.b);
    check(GirderField::g, in.g);
}

GirderResult girderEffects(const GirderInput& in)
{
    checkGirderInput(in);
    GirderResult r{};
    const LaneLoad lane = laneLoad(in.load, in.L0, in.edition);
    // Only the shown copy is rounded; the effects below use the unrounded lane load.
    r.lane = {fourDecimals(lane.qk), fourDecimals(lane.Pk), fourDecimals(lane.PkShear)};

    // μ from the frequency as the report shows it, so that a reader finds the
    // same branch from the printed f; at either edge of the middle branch the
    // rounded f gives the larger μ.
    if (in.byFrequency) {
        r.f = fourDecimals(fundamentalFrequency(in.L0, in.E, in.Ic, in.G));
        r.mu = fourDecimals(impactFactor(*r.f));
    } else {
        r.mu = in.mu;
    }
    r.qr = fourDecimals(crowdLoad(in.L0));
    // pr is built from the unrounded qr, and r.pr is kept for display only.
    const double pr = checked(crowdLoad(in.L0) * in.b);
    r.pr = fourDecimals(pr);

    const GirderEffects lanes = distributedEffects(in.L0, lane.qk, lane.Pk, lane.PkShear, in.mc, in.m0, in.a);
    // This uses r.mu, so in a frequency run the rounded μ enters the effects.
    const double impact = checked(1 + r.mu);
    // Each effect is rounded after its factor is applied, so vehicleWithImpact is not the rounded
    // vehicle value times 1 + μ.
    auto rounded = [](const GirderEffects& e, double factor) {
        return GirderEffects{fourDecimals(checked(e.M2 * factor)), fourDecimals(checked(e.M4 * factor)),
                             fourDecimals(checked(e.V0 * factor)), fourDecimals(checked(e.V2 * factor))};
    };
    // With ξ = 1 and μ = 0.3, a lane M2 of 2025 gives 2025 without impact and 2632.5 with it.
    r.vehicle = rounded(lanes, in.xi);
    r.vehicleWithImpact = rounded(lanes, checked(in.xi * impact));
    // The crowd is a line load pr alone, with no concentrated part, spread by mr and mr0.
    r.crowd = rounded(distributedEffects(in.L0, pr, 0, 0, in.mr, in.mr0, in.a), 1);
    const DeadEffects dead = deadEffects(in.L0, in.g);
    r.dead = {fourDecimals(dead.M2), fourDecimals(dead.M4), fourDecimals(dead.V0)};

    // The 1989 side: one lane from the tables taken to four decimals, times
    // mc and the 1989 impact coefficient taken to four decimals, cut to three.
    const Effect effects[] = {Effect::MidSpanMoment, Effect::QuarterSpanMoment, Effect::SupportShear};
    // Only three effects are compared, since the 1989 tables hold no mid-span shear.
    const double withImpact[] = {r.vehicleWithImpact.M2, r.vehicleWithImpact.M4, r.vehicleWithImpact.V0};
    const double oldImpact = fourDecimals(impactCoefficient(in.L0));
    for (std::size_t i = 0; i < 3; ++i) {
        const EffectTable& table = effectTable(in.oldLoad, effects[i]);
        const std::optional<double> limit = table.spanLimit();
        // Beyond a table's span limit, old and ratio stay empty for that effect. A table without a
        // limit covers every span.
        if (limit && in.L0 > *limit)
            continue;
        const double oneLane = fourDecimals(table.at(in.L0));
        r.old[i] = severalLanes(oneLane, 0, in.mc, 0, oldImpact).design;
        // A zero 1989 value leaves the ratio empty rather than dividing. 2632.5 against 2500 gives
        // 1.053.
        if (*r.old[i] != 0)
            r.ratio[i] = fourDecimals(divide(withImpact[i], *r.old[i]));
    }
    return r;
}

void writeGirderReport(common::ReportSink& sink, const GirderInput& in, const GirderResult& r,
                       const std::string& loadName, const std::string& oldLoadName)
{
    using report::kIndent;
    auto line = [&](const char* label, double x) { report::value(sink, label, x); };
    // The effects of one load in the order of GirderEffects, the last one
    // left out for the dead load.
    auto effects = [&](const char* title, std::initializer_list<double> values) {
        // Labels are consumed in step with the values, so the dead load's three values leave the
        // mid-span shear label unused.
        static const char* const kLabels[] = {"跨中弯矩(KN.m)＝", "1/4弯矩(KN.m)＝", "支点剪力(KN)＝", "跨中剪力(KN)＝"};
        report::heading(sink, title);
        const char* const* label = kLabels;
        for (double x : values)
            line(*label++, x);
    };

    const std::string edition = editionRules(in.edition).name;
    report::heading(sink, "～～～～～～作用效应计算（" + edition + "）～～～～～～");
    // The prefix appears only for the 2015 edition; the 2004 line names the edition alone.
    sink.appendLine(kIndent + (in.edition == Edition::D60_2015 ? "现行规范" : "") + edition + "与1989年规范对照");
    report::heading(sink, "《设计数据》");
    line("计算跨径L0(m)＝", in.L0);
    sink.appendLine(kIndent + "汽车荷载等级＝" + loadName);
    line("车道横向折减系数ξ＝", in.xi);
    line("跨中横向分布系数mc＝", in.mc);
    line("支点横向分布系数m0＝", in.m0);
    line("分布系数过渡段长度a(m)＝", in.a);
    if (in.byFrequency) {
        sink.appendLine(kIndent + "冲击系数：按基频计算");
        line("弹性模量E(MPa)＝", in.E);
        line("跨中截面惯性矩Ic(m4)＝", in.Ic);
        line("结构重力G(KN/m)＝", in.G);
    } else {
        sink.appendLine(kIndent + "冲击系数：直接输入");
    }
    line("人群跨中分布系数mr＝", in.mr);
    line("人群支点分布系数mr0＝", in.mr0);
    line("人行道宽度b(m)＝", in.b);
    line("恒载集度g(KN/m)＝", in.g);
    sink.appendLine(kIndent + "对照荷载（1989年规范）＝" + oldLoadName);
    report::heading(sink, "《计算结果》");
    line("集中荷载Pk(KN)＝", r.lane.Pk);
    line("剪力用集中荷载1.2Pk(KN)＝", r.lane.PkShear);
    line("均布荷载qk(KN/m)＝", r.lane.qk);
    // f exists only in a frequency run, so a typed μ shows no frequency line.
    if (r.f)
        line("结构基频f(Hz)＝", *r.f);
    line("冲击系数μ＝", r.mu);
    line("人群荷载qr(KN/m2)＝", r.qr);
    line("人群线荷载pr(KN/m)＝", r.pr);

    // One row per effect: without impact, with impact (both of the edition),
    // the 1989 value with its impact and the ratio of the two with impact.
    report::heading(sink, "－－－－－－汽车荷载效应－－－－－－");
    sink.appendLine(kIndent + "M：弯矩(KN.m)；V：剪力(KN)；均计入横向分布系数");
    sink.appendLine(kIndent + "不计冲击、计入冲击：" + edition + "；1989年规范计入冲击；比值＝计入冲击÷1989年规范");
    sink.appendLine(kIndent + "效应        不计冲击        计入冲击        1989年规范      比值");
    const char* names[] = {"M(L/2)", "M(L/4)", "V(0)", "V(L/2)"};
    const double without[] = {r.vehicle.M2, r.vehicle.M4, r.vehicle.V0, r.vehicle.V2};
    const double withImpact[] = {r.vehicleWithImpact.M2, r.vehicleWithImpact.M4, r.vehicleWithImpact.V0,
                                 r.vehicleWithImpact.V2};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string row = kIndent + common::tableCell(names[i], kEffectColumn) +
                          common::tableCell(numberTextWithZero(without[i]), kValueColumn) +
                          common::tableCell(numberTextWithZero(withImpact[i]), kValueColumn);
        // V(L/2) never has a 1989 value. An empty old means the span lies beyond the table, and a
        // present old with an empty ratio means the 1989 value was 0.
        if (i == 3)
            row += "1989年规范无此项";
        else if (!r.old[i])
            row += "超出1989年规范表列跨径";
        else
            row += common::tableCell(numberTextWithZero(*r.old[i]), kValueColumn) +
                   (r.ratio[i] ? numberTextWithZero(*r.ratio[i]) : std::string("无"));
        sink.appendLine(row);
    }

    effects("－－－－－－人群荷载效应－－－－－－", {r.crowd.M2, r.crowd.M4, r.crowd.V0, r.crowd.V2});
    effects("－－－－－－恒载效应－－－－－－", {r.dead.M2, r.dead.M4, r.dead.V0});
    sink.appendLine("");
}

}  // namespace loads

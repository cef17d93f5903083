#include "flexuralmember.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "materialgrades.h"
#include "rounding.h"
#include "runfailure.h"

namespace rcdesign {

using common::checked;
using common::divide;
using common::squareRoot;

namespace {

double cm(double metres) { return checked(checked(metres) * 100); }

// The width of the compression flange in the formulas. A section without a
// flange on the compressed side (a rectangle, or a T under a negative moment)
// has BI = 0; its compression zone is as wide as the web.
double flangeWidth(const FlexuralSection& s) { return s.BI == 0 ? s.B : s.BI; }

// Depth x of a compression zone of width b that resists the moment M (kN·m):
// the smaller root of M = Ra·b·x·(h0 − x/2) / 1250.
double zoneDepth(double h0, double M, double Ra, double b)
{
    return checked(h0 - squareRoot(checked(h0 * h0 - divide(divide(checked(2500 * M), Ra), b))));
}

// The bars of each size that give the area A: Int(A / one bar + extra).
BarCounts countBars(double A, double extra)
{
    BarCounts counts{};
    for (std::size_t k = 0; k < kBars.size(); ++k)
        counts[k] = common::Int(checked(divide(A, kBars[k].area) + extra));
    return counts;
}

// Bars of 28 mm and more in Ⅱ级 steel (340 MPa) are counted at 3.2/3.4 of
// their area: their design strength is 320 MPa.
void countLargeBarsAt320(BarCounts& counts, double A, double extra)
{
    for (std::size_t k = 0; k < kBars.size(); ++k)
        if (kBars[k].D == 28 || kBars[k].D == 32 || kBars[k].D == 34)
            counts[k] = common::Int(checked(divide(divide(checked(3.4 * A), 3.2), kBars[k].area) + extra));
}

// The bar table of the stronger steels (Rg ≥ 340) has no D24 and no D30.
void dropSizesNotRolled(BarCounts& counts)
{
    for (std::size_t k = 0; k < kBars.size(); ++k)
        if (kBars[k].D == 24 || kBars[k].D == 30)
            counts[k] = 0;
}

}  // namespace

bool impossibleSection(const FlexuralInput& in, bool check)
{
    // Covers first: with a ≥ 0, H ≤ a compares the effective depth with 0
    // without forming it, and H − a below cannot overflow.
    if (in.a < 0 || in.aPrime < 0 || in.H <= in.a)
        return true;
    const double lengths[] = {in.B, in.H, in.B1, in.H1, in.B2, in.H2};
    if (std::any_of(std::begin(lengths), std::end(lengths), [](double v) { return v < 0; }) || in.nPrime < 0 ||
        (check && in.n < 0))
        return true;
    // The compression steel and the compression flange must lie above the
    // tension steel: a compression steel below it has a negative lever arm
    // (the design then takes the required compression steel as none and
    // reports too little tension steel), and a flange reaching below it lets
    // the check place the compression zone there (beyond 2·h0 the resisting
    // moment changes sign).
    // In cm as prepare() forms them, so that a′ = h0 compares equal here too.
    // Lengths too large for cm overflow to inf or NaN and are left to the run.
    const double h0 = in.H * 100 - in.a * 100;
    const double flange = in.M >= 0 ? in.H1 : in.kind != SectionKind::T ? in.H2 : 0;
    return in.aPrime * 100 > h0 || flange * 100 > h0;
}

FlexuralSection prepare(const FlexuralInput& in)
{
    FlexuralSection s;
    s.Ra = concreteGrade(in.concrete).Ra;
    const SteelGrade tension = steelGrade(in.tensionSteel);
    s.Rg = tension.Rg;
    s.xijg = tension.xijg;
    s.RgPrime = steelGrade(in.compressionSteel).Rg;
    s.muMin = minimumRatio(s.Ra, s.Rg);

    s.H = cm(in.H);
    s.B = cm(in.B);
    s.h0 = checked(s.H - cm(in.a));
    s.aPrime = cm(in.aPrime);
    s.AgPrime = barGroupArea(in.nPrime, in.dPrime);
    s.d = checked(in.d);
    s.n = checked(in.n);
    s.dPrime = checked(in.dPrime);

    const double M = checked(in.M);
    if (M >= 0) {
        s.BI = cm(in.B1);
        s.HI = cm(in.H1);
    } else if (in.kind != SectionKind::T) {
        s.BI = cm(in.B2);
        s.HI = cm(in.H2);
    }
    s.s = M >= 0 ? 1 : -1;
    s.MJ = std::abs(M);
    return s;
}

void checkSectionSize(const FlexuralSection& s)
{
    const double BI = flangeWidth(s);
    const double Mmax =
        checked(s.Ra * (0.5 * s.B * s.h0 * s.h0 + (BI - s.B) * s.HI * (s.h0 - s.HI / 2)));
    if (s.MJ > Mmax / 1250)
        throw common::InputRejected(kSectionTooSmall, kSectionMessageTitle);
}

FlexuralDesign design(const FlexuralSection& s)
{
    const double Ra = s.Ra, Rg = s.Rg, RgPrime = s.RgPrime;
    const double B = s.B, BI = flangeWidth(s), HI = s.HI, h0 = s.h0, M = s.MJ;
    double AgPrime = s.AgPrime;
    const double aPrime = AgPrime == 0 ? 0 : s.aPrime;  // no given bars, no lever arm

    // The moment of the given compression steel, and what the whole flange
    // (zone depth HI) resists with it.
    const double Mc = checked(RgPrime * AgPrime * (h0 - aPrime) / 1250);
    const double Mf = checked((Ra * BI * HI * (h0 - HI / 2) + RgPrime * AgPrime * (h0 - aPrime)) / 1250);
    double AGL = 0;
    double zone = 0;
    if (M < Mf) {
        // Compression zone within the flange, width BI.
        const double x = zoneDepth(h0, checked(M - Mc), Ra, BI);
        zone = x;
        if (AgPrime == 0 || x >= 2 * aPrime) {
            AGL = divide(checked(RgPrime * AgPrime + Ra * BI * x), Rg);
        } else {
            // A zone shallower than 2a' does not bring the given bars to their
            // strength: the lesser of the area without them (zone x0) and the
            // area from moments about their level.
            const double x0 = zoneDepth(h0, M, Ra, BI);
            const double A1 = divide(checked(Ra * BI * x0), Rg);
            const double A2 = divide(divide(checked(1250 * M), Rg), checked(h0 - aPrime));
            AGL = A1 < A2 ? A1 : A2;
        }
    } else {
        // Compression zone in the web, width B, plus the flange overhangs.
        const double Mo = checked(Ra * (BI - B) * HI * (h0 - HI / 2) / 1250);
        const double x = zoneDepth(h0, checked(M - Mo - Mc), Ra, B);
        zone = x;
        if (x <= s.xijg * h0) {
            AGL = divide(checked(Ra * B * x + Ra * (BI - B) * HI + RgPrime * AgPrime), Rg);
        } else {
            // The zone is held at ξjg·h0 and compression steel takes the rest,
            // at a' as entered even when no bars were given.
            const double xb = s.xijg * h0;
            zone = xb;
            const double concrete = checked(Ra * (B * xb * (h0 - 0.5 * xb) + (BI - B) * HI * (h0 - 0.5 * HI)));
            AgPrime = divide(divide(checked(1250 * M - concrete), RgPrime), checked(h0 - s.aPrime));
            if (AgPrime <= 0)
                AgPrime = 0;
            AGL = checked(divide(checked(Ra * (B * xb + HI * (BI - B))), Rg) + divide(checked(RgPrime * AgPrime), Rg));
        }
    }

    const double mu = divide(divide(AGL, h0), B);
    if (mu < s.muMin)
        AGL = checked(s.muMin * h0 * B);

    FlexuralDesign result;
    result.AGL = checked(common::roundTo(AGL, 2));
    result.AGZ = checked(common::roundTo(AgPrime, 2));
    result.x = zone;
    result.tensionBars = countBars(result.AGL, 1);
    // D22 and D24 are counted with 0.9, as the tables of the time did.
    for (std::size_t k = 0; k < kBars.size(); ++k)
        if (kBars[k].D == 22 || kBars[k].D == 24)
            result.tensionBars[k] = common::Int(checked(divide(result.AGL, kBars[k].area) + 0.9));
    result.compressionBars = countBars(result.AGZ, 0.9);
    if (Rg == 340)
        countLargeBarsAt320(result.tensionBars, result.AGL, 1);
    if (RgPrime == 340)
        countLargeBarsAt320(result.compressionBars, result.AGZ, 0.9);
    if (Rg >= 340)
        dropSizesNotRolled(result.tensionBars);
    if (RgPrime >= 340)
        dropSizesNotRolled(result.compressionBars);
    return result;
}

FlexuralCheck check(const FlexuralSection& s, const std::function<void()>& overReinforced)
{
    const double Ra = s.Ra, BI = flangeWidth(s), HI = s.HI, h0 = s.h0;
    double B = s.B;
    const double AGL = s.AgGiven >= 0 ? s.AgGiven : barGroupArea(s.n, s.d);
    const double AgPrime = s.AgPrime;
    const double aPrime = AgPrime == 0 ? 0 : s.aPrime;
    // Bars of 28 mm and more work at no more than 320 MPa.
    const double Rg = s.d >= 28 ? std::min(s.Rg, 320.0) : s.Rg;
    const double RgPrime = s.dPrime >= 28 ? std::min(s.RgPrime, 320.0) : s.RgPrime;

    FlexuralCheck result;
    const double steelPrime = checked(RgPrime * AgPrime);
    double MP = 0;
    bool shallowZone = false;
    if (AGL > divide(checked(Ra * BI * HI + steelPrime), Rg)) {
        // Compression zone in the web.
        double x = divide(divide(checked(Rg * AGL - Ra * (BI - B) * HI - steelPrime), Ra), B);
        result.x = x;
        if (x > s.xijg * h0) {
            // Over-reinforced: the steel cannot yield; the concrete zone
            // resists no more than at its limiting depth.
            result.overReinforced = true;
            if (overReinforced)
                overReinforced();
            x = s.xijg * h0;
        }
        if (x >= 2 * aPrime)
            MP = checked(s.s *
                         (Ra * (BI - B) * HI * (h0 - HI / 2) + Ra * B * x * (h0 - x / 2) + steelPrime * (h0 - aPrime)) /
                         1250);
        else
            shallowZone = true;
    } else {
        // Compression zone in the flange.
        const double x = divide(divide(checked(Rg * AGL - steelPrime), Ra), BI);
        result.x = x;
        if (x >= 2 * aPrime)
            MP = checked(s.s * (Ra * BI * x * (h0 - x / 2) + steelPrime * (h0 - aPrime)) / 1250);
        else
            shallowZone = true;
    }
    if (shallowZone) {
        // The zone is shallower than 2a': moments about the compression steel.
        if (BI != 0)
            B = BI;
        MP = checked(s.s * std::max(checked(Rg * AGL * (h0 - aPrime) / 1250), 0.0));
    }
    result.MP = checked(common::roundTo(MP, 2));
    result.U = divide(divide(AGL, B), h0);
    result.passed = std::abs(result.MP) >= s.MJ;
    return result;
}

}  // namespace rcdesign

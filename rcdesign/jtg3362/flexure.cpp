/*
 * Turns a window's form into checked section data and runs the flexural design or check of a
 * rectangle or a T. flexureCase comes first: it looks up the grades, tests the fields in form
 * order so that the first bad one throws FieldRefused naming its control, and packs the strengths
 * with ξb into FlexureMaterials. designFlexure and checkFlexure then work in N·mm inside,
 * converting Md by 10⁶ and returning moments in kN·m. Both decide first where the compression zone
 * lies, then find x and compare it with ξb·h0 and 2a′s.
 */
#include "flexure.h"

#include <algorithm>

#include "runfailure.h"

namespace rcdesign::jtg3362 {

using common::checked;
using common::divide;
using common::squareRoot;

namespace {

constexpr const char* kStrongBarsNeedC30 =
    "混凝土强度等级：C25混凝土不能配用400MPa及以上的钢筋（HRB400、HRBF400、RRB400、HRB500），"
    "应取C30～C70（JTG 3362-2018第3.1.2条）！";

// Depth of a compression zone of width w that resists the moment Mn (N·mm)
// about the tension steel: the smaller root of Mn = fcd·w·x·(h0 − x/2);
// nothing when the root is imaginary (the zone cannot resist it).
std::optional<double> zoneDepth(double h0, double Mn, double fcd, double w)
{
    // Rearranged to x² − 2·h0·x + 2·Mn/(fcd·w) = 0, whose smaller root is h0 − √(h0² −
    // 2·Mn/(fcd·w)).
    const double disc = checked(h0 * h0 - divide(checked(2 * Mn), checked(fcd * w)));
    if (disc < 0)
        return std::nullopt;
    return checked(h0 - squareRoot(disc));
}

// Per cent of the web width times the effective depth.
double ratio(double As, double b, double h0) { return checked(100 * divide(divide(As, b), h0)); }

}  // namespace

FlexureCase flexureCase(const FlexureForm& f)
{
    const std::optional<Concrete> concrete = jtg3362::concrete(f.concrete);
    const std::optional<Steel> tension = steel(f.tensionSteel);
    const std::optional<Steel> compression = steel(f.compressionSteel);
    // An unknown list text is a run failure, not a refusal of a field.
    if (!concrete || !tension || !compression)
        throw common::RunFailure("grade not in the tables");
    const std::optional<double> xib = limitingDepthRatio(*tension, *concrete);
    // Refused on the concrete list control: C75 and C80 have no ξb for bars.
    if (!xib)
        throw FieldRefused("cbohnt", "混凝土强度等级应为C25～C70：C75、C80无普通钢筋的相对界限受压区高度ξb！");
    // Only the tension steel is paired here; the compression grade matters only when A′s is given.
    if (!concreteAllowsSteel(*concrete, *tension))
        throw FieldRefused("cbohnt", kStrongBarsNeedC30);

    FlexureCase c;
    FlexureSection& s = c.section;
    s.tee = f.tee;
    auto positive = [](double v) { return v > 0; };
    s.b = fieldValue(f.b, "txtb", "腹板或截面宽度b(mm)应大于0！", positive);
    s.h = fieldValue(f.h, "txth", "截面高度h(mm)应大于0！", positive);
    if (s.tee) {
        // Each test may use a value accepted earlier: b′f against b, h′f and as against h.
        s.bf = fieldValue(f.bf, "txtbf", "受压翼缘宽度b′f(mm)应不小于腹板宽度b！",
                          [&](double v) { return v >= s.b; });
        s.hf = fieldValue(f.hf, "txthf", "受压翼缘厚度h′f(mm)应大于0且小于截面高度h！",
                          [&](double v) { return v > 0 && v < s.h; });
    }
    s.as = fieldValue(f.as, "txtas", "受拉钢筋合力点至受拉边缘的距离as(mm)应大于0且小于截面高度h！",
                      [&](double v) { return v > 0 && v < s.h; });
    // as has passed by now, so h0 > 0 for the a′s test.
    const double h0 = s.h0();
    s.asPrime = fieldValue(f.asPrime, "txtasy",
                           "受压钢筋合力点至受压边缘的距离a′s(mm)应不小于0且小于有效高度h0＝h－as！",
                           [&](double v) { return v >= 0 && v < h0; });
    s.AsPrime = fieldValue(f.AsPrime, "txtasyl", "受压钢筋面积A′s(mm2)应不小于0（0或空为不计受压钢筋）！",
                           [](double v) { return v >= 0; });
    if (s.AsPrime > 0 && !concreteAllowsSteel(*concrete, *compression))
        throw FieldRefused("cbohnt", kStrongBarsNeedC30);
    c.Md = fieldValue(f.Md, "txtmd", "弯矩设计值γ0Md(kN·m)应不小于0！", [](double v) { return v >= 0; });
    // A design leaves c.As at 0.
    if (!f.design)
        c.As = fieldValue(f.As, "txtasl", "受拉钢筋面积As(mm2)应大于0！", positive);
    // Positional: fcd, ftd, fsd, f′sd, ξb.
    c.materials = {concrete->fcd, concrete->ftd, tension->fsd, compression->fsdPrime, *xib};
    return c;
}

FlexureDesign designFlexure(const FlexureSection& s, const FlexureMaterials& m, double Md)
{
    FlexureDesign r;
    const double M = checked(Md * 1e6);
    const double h0 = s.h0();
    const double lever = h0 - s.asPrime;  // of the compression steel about the tension steel
    r.h0 = h0;
    r.xb = checked(m.xib * h0);

    // 3.2 step 1: the flange test in moments, with the given A′s.
    const double MPrime = checked(m.fsdPrime * s.AsPrime * lever);
    double w = s.b, Mo = 0, overhang = 0;
    if (s.tee) {
        // The flange's full depth at fcd plus A′s; when M ≤ Mf the section acts as a rectangle of
        // width b′f.
        const double Mf = checked(m.fcd * s.bf * s.hf * (h0 - s.hf / 2) + MPrime);
        r.Mf = Mf / 1e6;
        if (M <= Mf) {
            r.zone = Zone::Flange;
            w = s.bf;
        } else {
            r.zone = Zone::Web;
            overhang = checked(m.fcd * (s.bf - s.b) * s.hf);
            // The overhang force and its moment about the tension steel; the web width b carries
            // the rest.
            Mo = checked(overhang * (h0 - s.hf / 2));
        }
    }

    // Steps 2–4: x from the quadratic; held at ξb·h0 with A′s designed when
    // deeper or when no zone resists the moment.
    const std::optional<double> x = zoneDepth(h0, checked(M - Mo - MPrime), m.fcd, w);
    if (x && *x <= r.xb) {
        r.x = *x;
        // With a given A′s and x < 2a′s, moments are taken about A′s, so the concrete force drops
        // out.
        if (s.AsPrime > 0 && r.x < 2 * s.asPrime) {
            r.aboutCompressionSteel = true;
            r.As = divide(M, checked(m.fsd * lever));
        } else {
            // Force balance: fsd·As equals the concrete zone, the overhang and the given A′s.
            r.As = divide(checked(m.fcd * w * r.x + overhang + m.fsdPrime * s.AsPrime), m.fsd);
        }
    } else {
        r.x = r.xb;
        r.compressionDesigned = true;
        r.givenCompressionShort = s.AsPrime > 0;
        // The concrete moment at x = ξb·h0; a given A′s is not counted, so the designed A′s takes
        // the whole remainder.
        const double concrete = checked(m.fcd * w * r.x * (h0 - r.x / 2) + Mo);
        r.AsPrimeRequired = divide(checked(M - concrete), checked(m.fsdPrime * lever));
        r.As = divide(checked(m.fcd * w * r.x + overhang + m.fsdPrime * r.AsPrimeRequired), m.fsd);
    }

    // Step 5: the minimum tension steel (9.1.12) on the web width.
    r.rho = ratio(r.As, s.b, h0);
    r.rhoMin = minimumTensionRatio(m.ftd, m.fsd);
    r.AsMin = checked(r.rhoMin / 100 * s.b * h0);
    // Bars are counted for the larger of the designed As and AsMin; compression bars for 0 mm² all
    // come out 0.
    r.tensionBars = barCounts(std::max(r.As, r.AsMin));
    r.compressionBars = barCounts(r.AsPrimeRequired);
    return r;
}

FlexureCheck checkFlexure(const FlexureSection& s, const FlexureMaterials& m, double As, double Md)
{
    FlexureCheck r;
    const double h0 = s.h0();
    const double lever = h0 - s.asPrime;
    r.h0 = h0;
    r.xb = checked(m.xib * h0);
    const double T = checked(m.fsd * As);
    const double C = checked(m.fsdPrime * s.AsPrime);

    // 3.3 step 1: the flange test in forces (5.2.3-1).
    double w = s.b, overhang = 0;
    if (s.tee) {
        // Force test: the tension force against the full flange at fcd plus the compression steel.
        if (T <= checked(m.fcd * s.bf * s.hf + C)) {
            r.zone = Zone::Flange;
            w = s.bf;
        } else {
            r.zone = Zone::Web;
            overhang = checked(m.fcd * (s.bf - s.b) * s.hf);
        }
    }
    // Depth from force balance; it is kept unlimited in the result.
    r.x = divide(checked(T - C - overhang), checked(m.fcd * w));
    double x = r.x;
    // Only the local x used for Mu is held at ξb·h0.
    if (x > r.xb) {
        r.overReinforced = true;
        x = r.xb;
    }
    double Mu = 0;
    if (s.AsPrime > 0 && x < 2 * s.asPrime) {
        r.aboutCompressionSteel = true;
        Mu = checked(T * lever);
    } else {
        // Zone moment about the tension steel plus the overhang at h0 − h′f/2 and A′s on its
        // lever.
        Mu = checked(m.fcd * w * x * (h0 - x / 2) + overhang * (h0 - s.hf / 2) + C * lever);
    }
    r.Mu = Mu / 1e6;
    // Md and Mu are both in kN·m here.
    r.passed = Md <= r.Mu;
    r.rho = ratio(As, s.b, h0);
    r.rhoMin = minimumTensionRatio(m.ftd, m.fsd);
    return r;
}

}  // namespace rcdesign::jtg3362

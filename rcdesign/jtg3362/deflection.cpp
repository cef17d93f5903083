/*
 * Works out the stiffness and deflections of a simply supported section. deflection first builds
 * the uncracked transformed section (centroid, I0, W0, S0, then γ and Mcr) and the cracked one
 * (neutral axis and Icr), turns them into B0 and Bcr, and blends them into one stiffness B by
 * Mcr/Ms. That B serves the short-term deflections of Ms, of its variable part and of MG alone,
 * which ηθ scales into the l/600 live check and the camber decision against l/1600.
 */
#include "deflection.h"

#include "runfailure.h"

namespace rcdesign::jtg3362 {

namespace {

using common::checked;
using common::divide;
using common::squareRoot;

// Positive root of a·x² + b·x − c = 0 (a, c > 0).
double positiveRoot(double a, double b, double c)
{
    // With a and c positive, the root term exceeds |b|, so the "+" branch is the positive root.
    return divide(checked(-b + squareRoot(checked(b * b + 4.0 * a * c))), 2.0 * a);
}

// 6.5.1: mid-span deflection of a simple span under a uniform-load moment
// shape, f = 5/48·M·l²/B with M in kN·m, l in m, B in N·mm².
double midSpanDeflection(double M, double l, double B)
{
    // M becomes N·mm and l becomes mm, so f comes out in mm for B in N·mm².
    return divide(checked(5.0 / 48.0 * M * 1e6 * checked(l * 1e3 * l * 1e3)), B);
}

}  // namespace

UncrackedSection uncrackedSection(const BeamSection& s)
{
    UncrackedSection u{};
    u.alphaEs = divide(s.Es, s.Ec);
    // The steel adds (αEs − 1)·As because the concrete area b·h already covers the bar positions.
    const double steel = checked((u.alphaEs - 1.0) * s.As);
    const double web = checked(s.b * s.h);
    const double overhang = s.tee ? checked((s.bf - s.b) * s.hf) : 0.0;
    const double area = checked(web + overhang + steel);
    // First moments about the compression face: web centroid at h/2, flange overhang at h′f/2,
    // steel at h0.
    const double moment = checked(web * s.h / 2 + overhang * s.hf / 2 + steel * s.h0);
    u.y0 = divide(moment, area);
    const auto sq = [](double v) { return checked(v * v); };
    // Own second moment of the web plus parallel-axis terms; the steel's own second moment is
    // ignored.
    u.I0 = checked(web * s.h * s.h / 12 + web * sq(s.h / 2 - u.y0) + steel * sq(s.h0 - u.y0));
    if (s.tee)
        u.I0 = checked(u.I0 + overhang * s.hf * s.hf / 12 + overhang * sq(u.y0 - s.hf / 2));
    // W0 refers to the tension edge, which lies h − y0 below the centroid.
    u.W0 = divide(u.I0, s.h - u.y0);
    // Concrete above the centroid: the flange (when the centroid lies below
    // it) and the web between the flange and the centroid.
    if (s.tee && u.y0 > s.hf)
        u.S0 = checked(s.bf * s.hf * (u.y0 - s.hf / 2) + s.b * sq(u.y0 - s.hf) / 2);
    else
        u.S0 = checked((s.tee ? s.bf : s.b) * sq(u.y0) / 2);
    u.gamma = divide(2.0 * u.S0, u.W0);
    // γ·ftk·W0 is in N·mm; dividing by 10⁶ gives kN·m for comparison with Ms.
    u.Mcr = checked(u.gamma * s.ftk * u.W0 / 1e6);
    return u;
}

CrackedSection crackedSection(const BeamSection& s)
{
    CrackedSection c{};
    const double alphaA = checked(divide(s.Es, s.Ec) * s.As);
    const auto cube = [](double v) { return checked(v * v * v); };
    const auto sq = [](double v) { return checked(v * v); };
    // A rectangle of width w: w·x²/2 = αEs·As·(h0 − x).
    const double w = s.tee ? s.bf : s.b;
    // First try: the zone stays inside the flange (or the rectangle), so w·x²/2 + αEs·As·x −
    // αEs·As·h0 = 0.
    c.x = positiveRoot(w / 2, alphaA, checked(alphaA * s.h0));
    if (s.tee && c.x > s.hf) {
        const double overhang = checked((s.bf - s.b) * s.hf);
        c.inWeb = true;
        // For a deeper axis the overhang (b′f − b)·h′f acts as a fixed area at h′f/2, giving
        // b·x²/2 + (overhang + αEs·As)·x − (overhang·h′f/2 + αEs·As·h0) = 0.
        c.x = positiveRoot(s.b / 2, checked(overhang + alphaA), checked(overhang * s.hf / 2 + alphaA * s.h0));
        // Full flange-width block to depth x, less the part of the overhang that is missing below
        // h′f.
        c.Icr = checked(s.bf * cube(c.x) / 3 - (s.bf - s.b) * cube(c.x - s.hf) / 3 + alphaA * sq(s.h0 - c.x));
    } else {
        c.Icr = checked(w * cube(c.x) / 3 + alphaA * sq(s.h0 - c.x));
    }
    return c;
}

double longTermFactor(double fcuk)
{
    if (fcuk < 40)
        return 1.60;
    // Example: fcuk = 50 gives 1.45 − 0.10·10/40 = 1.425.
    return 1.45 - 0.10 * (fcuk - 40) / 40;
}

DeflectionResult deflection(const DeflectionInput& in)
{
    DeflectionResult r{};
    const BeamSection& s = in.section;
    r.uncracked = uncrackedSection(s);
    r.cracked = crackedSection(s);
    r.B0 = checked(0.95 * s.Ec * r.uncracked.I0);
    r.Bcr = checked(s.Ec * r.cracked.Icr);
    // Strictly below: at Ms = Mcr the blended formula also gives B0.
    r.belowCracking = in.Ms < r.uncracked.Mcr;
    if (r.belowCracking) {
        r.B = r.B0;
    } else {
        const double ratio2 = checked(divide(r.uncracked.Mcr, in.Ms) * divide(r.uncracked.Mcr, in.Ms));
        // B = B0 / ((Mcr/Ms)² + (1 − (Mcr/Ms)²)·B0/Bcr); the higher Ms is above Mcr, the closer B
        // gets to Bcr.
        r.B = divide(r.B0, checked(ratio2 + (1.0 - ratio2) * divide(r.B0, r.Bcr)));
    }
    r.eta = longTermFactor(in.fcuk);
    r.fMs = midSpanDeflection(in.Ms, in.l, r.B);
    // The variable part of the load is Ms − MG, deflected with the same B as Ms.
    const double fLiveShort = midSpanDeflection(in.Ms - in.MG, in.l, r.B);
    const double fDead = midSpanDeflection(in.MG, in.l, r.B);
    r.fLive = checked(r.eta * fLiveShort);
    r.liveLimit = checked(in.l * 1e3 / 600);
    r.liveOk = r.fLive <= r.liveLimit;
    r.fLong = checked(r.eta * r.fMs);
    r.camberLimit = checked(in.l * 1e3 / 1600);
    r.camberNeeded = r.fLong > r.camberLimit;
    // No camber is computed when the long-term deflection stays within l/1600.
    r.camber = r.camberNeeded ? checked(r.eta * (fDead + fLiveShort / 2)) : 0.0;
    return r;
}

}  // namespace rcdesign::jtg3362

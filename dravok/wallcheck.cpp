#include "wallcheck.h"

#include <cmath>

#include "rounding.h"

namespace dravok {

using common::checked;
using common::divide;

WallWeight wallWeight(const WallInputs& in, const WallSection& s)
{
    const double H = in.H, M = in.M, N = in.N, B1 = in.B1, T1 = in.T1, R1 = in.R1, B2 = s.B2;
    // The section as five pieces: the face triangle, the rectangle under the
    // top, the back triangle, the block of the toe height and the wedge
    // between a sloping base and the level through the toe.
    const double face = checked(H * M * H / 2);
    const double top = checked(H * B1);
    const double back = checked(N * H * H / 2);
    const double base = checked(B2 * in.hd);
    const double heel = checked(B2 * s.drop / 2);
    const double W = checked(R1 * checked(face + top + back + base + heel));
    const double Mw = checked((T1 + 2 * M * H / 3) * R1 * face + (T1 + M * H + B1 / 2) * R1 * top +
                              (T1 + M * H + B1 + N * H / 3) * R1 * back + (B2 / 2) * R1 * base +
                              (2 * B2 / 3) * R1 * heel);
    return {W, Mw};
}

double slidingFactor(const WallInputs& in, const WallSection& s, double W, double E, double delta)
{
    // The thrust makes the angle α0 + δ + ε with the base.
    const double a = s.alpha0, inclination = checked(s.alpha0 + delta + s.eps);
    return checked(in.FF * divide(checked(W * std::cos(a) + E * std::sin(inclination)),
                                  checked(E * std::cos(inclination) - W * std::sin(a))));
}

namespace {

// Moment of the thrust about the toe: EX at Zy above the heel, that is
// Zy − B2/N1 above the toe, against EY at Zx from the toe.
double thrustMomentAboutToe(const WallSection& s, double EX, const EarthPressure& p)
{
    return checked(EX * checked(p.Zy - s.drop));
}

}  // namespace

double overturningFactor(const WallSection& s, double Mw, double EX, double EY, const EarthPressure& p)
{
    return divide(checked(Mw + EY * p.Zx), thrustMomentAboutToe(s, EX, p));
}

BasePressure basePressure(const WallSection& s, const WallWeight& w, double EX, double EY, const EarthPressure& p)
{
    const double B2 = s.B2;
    if (B2 == 0)
        throw common::RunFailure("base of no width");
    const double load = checked(w.W + EY);
    // Zn: where the resultant meets the base, from the toe; e its
    // eccentricity, positive towards the toe. The larger edge pressure is on
    // the side of the eccentricity, whichever side that is.
    const double Zn = divide(checked(w.Mw + EY * p.Zx - thrustMomentAboutToe(s, EX, p)), load);
    const double e = std::abs(checked(B2 / 2 - Zn));
    BasePressure b;
    if (e <= B2 / 6) {
        b.sigmaMax = checked(load * (1 + 6 * e / B2) / B2);
        b.sigmaMin = checked(load * (1 - 6 * e / B2) / B2);
    } else if (e < B2 / 2) {
        // The base lifts off on the other side: a triangle of pressure over
        // three times the distance from the resultant to the edge.
        b.sigmaMin = 0;
        b.sigmaMax = checked(2 * load / (3 * (B2 / 2 - e)));
    } else {
        b.sigmaMin = 0;
    }
    return b;
}

std::string verdict(double Kc, double Ko, const std::optional<double>& sigmaMax, double sigma0)
{
    return Kc >= 1.3 && Ko >= 1.5 && sigmaMax && *sigmaMax <= sigma0 ? "OK" : "NO";
}

namespace {

void setThrust(CaseResults& c, const EarthPressure& p, const WallSection& s, double delta)
{
    c.E = p.E;
    c.EX = checked(p.E * std::cos(checked(delta + s.eps)));
    c.EY = checked(p.E * std::sin(checked(delta + s.eps)));
}

// The larger σmax of two cases; none (the resultant outside the base) is the
// largest.
std::optional<double> largerSigmaMax(const BasePressure& q, const BasePressure& g)
{
    if (!q.sigmaMax || !g.sigmaMax)
        return std::nullopt;
    return *q.sigmaMax > *g.sigmaMax ? q.sigmaMax : g.sigmaMax;
}

}  // namespace

void checkWall(const WallInputs& in, WallRun& run)
{
    run = {};
    run.inputs = in;
    run.D1 = in.D1;
    const double phi = checked(in.phi * common::kPi / 180);
    run.phi = phi;
    const double delta = checked(in.delta * common::kPi / 180);
    run.delta = delta;

    const WallSection s = wallSection(in);
    const LoadFigures load = loadFigures(in.loadClass);
    const double h0q = equivalentHeight(load.E, load.C, in, s);
    const double h0g = equivalentHeight(load.F, load.D, in, s);

    // The vehicle keeps off a shoulder of 0.5 m where there is fill above the
    // wall top; the trailer or crawler keeps 1 m off the edge.
    run.D1 = in.A1 == 0 ? 0 : 0.5;
    const EarthPressure pq = earthPressure(in, s, phi, delta, *run.D1, h0q);
    setThrust(run.vehicle, pq, s, delta);
    run.D1 = 1.0;
    const EarthPressure pg = earthPressure(in, s, phi, delta, *run.D1, h0g);
    setThrust(run.trailer, pg, s, delta);

    const WallWeight w = wallWeight(in, s);
    CaseResults& q = run.vehicle;
    CaseResults& g = run.trailer;
    q.Kc = slidingFactor(in, s, w.W, *q.E, delta);
    g.Kc = slidingFactor(in, s, w.W, *g.E, delta);
    run.Kc = *q.Kc >= *g.Kc ? *g.Kc : *q.Kc;
    q.Ko = overturningFactor(s, w.Mw, *q.EX, *q.EY, pq);
    g.Ko = overturningFactor(s, w.Mw, *g.EX, *g.EY, pg);
    run.Ko = *q.Ko >= *g.Ko ? *g.Ko : *q.Ko;

    q.base = basePressure(s, w, *q.EX, *q.EY, pq);
    g.base = basePressure(s, w, *g.EX, *g.EY, pg);
    run.verdict = verdict(*run.Kc, *run.Ko, largerSigmaMax(*q.base, *g.base), in.sigma0);
}

}  // namespace dravok

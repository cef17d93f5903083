/*
 * Builds the table of transverse influence ordinates for an orthotropic plate deck. plateOrdinates
 * lays out beam centres and evenly spaced load points across the width, builds an
 * OrthotropicPlate, asks it for every beam's deflection under each load point and divides each by
 * their sum. OrthotropicPlate derives α, a, b, θ and c once, then each harmonic's load-independent
 * constants. It caches the place-only parts per beam and the edge constants per load point, so
 * series only combines stored pieces. PlateOrdinates keeps the ordinates flat, beam by beam.
 */
#include "orthotropicplate.h"

#include <cmath>

#include "rounding.h"

namespace distribution {

using common::checked;
using common::divide;
using common::exponential;
using common::RunFailure;
using common::squareRoot;

namespace {

// E enters only through F, which scales every term alike and cancels when ordinates are divided by
// their sum; only G/E in α shapes the result.
constexpr double E = 1;      // modulus of elasticity, relative
constexpr double G = 0.425;  // shear modulus as a fraction of E
constexpr int kHarmonics[] = {1, 3, 5, 7};
// A term whose size relative to the running sum falls below this ends the series.
constexpr double kConvergence = 1e-6;

// ch x and sh x from the two exponentials e^x and e^−x, as the closed form is
// written; an exponential that overflows fails the run.
struct Hyperbolic {
    double ch, sh;
};
Hyperbolic hyperbolic(double x)
{
    const double up = exponential(x), down = exponential(-x);
    return {checked((up + down) / 2), checked((up - down) / 2)};
}

}  // namespace

double halfWidth(const PlateInput& in) { return checked(in.N * in.LB / 2); }

// With B = 3 and DX = 0.5: 12 + 0.1 gives 12.1, so 13 points from −3 to 3.
double loadPointCount(double B, double DX) { return common::Int(checked(divide(2 * B, DX) + 0.1)) + 1; }

// With N = 4, LB = 1 and B = 2, the beams sit at −1.5, −0.5, 0.5 and 1.5, each centred on its own
// strip.
double beamCoordinate(const PlateInput& in, double B, long i) { return checked((i - 0.5) * in.LB - B); }

OrthotropicPlate::OrthotropicPlate(const PlateInput& in, double B) : B_(B), JY_(in.JY)
{
    // With α = 0.2, a = √0.6 and b = √0.4, so a² + b² = 1 and a² − b² = α.
    alpha_ = divide(G * in.JTXY, E * 2 * squareRoot(checked(in.JY * in.JX)));
    a_ = squareRoot((alpha_ + 1) * 0.5);
    b_ = squareRoot((1 - alpha_) * 0.5);
    theta_ = divide(checked(B * common::power(divide(in.JX, in.JY), 0.25)), in.L);
    // c = π·θ/B, so e·a·c·m in beamPart equals p in edges taken at y = e.
    c_ = divide(common::kPi * theta_, B);
    // harmonics_ keeps m ascending; series pairs its entries by position with those of edgesAt and
    // beamPartsAt.
    for (int m : kHarmonics)
        harmonics_.push_back(harmonic(m));
}

// Term m is the m = 1 solution for the flexural parameter m·θ: P, Q, the edge
// constants and (per load point) p and q all follow from m·θ. F = 1/(4·a·(m·c)³·E·JY)
// and the beam's own arguments e·a·c·m, d·a·c·m carry m directly.
OrthotropicPlate::Harmonic OrthotropicPlate::harmonic(int m) const
{
    const double a = a_, b = b_;
    const double thetaM = m * theta_;
    Harmonic h{};
    h.m = m;
    h.F = divide(1, checked(4 * a * (m * m * m) * (c_ * c_ * c_) * E * JY_));
    h.P = checked(a * common::kPi * thetaM);
    h.Q = checked(b * common::kPi * thetaM);
    const Hyperbolic P = hyperbolic(h.P);
    h.shP = P.sh;
    h.chP = P.ch;
    h.sinQ = std::sin(h.Q);
    h.cosQ = std::cos(h.Q);
    // k = 2·(a² − b²) = 2α.
    const double k = 2 * a * a - 2 * b * b;
    // D1 and D2 differ only in the sign of the sin·cos part; D1 divides A1 and A4, D2 divides A2
    // and A3.
    h.D1 = checked(b * (k + 1) * h.shP * h.chP - a * (k - 1) * h.sinQ * h.cosQ);
    h.D2 = checked(b * (k + 1) * h.shP * h.chP + a * (k - 1) * h.sinQ * h.cosQ);
    h.c1 = a * h.sinQ - b * h.cosQ;
    h.c2 = a * h.cosQ + b * h.sinQ;
    h.c3 = (a * a - b * b) * h.sinQ + 2 * a * b * h.cosQ;
    h.c4 = (a * a - b * b) * h.cosQ - 2 * a * b * h.sinQ;
    h.aTheta = a * thetaM;
    h.bTheta = b * thetaM;
    return h;
}

// The constants A1 .. A4 that make the deflection under a load at y meet the
// free-edge conditions at ±B for harmonic h.
OrthotropicPlate::Edges OrthotropicPlate::edges(const Harmonic& h, double y) const
{
    const double a = a_, b = b_;
    // u runs from −π at the left edge to π at the right, so a load on the right edge gives p = P
    // and q = Q.
    const double u = divide(common::kPi * y, B_);
    const double p = checked(u * h.aTheta);
    const double q = checked(u * h.bTheta);
    const Hyperbolic hp = hyperbolic(p);
    const double g1 = std::cos(q) * hp.ch;
    const double g2 = std::sin(q) * hp.sh;
    const double g3 = std::cos(q) * hp.sh;
    const double g4 = std::sin(q) * hp.ch;
    const double R1 = checked(h.c1 * g1 - h.c2 * g2);
    const double R2 = checked(h.c1 * g3 - h.c2 * g4);
    const double R3 = checked(h.c3 * g3 - h.c4 * g4);
    const double R4 = checked(h.c3 * g1 - h.c4 * g2);

    const double sinQ = h.sinQ, cosQ = h.cosQ, shP = h.shP, chP = h.chP;
    const double ab = divide(a, b);
    const double ab2 = divide(a * a - b * b, b);
    const double hP = chP - shP;  // e^−P, written as the closed form has it
    Edges k{};
    k.A1 = checked(hP * divide(h.F, h.D1) *
                   ((ab * sinQ * chP - cosQ * shP) * R1 + (2 * a * cosQ * chP + ab2 * sinQ * shP) * R4));
    k.A2 = checked(hP * divide(h.F, h.D2) *
                   ((ab * sinQ * shP - cosQ * chP) * R2 + (ab2 * sinQ * chP + 2 * a * cosQ * shP) * R3));
    k.A3 = checked(-b * hP * divide(h.F, h.D2) *
                   ((sinQ * shP + ab * cosQ * chP) * R2 + (ab2 * cosQ * shP - 2 * a * sinQ * chP) * R3));
    k.A4 = checked(-b * hP * divide(h.F, h.D1) *
                   ((sinQ * chP + ab * cosQ * shP) * R1 + (ab2 * cosQ * chP - 2 * a * sinQ * shP) * R4));
    return k;
}

OrthotropicPlate::BeamPart OrthotropicPlate::beamPart(const Harmonic& h, double e) const
{
    const double pe = checked(e * a_ * c_ * h.m);
    const double qe = checked(e * b_ * c_ * h.m);
    const Hyperbolic hpe = hyperbolic(pe);
    return {std::cos(qe), std::sin(qe), hpe.ch, hpe.sh};
}

std::vector<OrthotropicPlate::BeamPart> OrthotropicPlate::beamPartsAt(double e) const
{
    std::vector<BeamPart> parts;
    for (const Harmonic& h : harmonics_)
        parts.push_back(beamPart(h, e));
    return parts;
}

OrthotropicPlate::BeamParts OrthotropicPlate::beamParts(const BeamCoordinates& YB, long N) const
{
    BeamParts beams(static_cast<std::size_t>(N + 1));
    for (long i = 1; i <= N; ++i)
        beams[static_cast<std::size_t>(i)] = beamPartsAt(YB[i]);
    return beams;
}

// The edge part (A1 .. A4 over the beam's place e) and the part of an
// unbounded plate, which falls off with the distance d from the load.
double OrthotropicPlate::termAt(const Harmonic& h, const Edges& k, const BeamPart& p, double e, double y) const
{
    const double a = a_, b = b_;
    // Taking |e − y| makes the unbounded-plate part the same on either side of the load; at d = 0
    // both its factors are 1, leaving F.
    const double d = std::fabs(e - y);
    const double pd = checked(d * a * c_ * h.m);
    const double qd = checked(d * b * c_ * h.m);
    const Hyperbolic hpd = hyperbolic(pd);
    const double T = p.cosQe * p.chPe * k.A1 + p.cosQe * p.shPe * k.A2 + p.sinQe * p.chPe * divide(k.A3, b) +
                     p.sinQe * p.shPe * divide(k.A4, b) +
                     (hpd.ch - hpd.sh) * (std::cos(qd) + divide(a, b) * std::sin(qd)) * h.F;
    // Harmonic m of a unit load at mid-span has the sign of sin(m·π/2).
    return checked((h.m - 1) / 2 % 2 == 0 ? T : -T);
}

double OrthotropicPlate::term(int m, double e, double y) const
{
    // Only m = 1, 3, 5 and 7 are found; this path rebuilds the edges and beam part for each call
    // rather than using stored ones.
    for (const Harmonic& h : harmonics_)
        if (h.m == m)
            return termAt(h, edges(h, y), beamPart(h, e), e, y);
    throw RunFailure("no such series term");
}

std::vector<OrthotropicPlate::Edges> OrthotropicPlate::edgesAt(double y) const
{
    std::vector<Edges> k;
    for (const Harmonic& h : harmonics_)
        k.push_back(edges(h, y));
    return k;
}

double OrthotropicPlate::series(const std::vector<Edges>& k, const std::vector<BeamPart>& p, double e,
                                double y) const
{
    double W = 0;
    // The term is added before the test, so the one that stops the series still counts: t = 1e-7
    // against W = 0.5 gives 2e-7 and the later harmonics are skipped.
    for (std::size_t n = 0; n < harmonics_.size(); ++n) {
        const double t = termAt(harmonics_[n], k[n], p[n], e, y);
        W = checked(W + t);
        if (std::fabs(divide(t, W)) < kConvergence)
            break;
    }
    return W;
}

double OrthotropicPlate::deflection(double e, double y) const { return series(edgesAt(y), beamPartsAt(e), e, y); }

void OrthotropicPlate::deflections(const BeamParts& beams, const BeamCoordinates& YB, long N, double y,
                                   std::vector<double>& W) const
{
    // The edge constants depend on y alone, so they are built once per load point and shared by
    // every beam; W[0] stays 0.
    const std::vector<Edges> k = edgesAt(y);
    W.assign(static_cast<std::size_t>(N + 1), 0.0);
    for (long i = 1; i <= N; ++i)
        W[static_cast<std::size_t>(i)] = series(k, beams.at(static_cast<std::size_t>(i)), YB[i], y);
}

double PlateOrdinates::eta(long i, long j) const
{
    // A point from NP + 1 to 1950 reads as 0 without the beam number being checked.
    if (j < 0 || j > kPlateLoadPoints)
        throw RunFailure("load point beyond the ordinate table");
    if (j == 0 || j > NP)
        return 0;
    return eta_[slot(i, j)];
}

void PlateOrdinates::resize(long beams, long points)
{
    if (beams < 0 || beams > kPlateBeams || points < 0 || points > kPlateLoadPoints)
        throw RunFailure("ordinate table beyond its capacity");
    N = beams;
    NP = points;
    // Each beam's NP ordinates lie together, beam 1 first.
    eta_.assign(static_cast<std::size_t>(beams * points), 0.0);
}

std::size_t PlateOrdinates::slot(long i, long j) const
{
    if (i < 1 || i > N || j < 1 || j > NP)
        throw RunFailure("ordinate beyond the table");
    // With NP = 13, η(2, 1) sits in slot 13.
    return static_cast<std::size_t>((i - 1) * NP + (j - 1));
}

PlateOrdinates plateOrdinates(const PlateInput& in)
{
    PlateOrdinates r;
    r.B = halfWidth(in);
    const double NP = loadPointCount(r.B, in.DX);
    for (long i = 1; i <= in.N; ++i)
        r.YB[i] = beamCoordinate(in, r.B, i);
    // The load points Y(1 .. NP) must fit Y(0 .. 1950).
    r.resize(common::toIndex(in.N), common::toIndex(std::fmin(NP, kPlateLoadPoints + 1)));
    // Load points run from −B in steps of DX; Y[0] is left at 0.
    r.Y.assign(static_cast<std::size_t>(r.NP + 1), 0.0);
    r.Y[1] = -r.B;
    for (long j = 2; j <= r.NP; ++j)
        r.Y[static_cast<std::size_t>(j)] = checked((j - 1) * in.DX + r.Y[1]);

    // The beams' place-only parts are worked out once here and reused for every load point.
    const OrthotropicPlate plate(in, r.B);
    const OrthotropicPlate::BeamParts beams = plate.beamParts(r.YB, r.N);
    std::vector<double> W;
    // Each point's deflections become shares of their sum, so the ordinates of one point add to 1:
    // W = 2, 1, 1 gives 0.5, 0.25, 0.25.
    for (long j = 1; j <= r.NP; ++j) {
        plate.deflections(beams, r.YB, r.N, r.Y[static_cast<std::size_t>(j)], W);
        double S = 0;
        for (long i = 1; i <= r.N; ++i)
            S = checked(S + W[static_cast<std::size_t>(i)]);
        for (long i = 1; i <= r.N; ++i)
            r.set(i, j, divide(W[static_cast<std::size_t>(i)], S));
    }
    return r;
}

}  // namespace distribution

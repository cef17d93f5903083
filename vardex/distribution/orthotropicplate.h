#pragma once
// Influence ordinates of transverse load distribution for a deck of rigidly
// connected beams idealised as an orthotropic plate with free longitudinal
// edges. The deflection under a unit line load is the closed-form free-edge
// solution, summed over the odd harmonics m = 1, 3, 5, 7 of a sine series
// along the span; a beam's ordinate is its deflection divided by the sum of
// the deflections of all beams under the same load point.
//
// Lengths in m, stiffnesses per unit width as the user enters them; E = 1 and
// G = 0.425 are relative. Coordinates run across the deck from its centre
// line; beam 1 and load point 1 lie at the negative edge.

#include <vector>

#include "runfailure.h"

namespace distribution {

// Capacities of the result arrays: beam coordinates YB(0 .. 15) and load
// points Y(0 .. 1950). Index 0 is never written; going beyond fails the run.
inline constexpr long kPlateBeams = 15;
inline constexpr long kPlateLoadPoints = 1950;

struct PlateInput {
    double N;     // number of main beams
    double L;     // calculation span
    double LB;    // width of one main beam
    double JX;    // flexural inertia of the plate, longitudinal section, per unit width
    double JY;    // flexural inertia of the plate, transverse section, per unit width
    double JTXY;  // JTX + JTY, the two torsional inertias per unit width together
    double DX;    // spacing of the load points
};

// B = N·LB/2, the half width of the plate.
double halfWidth(const PlateInput& in);
// NP = Int(2·B/DX + 0.1) + 1, the number of load points.
double loadPointCount(double B, double DX);
// YB(i) = (i − 0.5)·LB − B.
double beamCoordinate(const PlateInput& in, double B, long i);

using BeamCoordinates = common::FixedArray<double, 0, kPlateBeams>;

// The plate's stiffness parameters and the terms of its deflection series.
class OrthotropicPlate {
public:
    // Fails the run when α ≥ 1 (b = 0 or the root of a negative number),
    // when JX·JY < 0, or when a constant overflows.
    OrthotropicPlate(const PlateInput& in, double B);

    double alpha() const { return alpha_; }  // α = G·(JTX+JTY) / (E·2·√(JY·JX)), torsion parameter
    double theta() const { return theta_; }  // θ = B·(JX/JY)^0.25 / L, flexural parameter

    // The signed term m (1, 3, 5 or 7) of the deflection at e under a unit
    // load at y: (−1)^((m − 1)/2) times the m = 1 solution of a plate whose
    // flexural parameter is m·θ, so that every term meets the free-edge
    // conditions of its own harmonic.
    double term(int m, double e, double y) const;

    // The deflection at e under a unit load at y: the terms added while they
    // still change the sum by 1e-6 of it or more, at most up to m = 7.
    double deflection(double e, double y) const;

    // What a term takes from the beam's place e alone: cos and sin of qe, ch and
    // sh of pe. Worked out once per beam and harmonic, not once per load point.
    struct BeamPart {
        double cosQe, sinQe, chPe, shPe;
    };
    using BeamParts = std::vector<std::vector<BeamPart>>;  // [beam i][harmonic]
    BeamParts beamParts(const BeamCoordinates& YB, long N) const;
    // The deflections W(1 .. N) of the beams at YB under a unit load at y.
    void deflections(const BeamParts& beams, const BeamCoordinates& YB, long N, double y,
                     std::vector<double>& W) const;

private:
    // The constants of one harmonic that do not depend on the load point.
    struct Harmonic {
        int m;
        double F, P, Q, shP, chP, sinQ, cosQ, D1, D2, c1, c2, c3, c4, aTheta, bTheta;
    };
    // The edge constants of one harmonic for one load point.
    struct Edges {
        double A1, A2, A3, A4;
    };
    Harmonic harmonic(int m) const;
    Edges edges(const Harmonic& h, double y) const;
    BeamPart beamPart(const Harmonic& h, double e) const;
    double termAt(const Harmonic& h, const Edges& k, const BeamPart& p, double e, double y) const;
    // The series for a load at y, with the edge constants of every harmonic for that y.
    double series(const std::vector<Edges>& k, const std::vector<BeamPart>& p, double e, double y) const;
    std::vector<BeamPart> beamPartsAt(double e) const;
    std::vector<Edges> edgesAt(double y) const;

    double B_, JY_;
    double alpha_, a_, b_, theta_, c_;
    std::vector<Harmonic> harmonics_;  // m = 1, 3, 5, 7
};

// The influence ordinates of one run, with the coordinates they belong to.
class PlateOrdinates {
public:
    long N = 0;
    long NP = 0;
    double B = 0;
    BeamCoordinates YB;
    std::vector<double> Y;  // Y[j] for j = 1 .. NP; Y[0] unused

    // η(i, j) for beam i: 0 at point 0 and at points NP + 1 .. 1950; a point
    // below 0 or above 1950 lies outside the table and fails the run.
    double eta(long i, long j) const;

    // An empty table of beams × points; more than 15 beams or 1950 points fail the run.
    void resize(long beams, long points);
    void set(long i, long j, double value) { eta_[slot(i, j)] = value; }

private:
    std::size_t slot(long i, long j) const;
    std::vector<double> eta_;
};

// Load points, beam coordinates and every ordinate. N above 15 or NP above
// 1950 fails the run, as do α ≥ 1 and a deflection sum that is exactly 0.
PlateOrdinates plateOrdinates(const PlateInput& in);

}  // namespace distribution

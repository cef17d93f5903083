#pragma once
// Coulomb active earth pressure on the back of a gravity retaining wall, with
// the fill rising above the wall top in an embankment slope to the road and
// the vehicle load on the road turned into an equivalent layer of fill.
// Lengths in m, unit weights in kN/m³, angles in radians, forces per metre run
// of wall in kN/m. A division by zero, the square root of a negative number
// or an overflow fails the run (common::RunFailure).

#include "runfailure.h"

namespace dravok {

// What the user typed, read as field numbers; φ and δ in degrees.
struct WallInputs {
    double H = 0;   // height of the wall face
    double N = 0;   // back batter 1:N, either way
    double M = 0;   // face batter 1:M
    double B1 = 0;  // top width
    double T1 = 0;  // toe width at the face
    double T2 = 0;  // heel width at the back
    double hd = 0;  // height of the toe
    double N1 = 0;  // base slope 1:N1; 999999999 for a level base
    double R1 = 0;  // unit weight of the masonry
    double A1 = 0;  // height of the fill above the wall top
    double M0 = 0;  // embankment slope 1:M0
    double BB = 0;  // roadbed width (only written into the report)
    double D1 = 0;  // shoulder width as typed; the run replaces it
    double R = 0;   // unit weight of the fill
    double phi = 0;    // internal friction angle φ, degrees
    double delta = 0;  // wall friction angle δ, degrees
    double L1 = 0;  // length of the wall segment
    double FF = 0;  // base friction coefficient
    double sigma0 = 0;  // bearing capacity of the ground σo, kPa
    int loadClass = 0;  // 0 nothing chosen yet, 1 "墙顶无荷载", 2 to 5 the loaded classes
};

// The derived outline of the section.
struct WallSection {
    double eps;     // ε: inclination of the back line, arctan N
    double alpha0;  // α0: inclination of the base, arctan(1/N1)
    double B2;      // base width
    double drop;    // B2/N1: how far the heel lies below the toe
    double H1;      // back height, from the heel up to the wall top
    double C1;      // horizontal extent of the embankment slope above the wall top
};

// A division by zero (N1 = 0) or an overflow fails the run.
WallSection wallSection(const WallInputs& in);

// Figures of a load class: the vehicle's E (kN) over the length C (m), the
// trailer's or crawler's F over D. A class beyond 0 to 5 fails the run.
struct LoadFigures {
    double E, C, F, D;
};
LoadFigures loadFigures(int loadClass);

// Height of fill that weighs as much as a load of `weight` kN spread over the
// loaded length: the vehicle length widened at 30° through the fill behind
// the wall (0.577 = tan 30°), at most the wall segment L1. No load, no layer.
double equivalentHeight(double weight, double length, const WallInputs& in, const WallSection& s);

// Thrust E and its point of application: Zy above the heel, Zx from the toe.
struct EarthPressure {
    double E, Zy, Zx;
};

// The active thrust with the load of equivalent height h0 standing on the
// road from D1 beyond the embankment slope. The failure plane is the one of
// the loaded wedge; the thrust is worked out both with the load inside the
// wedge and without it, and the larger is kept: a load standing beyond the
// wedge cannot lower the thrust of the fill.
EarthPressure earthPressure(const WallInputs& in, const WallSection& s, double phi, double delta, double D1,
                            double h0);

}  // namespace dravok

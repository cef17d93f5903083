#pragma once
// Transverse load distribution of a deck of N equal members (hollow slabs or
// T beams) joined side by side, by hinges that pass shear (hinged plate
// method) or by rigid joints that pass shear and moment (rigid-jointed beam
// method), at mid-span or at the support. Lengths in m, moduli in MPa.
//
// A run is: the zero check, the report heading, the lane count, then
// jointedPlate() (input echo, joint forces and influence lines, load
// placement and the coefficient table), then the closing lines.

#include <string>
#include <vector>

#include "deckpicture.h"
#include "reportsink.h"

namespace distribution::jointed {

// The load codes under which the report names the loads (M0 .. M8), in the
// order of the check boxes.
enum Load : int {
    crowd = 0,           // 人群荷载
    vehicle10 = 1,       // 汽车-10
    vehicle15 = 2,       // 汽车-15
    vehicle20 = 3,       // 汽车-20
    crawler50 = 4,       // 履带车－50
    trailer80 = 5,       // 挂车-80
    trailer100 = 6,      // 挂车-100
    trailer120 = 7,      // 挂车-120
    vehicleSuper20 = 8,  // 汽车-超20
};

struct Input {
    double BB = 0;  // whole deck width: carriageway and both sidewalks
    double RB = 0;  // width of one sidewalk
    double C = 0;   // top flange width of one member = member spacing
    double LL = 0;  // calculation span
    double N = 0;   // number of members
    double D1 = 0;  // length of the flange cantilever (0 for hollow slabs)
    double H1 = 0;  // flange slab thickness (0 for hollow slabs)
    double II = 0;  // flexural moment of inertia of one member (m⁴)
    double IT = 0;  // torsional moment of inertia of one member (m⁴)
    // Intermediate cross beams: spacing, top flange thickness, rib height and width.
    double ZJ = 0, ZH = 0, ZG = 0, ZY = 0;
    // Support section only: rubber bearing pad (modulus, length, width,
    // thickness) and end cross beam (moment of inertia, modulus).
    double EX = 0, A0 = 0, B0 = 0, H0 = 0, I0 = 0, EE = 0;

    bool rigid = false;   // rigid joints chosen (the intermediate cross beams count)
    bool midSpan = true;  // mid-span section (LD = 1), otherwise the support (LD = 0)
    double Y = 0;         // 1: joint moments and shears are solved, 0: shears alone
    std::vector<int> loads;  // the selected load codes in check-box order (SH of them)

    double LD() const { return midSpan ? 1 : 0; }
    double SH() const { return static_cast<double>(loads.size()); }
};

// The zero check before anything is written: C, LL, N and, at mid-span, IT
// must not be 0 (InputRejected "请输入B1、LL、N、IT的数值，即不能为零" titled "输入出错").
void checkInputs(const Input& in);

// The title of the report: an empty line and the title line.
void writeHeading(common::ReportSink& sink);

// NN = Int((BB − 2·RB) / 3.1) lanes of 3.1 m between the kerbs, at most 4;
// negative on a deck narrower than its sidewalks.
double laneCount(double BB, double RB);

// The largest coefficients over the members, as the result fields show them.
struct Results {
    double mr = 0;  // crowd, cut to five decimals
    double mq = 0;  // design vehicles, all digits
    double mg = 0;  // trailers and crawler, cut to five decimals
    double mu = 0;  // impact coefficient, cut to five decimals
    DeckPictures picture;  // the members' influence lines and load placements
};

// The run after the lane count: input echo, influence lines, load placement
// and coefficient table, each appended as it is produced. A run-time error
// throws common::RunFailure where it occurs.
Results jointedPlate(const Input& in, double NN, common::ReportSink& sink);

// μ = 1.3375 − 0.0075·LL between 1.3 (LL ≤ 5 m) and 1 (LL ≥ 45 m), cut to five decimals.
double impactCoefficient(double LL);

// The closing lines: the four result field texts, in the order crowd, design
// vehicle, checking load, impact coefficient.
void writeMaxima(common::ReportSink& sink, const std::string& Text1, const std::string& Text2,
                 const std::string& Text3, const std::string& Text4);

}  // namespace distribution::jointed

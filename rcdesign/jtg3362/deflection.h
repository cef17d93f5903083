#pragma once
// Stiffness, long-term deflection and camber of a simply supported reinforced
// concrete girder or slab to JTG 3362-2018, 6.5.
//
// Sections are a rectangle b×h or a T whose flange b′f×h′f is in compression
// (at the top). Transformed sections:
// - uncracked (I0, W0, S0, Mcr): the whole concrete section plus the steel as
//   (αEs − 1)·As at depth h0, αEs = Es/Ec;
// - cracked (Icr): the concrete above the neutral axis plus αEs·As at h0.
// Depths are measured from the compression face.
//
// Units: mm, mm², MPa, stiffness in N·mm²; moments in kN·m, the span in m,
// deflections in mm.

namespace rcdesign::jtg3362 {

struct BeamSection {
    bool tee;        // T with the flange in compression; otherwise a rectangle
    double b;        // web width (the rectangle's width)
    double h;
    double bf, hf;   // flange width and depth (T only)
    double h0;       // effective depth
    double As;       // tension steel area
    double Es, Ec;   // moduli of the steel and the concrete
    double ftk;      // characteristic tensile strength of the concrete
};

struct UncrackedSection {
    double alphaEs;  // Es/Ec
    double y0;       // centroid below the compression face
    double I0;       // second moment about the centroid, mm⁴
    double W0;       // I0/(h − y0), to the tension edge, mm³
    double S0;       // first moment of the concrete above the centroid, mm³
    double gamma;    // 2·S0/W0 (6.5.2-8)
    double Mcr;      // γ·ftk·W0 (6.5.2-3), kN·m
};

struct CrackedSection {
    double x;        // neutral axis depth
    bool inWeb;      // T: x > h′f, the web formula
    double Icr;      // mm⁴
};

UncrackedSection uncrackedSection(const BeamSection& s);
CrackedSection crackedSection(const BeamSection& s);

// ηθ of 6.5.3 by fcu,k: 1.60 below C40, 1.45 at C40 to 1.35 at C80, linear.
double longTermFactor(double fcuk);

struct DeflectionInput {
    BeamSection section;
    double fcuk;     // concrete class, for ηθ
    double Ms;       // frequent combination, > 0
    double MG;       // permanent actions alone, 0 ≤ MG ≤ Ms
    double l;        // span, m
};

struct DeflectionResult {
    UncrackedSection uncracked;
    CrackedSection cracked;
    double B0;           // 0.95·Ec·I0
    double Bcr;          // Ec·Icr
    bool belowCracking;  // Ms < Mcr: B = B0 (6.5.2-2)
    double B;            // 6.5.2-1 or B0
    double eta;          // ηθ
    double fMs;          // short-term deflection of Ms, 5/48·Ms·l²/B
    double fLive;        // long-term deflection of the variable part: ηθ·f(Ms − MG)
    double liveLimit;    // l/600
    bool liveOk;
    double fLong;        // long-term deflection of Ms: ηθ·f(Ms)
    double camberLimit;  // l/1600
    bool camberNeeded;   // fLong > l/1600
    double camber;       // ηθ·(f(MG) + ½·f(Ms − MG)) when needed, else 0
};

// One stiffness, that of Ms, serves every deflection.
DeflectionResult deflection(const DeflectionInput& in);

}  // namespace rcdesign::jtg3362

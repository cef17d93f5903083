#pragma once
// Normal-section flexural capacity of a reinforced concrete girder or slab to
// JTG 3362-2018 (5.1.4, 5.2.2–5.2.4, 5.2.7, 9.1.12): a rectangle, or a T with
// its flange in compression, with tension steel As at as from the tension
// face and optional compression steel A′s at a′s from the compression face.
//
// Design finds As (and A′s when the section needs it) for γ0Md; check finds
// Mu for a given As. Units: mm, mm², MPa, kN·m (M·10⁶ in N·mm inside).
// Every run-time error (a square root of a negative number, an overflow)
// throws common::RunFailure.

#include <optional>
#include <string>

#include "fieldrefusal.h"
#include "materials.h"

namespace rcdesign::jtg3362 {

// What a window reads, as numbers: nothing where a field holds no number.
struct FlexureForm {
    bool tee = false;     // T section, flange in compression (b′f, h′f read)
    bool design = true;   // design (find As) or check (As given, find Mu)
    std::string concrete, tensionSteel, compressionSteel;  // list texts
    std::optional<double> b, h, bf, hf;    // web (or rectangle) width, height, flange width and thickness
    std::optional<double> as, asPrime;     // tension and compression steel centroids from their faces
    std::optional<double> AsPrime;         // compression steel given, 0 for none
    std::optional<double> Md;              // γ0Md, kN·m, γ0 included
    std::optional<double> As;              // tension steel given (check)
};

struct FlexureSection {
    bool tee = false;
    double b = 0, h = 0, bf = 0, hf = 0;
    double as = 0, asPrime = 0;
    double AsPrime = 0;  // given compression steel, 0 for none
    double h0() const { return h - as; }
};

struct FlexureMaterials {
    double fcd, ftd;       // concrete design strengths
    double fsd, fsdPrime;  // tension steel fsd, compression steel f′sd
    double xib;            // ξb of the tension steel
};

struct FlexureCase {
    FlexureSection section;
    FlexureMaterials materials;
    double Md = 0;  // kN·m
    double As = 0;  // check only
};

// The checked inputs. Refuses (FieldRefused, naming the field and its range):
// a field without a number; C25 with tension steel, or a given compression
// steel, of 400 MPa or more (3.1.2); C75, C80 (no ξb for bars); b ≤ 0; h ≤ 0;
// as ≤ 0 or as ≥ h (h0 ≤ 0); a′s < 0 or a′s ≥ h0; A′s < 0; γ0Md < 0; a T with
// b′f < b, h′f ≤ 0 or h′f ≥ h; in a check As ≤ 0.
FlexureCase flexureCase(const FlexureForm& form);

// Where the compression zone lies.
enum class Zone { Rectangle, Flange, Web };

struct FlexureDesign {
    Zone zone = Zone::Rectangle;
    double Mf = 0;   // T: the flange's moment with A′s (kN·m), 0 for a rectangle
    double h0 = 0, xb = 0;  // h0 and ξb·h0, mm
    double x = 0;    // depth of the compression zone, ξb·h0 when compression steel is designed
    bool compressionDesigned = false;    // x > ξb·h0: x held at ξb·h0, A′s designed
    bool givenCompressionShort = false;  // a given A′s was not enough and is replaced
    bool aboutCompressionSteel = false;  // A′s given and x < 2a′s: moments about A′s (5.2.4)
    double As = 0;          // tension steel, mm²
    double AsPrimeRequired = 0;  // compression steel designed, mm² (0 when none)
    double rho = 0, rhoMin = 0;  // %, ρ = 100·As/(b·h0)
    double AsMin = 0;            // ρmin·b·h0/100, mm²
    BarCounts tensionBars{};     // bars for the larger of As and AsMin
    BarCounts compressionBars{};  // bars for A′s designed
};

FlexureDesign designFlexure(const FlexureSection& s, const FlexureMaterials& m, double Md);

struct FlexureCheck {
    Zone zone = Zone::Rectangle;
    double h0 = 0, xb = 0;
    double x = 0;  // from equilibrium, before any limit to ξb·h0
    bool overReinforced = false;         // x > ξb·h0: Mu taken at x = ξb·h0 (5.2.7)
    bool aboutCompressionSteel = false;  // A′s given and x < 2a′s: Mu = fsd·As·(h0 − a′s)
    double Mu = 0;                       // kN·m
    bool passed = false;                 // γ0Md ≤ Mu
    double rho = 0, rhoMin = 0;          // %
};

FlexureCheck checkFlexure(const FlexureSection& s, const FlexureMaterials& m, double As, double Md);

}  // namespace rcdesign::jtg3362

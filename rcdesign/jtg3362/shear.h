#pragma once
// Inclined-section shear design of a simply supported reinforced concrete
// girder or slab to JTG 3362-2018 (5.2.9–5.2.13, 9.3.12, 9.3.13): the section
// size and the limit below which detailing suffices, the stirrup spacing for
// 60 % of the shear at h/2 from the support, and rows of 45° bent-up bars for
// the rest, over the length where the shear exceeds what concrete and
// stirrups take. The envelope of the shear is taken linear from the support
// to mid-span.
//
// Units: mm, mm², MPa, kN; the span L in m. Every run-time error throws
// common::RunFailure.

#include <optional>
#include <string>

#include "fieldrefusal.h"
#include "materials.h"
#include "runfailure.h"

namespace rcdesign::jtg3362 {

// The message of a section too small for the support shear (5.2.11), as the
// 1985 shear window words it, with no title of its own.
inline constexpr const char* kShearSectionTooSmall = "不符合要求，请增大截面面积！";
// Shear below the lower limit (5.2.12): stirrups by detailing only.
inline constexpr const char* kShearDetailingOnly = "不需要进行配筋计算，仅按设计规范配置构造钢筋即可！";

// What a window reads, as numbers: nothing where a field holds no number.
struct ShearForm {
    bool solidSlab = false;  // 实心板: α3 = 1.0, lower limit × 1.25; otherwise T or hollow slab, α3 = 1.1
    std::string concrete, bentSteel, stirrupSteel;  // list texts
    double legs = 2;  // stirrup legs
    double d = 8;     // stirrup diameter, mm
    std::optional<double> L;        // span, m
    std::optional<double> V0, Vm;   // γ0V at the support and at mid-span, kN
    std::optional<double> b, h;     // web (or slab) width and height, mm
    std::optional<double> P;        // tension steel ratio 100ρ, %
    std::optional<double> a1, a2;   // main steel centroid from the tension face at mid-span, at the support
    std::optional<double> asPrime;  // compression steel centroid from the top, mm
};

struct ShearCase {
    bool solidSlab = false;
    double fcuk = 0, ftd = 0;  // concrete
    double fsdBent = 0;        // bent-up bars
    double fsv = 0;            // stirrups, min(fsd, 330)
    bool plainStirrups = false;  // HPB300: ρsv,min 0.14 %, otherwise 0.11 %
    double legs = 0, d = 0;
    double L = 0, V0 = 0, Vm = 0, b = 0, h = 0, P = 0, a1 = 0, a2 = 0, asPrime = 0;
};

// The checked inputs. Refuses (FieldRefused, naming the field and its range):
// a field without a number; L ≤ 0; γ0Vl/2 < 0; γ0V0 ≤ γ0Vl/2; b ≤ 0; h ≤ 0 or
// h not below the span (the section at h/2 would lie at or past mid-span); P < 0;
// a1 or a2 < 0 or ≥ h (h0 ≤ 0); a′s < 0 or a′s ≥ h0 at mid-span (the rows
// would be spaced 0 or less apart).
ShearCase shearCase(const ShearForm& form);

// The rows of bent-up bars a design may have, as the 1985 window's tables.
inline constexpr long kMaxBentRows = 20;

struct BentRow {
    double Vsb = 0;  // shear the row takes, kN (0 past the length that needs bent bars)
    double Asb = 0;  // its bar area, mm²
    BarCounts bars{};
};

struct ShearDesign {
    double h0m = 0, h0s = 0;  // effective depths at mid-span and at the support
    double upper = 0;   // 5.2.11 with h0s, kN
    double lower = 0;   // 5.2.12 with h0m (× 1.25 solid slab), kN
    bool detailingOnly = false;  // γ0V0 ≤ lower: nothing below is computed
    double Vp = 0;      // V′ at h/2 from the support, kN
    double Vcs = 0;     // 0.6·V′, to concrete and stirrups
    double alpha3 = 0, P = 0, h0 = 0;  // P capped at 2.5, h0 the mean of h0m and h0s
    double Asv = 0;     // legs·π·d²/4
    double Sv = 0;      // 5.2.13-1, mm
    double rhoSv = 0, rhoSvMin = 0;  // %
    double Lw = 0, sb = 0;  // length needing bent bars, row spacing, mm
    long rows = 0;
    common::FixedArray<BentRow, 1, kMaxBentRows> row;  // rows 1 .. rows
};

// The design. A support shear above the upper limit throws
// common::InputRejected(kShearSectionTooSmall, "") before any result; more
// rows than kMaxBentRows fail the run.
ShearDesign designShear(const ShearCase& c);

}  // namespace rcdesign::jtg3362

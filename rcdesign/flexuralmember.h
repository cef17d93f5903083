#pragma once
// Design and check of a reinforced concrete section in bending: a rectangle, a
// T (hollow slabs are entered as T) or an I, with a uniform compression block
// of strength Ra and depth x from the compression face, tension steel at Rg at
// the effective depth h0 and compression steel at Rg' at a' from the face.
//
// Design: from the section, the materials, optional given compression bars and
// the moment, the tension and compression steel areas AGL, AGZ and the bar
// counts that provide them. Check: from the given bars, the resisting moment
// MP, the reinforcement ratio U and whether MP reaches the moment.
//
// Inside, lengths are in cm (the inputs in m are multiplied by 100), areas in
// cm², strengths in MPa and moments in kN·m: MPa·cm³ / 1250 gives kN·m as the
// design rules of the time wrote it, and 2500 = 2·1250 appears in the solution
// for x.
//
// A window runs prepare(), may write its report header, runs
// checkSectionSize(), then design() or check(). Every run-time error (a
// division by zero, the square root of a negative number, an overflow) throws
// common::RunFailure where it occurs.

#include <array>
#include <functional>
#include <string>

namespace rcdesign {

inline constexpr const char* kSectionTooSmall = "截面尺寸需增大1！";  // stop before any result
inline constexpr const char* kOverReinforced = "截面尺寸需增大2！";   // check warning, the run goes on
inline constexpr const char* kSectionMessageTitle = "出错啦";

// The input message of both flexural windows, for a section they cannot work
// with.
inline constexpr const char* kSectionInputs = "腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！";
inline constexpr const char* kSectionInputsTitle = "输入出错";

enum class SectionKind { Rectangle, T, I };

struct FlexuralInput {
    std::string concrete;          // concrete grade text
    std::string tensionSteel;      // tension steel grade text: Rg and ξjg
    std::string compressionSteel;  // compression steel grade text: Rg'
    SectionKind kind = SectionKind::Rectangle;
    double B1 = 0, H1 = 0;  // upper flange width and thickness, m
    double B2 = 0, H2 = 0;  // lower flange width and thickness, m
    double B = 0;           // web width, or the width of a rectangle, m
    double H = 0;           // section height, m
    double d = 0;           // tension bar diameter, mm (check)
    double n = 0;           // number of tension bars (check)
    double a = 0;           // tension steel from the tension face, m
    double dPrime = 0;      // compression bar diameter d', mm
    double nPrime = 0;      // number of compression bars n'
    double aPrime = 0;      // compression steel from the compression face a', m
    double M = 0;           // design moment, kN·m; positive compresses the upper flange
};

// The section as the design and the check take it. H, B, BI, HI and MJ are
// also the values of the design report's header.
struct FlexuralSection {
    double Ra = 0, Rg = 0, xijg = 0, RgPrime = 0, muMin = 0;  // materials
    double H = 0, B = 0;   // cm
    // The compression flange, cm: upper for a positive moment, lower otherwise.
    // BI = 0 (a rectangle, or a T under a negative moment) means no flange: from
    // the size limit on, the zone is as wide as the web.
    double BI = 0, HI = 0;
    double h0 = 0;          // effective depth H − a, cm
    double aPrime = 0;      // a' as entered, cm
    double AgPrime = 0;     // given compression steel Ag' = n'·π·(d'/20)², cm²
    double d = 0, n = 0, dPrime = 0;  // bar diameters (mm) and count for the check
    // A tension steel area (cm²) for the check in place of n bars of d: no
    // diameter, so no cap of Rg for large bars. Negative: the bars count.
    double AgGiven = -1;
    double s = 1;           // sign of the entered moment, given to MP
    double MJ = 0;          // magnitude of the moment, kN·m
};

// A section that no design or check can be made for: the tension steel at or
// above the compression face (h0 = H − a not above 0), a negative cover a or
// a′ (steel outside the section), a negative width, height or flange
// dimension (hidden flange fields included: the calculation reads them), a
// negative number of given bars (the tension bars only in a check, the only
// mode that reads them), the compression steel below the tension steel
// (a′ > h0), or a compression flange (the one prepare() picks by the sign of
// the moment) thicker than h0. Run on such inputs the formulas give negative
// steel areas and bar counts, too little steel, or a resisting moment of the
// wrong sign.
bool impossibleSection(const FlexuralInput& input, bool check);

// Materials, lengths in cm, compression flange and sign. A moment of 0 counts
// as positive. A T section has no lower flange: a negative moment puts the web
// face in compression, whatever the lower flange fields hold.
FlexuralSection prepare(const FlexuralInput& input);

// The size limit: a moment beyond Ra·(B·h0²/2 + (BI − B)·HI·(h0 − HI/2))/1250
// stops the run with kSectionTooSmall (common::InputRejected titled
// kSectionMessageTitle).
void checkSectionSize(const FlexuralSection& section);

// Bar counts in the order of kBars (D12 .. D34), as whole numbers.
using BarCounts = std::array<double, 12>;

struct FlexuralDesign {
    double AGL = 0;  // tension steel, cm², rounded to 0.01
    double AGZ = 0;  // compression steel, cm², rounded to 0.01
    double x = 0;    // depth of the compression zone the design settled on, cm
    BarCounts tensionBars{};
    BarCounts compressionBars{};
};

FlexuralDesign design(const FlexuralSection& section);

struct FlexuralCheck {
    double MP = 0;   // resisting moment with the sign of the entered moment, kN·m, to 0.01
    double U = 0;    // reinforcement ratio AGL / (B·h0)
    double x = 0;    // depth of the compression zone from equilibrium, before any limit to ξjg·h0, cm
    bool passed = false;          // |MP| reaches the moment
    bool overReinforced = false;  // the compression zone was deeper than ξjg·h0
};

// overReinforced is called at the moment the compression zone is found deeper
// than ξjg·h0 (the window shows kOverReinforced then); the check goes on with
// x limited to ξjg·h0.
FlexuralCheck check(const FlexuralSection& section, const std::function<void()>& overReinforced = {});

}  // namespace rcdesign

#pragma once
// Construction-stage stresses of a cracked reinforced concrete section by
// elastic analysis: the steel is turned into concrete with the modular ratio
// n, the neutral axis follows from the balance of first moments about it, and
// the concrete stress and the steel stresses under the moment are compared
// with the allowable stresses of the construction stage.
//
// Units: lengths in m, steel areas in m², moments in kN·m, stresses in kPa;
// the bar areas and covers come in as the fields hold them (cm², cm).

#include <string>
#include <string_view>

namespace stelvan {

inline constexpr const char* kCheckInputs = "请检查输入的原始数据后再试试";
inline constexpr const char* kCheckInputsTitle = "问题提示";

// The allowable stresses and the modular ratio of a concrete and a steel
// grade text; a text that names no grade gives zeros.
struct Allowables {
    double sigmaH = 0;  // [σh], allowable compressive stress of the concrete, kPa
    double n = 0;       // modular ratio Es/Ec
    double sigmaG = 0;  // [σg], allowable stress of tension and compression steel, kPa
};

Allowables allowables(std::string_view concrete, std::string_view steel);

enum class Member {
    None,       // no member type chosen
    Rectangle,  // tension and compression steel
    T,          // tension steel only; the compression steel is not taken into account
};

struct StressInput {
    Member member = Member::None;
    double Ag = 0;       // tension steel, cm²
    double AgPrime = 0;  // Ag′, compression steel, cm²
    double a = 0;        // tension steel from the tension face, cm
    double aPrime = 0;   // a′, compression steel from the compression face, cm
    double h = 0;        // member height (T: down to the web's underside), m
    double b = 0;        // member width, or the web width of a T, m
    double hi = 0;       // flange thickness of a T, m
    double bi = 0;       // flange width of a T, m
    double M = 0;        // moment, kN·m
};

// Each stress cut to three decimals (towards minus infinity).
struct Stresses {
    double sigmaH = 0;       // σh, concrete at the compression face
    double sigmaG = 0;       // σg, tension steel
    double sigmaGPrime = 0;  // σg′, compression steel (0 for a T)
    bool passed = false;     // every magnitude within its allowable stress
};

// No member type chosen, or inputs the check means nothing for (h0 = h − a
// not above 0, a < 0, Ag not above 0, b not above 0, a negative moment; a
// rectangle's negative Ag′ or a′; a T's flange width not above 0 or negative
// flange thickness): common::InputRejected with kCheckInputs titled
// kCheckInputsTitle, before anything is worked out. A zero width, flange width or moment of inertia, the
// square root of a negative number or an overflow: common::RunFailure.
Stresses constructionStress(const Allowables& allowed, const StressInput& in);

// The verdict as the result field shows it: "通过！" or "未通过！".
std::string verdictText(bool passed);

}  // namespace stelvan

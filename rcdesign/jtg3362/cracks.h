#pragma once
// Crack width of reinforced concrete flexural members to JTG 3362-2018, 6.4:
// the characteristic crack width Wcr of 6.4.3 under the frequent combination,
// with the long-term factor C2 from the quasi-permanent combination, and its
// limit by environment class (table 6.4.2).
//
// Units: mm, mm², MPa; moments in kN·m.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace rcdesign::jtg3362 {

// Environment classes in list order (table 6.4.2).
inline constexpr std::array<std::string_view, 7> kEnvironmentClasses = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ"};

// The crack width limit of a reinforced concrete member in the class (mm);
// nothing for a text that names no class.
std::optional<double> crackWidthLimit(std::string_view environment);

// The equivalent diameter of table 6.4.3 for bars of mixed sizes:
// de = Σni·di² / Σni·di (mm). d and n have the same length, at least one.
double equivalentDiameter(std::span<const double> d, std::span<const double> n);

struct CrackInput {
    double b;              // web width (the T's flange is in compression)
    double as;             // centroid of the tension steel to the tension face
    double h0;             // effective depth
    double As;             // tension steel area
    double d;              // bar diameter, or de for mixed sizes, before the skeleton factor
    bool weldedSkeleton;   // 焊接骨架: d × 1.3
    double c;              // clear cover of the outermost tension bars
    bool plainBars;        // 光圆钢筋 (HPB300)
    bool epoxyCoated;      // 环氧树脂涂层 ribbed bars
    bool slab;             // 板式受弯构件 (C3 1.15)
    double Es;             // modulus of the tension steel
    double Ms;             // frequent combination, > 0
    double Ml;             // quasi-permanent combination
};

enum class RatioClamp { None, Lower, Upper };

struct CrackResult {
    double C1, C2, C3;
    double sigmaSs;        // 6.4.4-2, MPa
    double rhoTeComputed;  // As/Ate before the clamp
    double rhoTe;          // clamped to [0.01, 0.1] (6.4.5)
    RatioClamp rhoClamp;
    double c;              // cover used: at most 50
    bool coverCapped;
    double d;              // diameter used, skeleton factor included
    double Wcr;            // 6.4.3-1, mm
};

// Every step goes through the run-failure checks: a zero divisor or an
// overflowing value ends the run.
CrackResult crackWidth(const CrackInput& in);

}  // namespace rcdesign::jtg3362

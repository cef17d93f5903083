#pragma once
// Materials of reinforced concrete members to JTG 3362-2018: concrete by its
// strength class (tables 3.1.3, 3.1.4, 3.1.5), reinforcing bars by their grade
// (tables 3.2.2-1, 3.2.3-1, 3.2.4), the limiting relative depth ξb of the
// compression zone (table 5.2.1) and the minimum tension steel (9.1.12).
//
// Units: MPa for strengths and moduli. The design strengths are the printed
// table values, never fck/1.45: the code rounds them its own way (C30 fcd 13.8,
// not 13.86).

#include <array>
#include <optional>
#include <string_view>

namespace rcdesign::jtg3362 {

// List entries, in list order (the texts the windows offer).
inline constexpr std::array<std::string_view, 12> kConcreteClasses = {
    "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70", "C75", "C80"};
inline constexpr std::array<std::string_view, 5> kSteelGrades = {"HPB300", "HRB400", "HRBF400", "RRB400",
                                                                 "HRB500"};

struct Concrete {
    double fcuk;  // 立方体抗压强度标准值 fcu,k
    double fck;   // 轴心抗压强度标准值
    double ftk;   // 轴心抗拉强度标准值
    double fcd;   // 轴心抗压强度设计值
    double ftd;   // 轴心抗拉强度设计值
    double Ec;    // 弹性模量
};

struct Steel {
    double fsk;        // 抗拉强度标准值
    double fsd;        // 抗拉强度设计值
    double fsdPrime;   // 抗压强度设计值 f′sd
    double Es;         // 弹性模量
    bool plain;        // 光圆钢筋 (HPB300): crack-width C1 = 1.4
};

// The class or grade of a list text; nothing for a text that names none.
std::optional<Concrete> concrete(std::string_view strengthClass);
std::optional<Steel> steel(std::string_view grade);

// Stirrup strength in shear: fsv = min(fsd, 330) (note 1 to table 3.2.3-1).
double stirrupStrength(const Steel& s);

// ξb of table 5.2.1 for bars: by the steel's fsk and the concrete's fcu,k.
// Nothing at C75 and C80, where the table gives values for strand and wire only.
std::optional<double> limitingDepthRatio(const Steel& s, const Concrete& c);

// 3.1.2: a reinforced concrete member with bars of fsk ≥ 400 MPa needs C30 or
// higher.
bool concreteAllowsSteel(const Concrete& c, const Steel& s);

// ρmin of 9.1.12 in per cent: max(45·ftd/fsd, 0.20).
double minimumTensionRatio(const Concrete& c, const Steel& s);
double minimumTensionRatio(double ftd, double fsd);

// Bar diameters (mm) the designs count bars in, and the count of each that
// first reaches an area: the smallest n with n·π·d²/4 ≥ A (mm²). An area that
// n bars give to within rounding noise (1e-9 of a bar) takes n, not n + 1.
inline constexpr std::array<double, 10> kBarDiameters = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36};
using BarCounts = std::array<double, 10>;
double barArea(double d);
BarCounts barCounts(double A);

}  // namespace rcdesign::jtg3362

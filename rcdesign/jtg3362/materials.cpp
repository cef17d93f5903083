/*
 * Holds the material tables and the rules that read them. concrete and steel find a list text by
 * its position in kConcreteClasses or kSteelGrades and return the row at that position, so each
 * table must keep the order of its list. The other functions derive values from those rows: ξb by
 * strength bands, the pairing rule of 3.1.2, ρmin, and bar counts for an area.
 */
#include "materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runfailure.h"

namespace rcdesign::jtg3362 {

namespace {

// Table columns in the order of kConcreteClasses.
constexpr std::array<Concrete, 12> kConcrete = {{
    {25, 16.7, 1.78, 11.5, 1.23, 2.80e4},
    {30, 20.1, 2.01, 13.8, 1.39, 3.00e4},
    {35, 23.4, 2.20, 16.1, 1.52, 3.15e4},
    {40, 26.8, 2.40, 18.4, 1.65, 3.25e4},
    {45, 29.6, 2.51, 20.5, 1.74, 3.35e4},
    {50, 32.4, 2.65, 22.4, 1.83, 3.45e4},
    {55, 35.5, 2.74, 24.4, 1.89, 3.55e4},
    {60, 38.5, 2.85, 26.5, 1.96, 3.60e4},
    {65, 41.5, 2.93, 28.5, 2.02, 3.65e4},
    {70, 44.5, 3.00, 30.5, 2.07, 3.70e4},
    {75, 47.5, 3.05, 32.4, 2.10, 3.75e4},
    {80, 50.2, 3.10, 34.6, 2.14, 3.80e4},
}};

// Fields in order: fsk, fsd, f′sd, Es, plain.
constexpr Steel kHPB300 = {300, 250, 250, 2.1e5, true};
constexpr Steel kHRB400 = {400, 330, 330, 2.0e5, false};
constexpr Steel kHRB500 = {500, 415, 400, 2.0e5, false};
// The three 400 MPa grades share one row; HRB500 has f′sd 400 below its fsd 415.
constexpr std::array<Steel, 5> kSteel = {kHPB300, kHRB400, kHRB400, kHRB400, kHRB500};

}  // namespace

std::optional<Concrete> concrete(std::string_view strengthClass)
{
    for (std::size_t i = 0; i < kConcreteClasses.size(); ++i)
        if (kConcreteClasses[i] == strengthClass)
            return kConcrete[i];
    return std::nullopt;
}

std::optional<Steel> steel(std::string_view grade)
{
    for (std::size_t i = 0; i < kSteelGrades.size(); ++i)
        if (kSteelGrades[i] == grade)
            return kSteel[i];
    return std::nullopt;
}

// Example: HRB500 gives 330 rather than 415.
double stirrupStrength(const Steel& s) { return std::min(s.fsd, 330.0); }

std::optional<double> limitingDepthRatio(const Steel& s, const Concrete& c)
{
    // Columns: C50 and below, C55–C60, C65–C70; rows by fsk 300, 400, 500.
    static constexpr double kXib[3][3] = {{0.58, 0.56, 0.54}, {0.53, 0.51, 0.49}, {0.49, 0.47, 0.46}};
    if (c.fcuk > 70)
        return std::nullopt;
    // Example: C55 falls in column 1 and HRB400 (fsk 400) in row 1, giving ξb = 0.51.
    const int column = c.fcuk <= 50 ? 0 : c.fcuk <= 60 ? 1 : 2;
    const int row = s.fsk <= 300 ? 0 : s.fsk <= 400 ? 1 : 2;
    return kXib[row][column];
}

// Example: C25 with HRB400 is false, while C25 with HPB300 is true.
bool concreteAllowsSteel(const Concrete& c, const Steel& s) { return s.fsk < 400 || c.fcuk >= 30; }

double minimumTensionRatio(const Concrete& c, const Steel& s) { return minimumTensionRatio(c.ftd, s.fsd); }

// Example: C30 with HRB400 gives 45·1.39/330 ≈ 0.19, so the 0.20 floor applies.
double minimumTensionRatio(double ftd, double fsd) { return std::max(45.0 * ftd / fsd, 0.20); }

double barArea(double d) { return std::numbers::pi * d * d / 4; }

BarCounts barCounts(double A)
{
    BarCounts counts{};
    for (std::size_t i = 0; i < kBarDiameters.size(); ++i)
        counts[i] = std::max(0.0, std::ceil(common::checked(A / barArea(kBarDiameters[i])) - 1e-9));
    return counts;
}

}  // namespace rcdesign::jtg3362

#pragma once
// Material grades of the reinforced concrete calculators: concrete by its 标号,
// reinforcing steel by its 等级, with the properties each calculation takes
// from a grade, the minimum reinforcement ratio of the flexural design and the
// table of bar sizes.
//
// Units as the calculations use them: MPa for design strengths, kPa for the
// construction-stage allowable stresses, mm for bar diameters, cm² for bar areas.
//
// Grade texts are matched by exact equality (UTF-8). A text that matches no
// grade, a trailing blank included, gives all-zero properties; the calculators
// go on with those zeros.

#include <array>
#include <span>
#include <string_view>

namespace rcdesign {

// Concrete grades in list order.
inline constexpr std::array<std::string_view, 7> kConcreteGrades = {"15号", "20号", "25号", "30号",
                                                                    "40号", "50号", "60号"};
// Steel grades in list order. "5号" is a steel grade here, not a concrete one.
inline constexpr std::array<std::string_view, 4> kSteelGrades = {"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};

// The concrete grades of the construction-stage stress check: all but "60号",
// which has no allowable stress or modular ratio.
std::span<const std::string_view> constructionStageConcreteGrades();

struct ConcreteGrade {
    double Ra = 0;         // design compressive strength in flexure, MPa
    double R = 0;          // the grade number; the shear formulas take its square root
    double Rl = 0;         // design tensile strength (shear limit), MPa
    double allowable = 0;  // allowable compressive stress in the construction stage, kPa
    double n = 0;          // modular ratio Es/Ec in the construction stage
};

struct SteelGrade {
    double Rg = 0;         // design strength, MPa (tension, compression, bent-up bars, stirrups)
    double xijg = 0;       // ξjg: limiting relative depth x/h0 of the compression zone
    double allowable = 0;  // allowable stress in the construction stage, kPa
};

ConcreteGrade concreteGrade(std::string_view grade);
SteelGrade steelGrade(std::string_view grade);

// μmin of the flexural design for concrete strength Ra and tension steel
// strength Rg; 0 when no table cell applies (an unmatched steel grade, Rg = 0).
double minimumRatio(double Ra, double Rg);

struct Bar {
    double D;     // diameter, mm
    double area;  // area of one bar, cm²
};

// Bar sizes D12 to D34 in table order. The flexural bar counts use all twelve,
// the bent-up bars of the shear design the first eleven (up to D32).
inline constexpr std::array<Bar, 12> kBars = {{{12, 1.131},
                                               {14, 1.539},
                                               {16, 2.011},
                                               {18, 2.545},
                                               {20, 3.142},
                                               {22, 3.801},
                                               {24, 4.524},
                                               {25, 4.909},
                                               {28, 6.157},
                                               {30, 7.069},
                                               {32, 8.043},
                                               {34, 9.079}}};

// Area in cm² of count bars of diameter d mm: count × π × (d/20)², π = 3.1415926.
double barGroupArea(double count, double d);

// Area in m² of one stirrup leg of diameter d mm: π × (d/2000)².
double stirrupLegArea(double d);

}  // namespace rcdesign

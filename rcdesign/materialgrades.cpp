#include "materialgrades.h"

#include <algorithm>

#include "rounding.h"
#include "runfailure.h"

namespace rcdesign {

namespace {

struct ConcreteRow {
    std::string_view name;
    ConcreteGrade grade;
};

// "60号" is not used in the construction stage: no allowable stress, no n.
constexpr ConcreteRow kConcrete[] = {
    {"15号", {8.5, 15, 1.05, 6500, 15}},  {"20号", {11, 20, 1.3, 9000, 10}},
    {"25号", {14.5, 25, 1.55, 11000, 10}}, {"30号", {17.5, 30, 1.75, 13000, 10}},
    {"40号", {23, 40, 2.15, 17500, 8}},   {"50号", {28.5, 50, 2.45, 20000, 8}},
    {"60号", {32.5, 60, 2.65, 0, 0}},
};

struct SteelRow {
    std::string_view name;
    SteelGrade grade;
};

constexpr SteelRow kSteel[] = {
    {"Ⅰ级", {240, 0.65, 135000}},
    {"Ⅱ级", {340, 0.55, 185000}},
    {"Ⅲ级", {380, 0.55, 210000}},
    {"5号", {280, 0.6, 160000}},
};

template <typename Grade, typename Rows>
Grade lookUp(const Rows& rows, std::string_view name)
{
    const auto row = std::find_if(std::begin(rows), std::end(rows), [name](const auto& r) { return r.name == name; });
    return row == std::end(rows) ? Grade{} : row->grade;
}

}  // namespace

std::span<const std::string_view> constructionStageConcreteGrades()
{
    return std::span<const std::string_view>(kConcreteGrades).first(6);
}

ConcreteGrade concreteGrade(std::string_view grade) { return lookUp<ConcreteGrade>(kConcrete, grade); }

SteelGrade steelGrade(std::string_view grade) { return lookUp<SteelGrade>(kSteel, grade); }

double minimumRatio(double Ra, double Rg)
{
    // The cells are tried row by row, left cell first; a later cell that also
    // applies wins (none overlaps another for the strengths of the tables).
    double muMin = 0;
    if (Ra <= 11 && Rg == 240)
        muMin = 0.0015;
    if (Ra <= 11 && Rg > 240)
        muMin = 0.001;
    if (Ra >= 14.5 && Ra <= 23 && Rg == 240)
        muMin = 0.002;
    if (Ra >= 14.5 && Ra <= 23 && Rg > 240)
        muMin = 0.0015;
    if (Ra >= 28.5 && Rg == 240)
        muMin = 0.0025;
    if (Ra >= 28.5 && Rg > 240)
        muMin = 0.002;
    return muMin;
}

double barGroupArea(double count, double d)
{
    const double r = d / 20;
    return common::checked(count * common::kPi * (r * r));
}

double stirrupLegArea(double d)
{
    const double r = d / 2000;
    return common::checked(common::kPi * (r * r));
}

}  // namespace rcdesign

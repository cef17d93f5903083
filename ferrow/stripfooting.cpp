#include "stripfooting.h"

#include "numbertext.h"
#include "runfailure.h"

namespace ferrow {

namespace {

[[noreturn]] void wrongData() { throw common::InputRejected("数据有误", "提示"); }

}  // namespace

double concreteStrength(std::string_view grade)
{
    if (grade == "C30")
        return 15;
    if (grade == "C25")
        return 12.5;
    if (grade == "C20")
        return 10;
    if (grade == "C15")
        return 7.5;
    return 0;
}

double StripFooting::width(double F, double R, double d, double gamma)
{
    F_ = F;
    const double Rn = common::checked(R - common::checked(gamma * d));
    // A capacity that the footing's own weight uses up leaves no width that
    // could carry the wall.
    if (Rn <= 0)
        wrongData();
    return common::divide(F, Rn);
}

double StripFooting::effectiveDepth(double F, double a, double b, std::string_view grade)
{
    F_ = F;
    b_ = b;
    if (const double fc = concreteStrength(grade); fc != 0)
        fc_ = fc;
    // The slab cantilevers out from the wall by (b − a)/2: a footing no wider
    // than its wall has no cantilever and no depth to find.
    if (b == 0 || a >= b || fc_ == 0)
        wrongData();
    // Under the ground pressure F/b the cantilever of length k·b/2 carries the
    // shear k·F/2 kN per metre at the wall's face, which the concrete takes
    // at 0.07·fc: h0 = k·F/2 / (0.07·fc), in mm for fc in N/mm².
    k_ = 1 - common::divide(a, b);
    return common::divide(common::checked(k_ * F / 0.14), fc_);
}

double StripFooting::steelArea(double h0, double fy)
{
    // The cantilever moment at the wall's face is M = F·b·k²/8 kN·m per metre,
    // taken by the steel with the lever arm 0.9·h0: As = M / (0.9·fy·h0),
    // written with Mr = F·k²/72 as As = 10^7·b·Mr / fy / h0 (mm², fy in N/mm²).
    const double Mr = common::checked(common::checked(F_ * k_ * k_) / 72);
    if (h0 == 0 || fy == 0)
        wrongData();
    return common::divide(common::divide(common::checked(1e7 * b_ * Mr), fy), h0);
}

std::string resultText(double value) { return common::formatMask(value, "0.0##"); }

std::string depthText(double h0)
{
    constexpr double kLeastDepth = 175;
    return h0 < kLeastDepth ? std::string("175") : resultText(h0);
}

}  // namespace ferrow

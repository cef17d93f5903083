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

// Each calculation checks what it read and works out its result before it
// keeps anything: a refused or failed click leaves the window's values as the
// last good click left them.

double StripFooting::width(double F, double R, double d, double gamma)
{
    const double Rn = common::checked(R - common::checked(gamma * d));
    // No load has no footing; a capacity that the footing's own weight uses
    // up leaves no width that could carry the wall.
    if (F <= 0 || Rn <= 0)
        wrongData();
    const double B = common::divide(F, Rn);
    F_ = F;
    return B;
}

double StripFooting::effectiveDepth(double F, double a, double b, std::string_view grade)
{
    const double fc = concreteStrength(grade);
    // The slab cantilevers out from the wall by (b − a)/2: a footing no wider
    // than its wall has no cantilever and no depth to find. A grade that is
    // none of the four has no strength to design with.
    if (F <= 0 || a < 0 || b <= 0 || a >= b || fc == 0)
        wrongData();
    // Under the ground pressure F/b the cantilever of length k·b/2 carries the
    // shear k·F/2 kN per metre at the wall's face, which the concrete takes
    // at 0.07·fc: h0 = k·F/2 / (0.07·fc), in mm for fc in N/mm².
    const double k = 1 - common::divide(a, b);
    const double h0 = common::divide(common::checked(k * F / 0.14), fc);
    F_ = F;
    b_ = b;
    k_ = k;
    return h0;
}

double StripFooting::steelArea(double h0, double fy)
{
    if (h0 <= 0 || fy <= 0)
        wrongData();
    // The cantilever moment at the wall's face is M = F·b·k²/8 kN·m per metre,
    // taken by the steel with the lever arm 0.9·h0: As = M / (0.9·fy·h0),
    // written with Mr = F·k²/72 as As = 10^7·b·Mr / fy / h0 (mm², fy in N/mm²).
    const double Mr = common::checked(common::checked(F_ * k_ * k_) / 72);
    return common::divide(common::divide(common::checked(1e7 * b_ * Mr), fy), h0);
}

std::string resultText(double value) { return common::formatMask(value, "0.0##"); }

std::string depthText(double h0)
{
    constexpr double kLeastDepth = 175;
    return h0 < kLeastDepth ? std::string("175") : resultText(h0);
}

}  // namespace ferrow

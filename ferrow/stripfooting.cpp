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
    k_ = 1 - common::divide(a, b);
    return common::divide(common::checked(k_ * F / 0.14), fc_);
}

double StripFooting::steelArea(double h0, double fy)
{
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

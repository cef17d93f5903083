#include "constructionstress.h"

#include <cmath>

#include "materialgrades.h"
#include "rounding.h"
#include "runfailure.h"

namespace stelvan {

namespace {

using common::checked;
using common::divide;
using common::squareRoot;

struct NeutralAxis {
    double x;  // depth of the neutral axis below the compression face, m
    double I;  // moment of inertia of the cracked, transformed section about it, m⁴
};

// Rectangle with tension and compression steel: the first moments about the
// axis balance, (b/2)·x² + n·(Ag + Ag′)·x − n·(Ag′·a′ + Ag·h0) = 0.
NeutralAxis rectangle(double n, double b, double h0, double Ag, double AgPrime, double aPrime)
{
    const double half = b / 2;
    const double P = checked(n * AgPrime + n * Ag);
    const double Q = checked(-n * AgPrime * aPrime - n * Ag * h0);
    const double x = divide(divide(-P + squareRoot(checked(P * P - 4 * half * Q)), 2), half);
    const double I =
        checked(b * x * x * x / 3 + n * AgPrime * (x - aPrime) * (x - aPrime) + n * Ag * (h0 - x) * (h0 - x));
    return {x, I};
}

// T with tension steel: the axis first as in a rectangle of the flange width;
// when it falls below the flange, the web below the flange takes the place of
// the flange's overhangs there.
NeutralAxis tee(double n, double b, double h0, double hi, double bi, double Ag)
{
    const double half = bi / 2;
    const double nAg = checked(n * Ag);
    double x = divide(divide(-nAg + squareRoot(checked(nAg * nAg - 4 * half * (-nAg * h0))), 2), half);
    if (x <= hi)
        return {x, checked(bi * x * x * x / 3 + nAg * (h0 - x) * (h0 - x))};
    const double A = divide(checked(nAg + hi * (bi - b)), b);
    const double C = divide(checked(hi * hi * (bi - b) + 2 * nAg * h0), b);
    x = checked(-A + squareRoot(checked(A * A + C)));
    const double web = x - hi;
    return {x, checked(bi * x * x * x / 3 - (bi - b) * web * web * web / 3 + nAg * (h0 - x) * (h0 - x))};
}

// Inputs for which the cracked-section check means nothing, though the
// formulas may still give numbers: the tension steel at or above the
// compression face (h0 = h − a not above 0) or outside the section (a < 0),
// no tension steel (the cracked section then carries no moment), a width
// not above 0, and a hogging moment (the formulas take the compression zone
// at the face a′ is measured from; under a hogging moment it lies at the
// other face, and a T's flange would be in tension, so the stresses found
// are not those of the section: such a section is checked turned over, with
// a sagging moment). A rectangle also needs Ag′ and a′ of at least 0; a T a
// flange of positive width and of a thickness of at least 0. Inputs a member
// does not read are not judged.
bool meaningless(const StressInput& in)
{
    // a ≥ 0 first: h − a/100 then cannot overflow.
    if (in.a < 0 || in.h <= in.a / 100 || in.Ag <= 0 || in.b <= 0 || in.M < 0)
        return true;
    if (in.member == Member::Rectangle)
        return in.AgPrime < 0 || in.aPrime < 0;
    return in.hi < 0 || in.bi <= 0;
}

}  // namespace

Allowables allowables(std::string_view concrete, std::string_view steel)
{
    const rcdesign::ConcreteGrade c = rcdesign::concreteGrade(concrete);
    return {c.allowable, c.n, rcdesign::steelGrade(steel).allowable};
}

Stresses constructionStress(const Allowables& allowed, const StressInput& in)
{
    if (in.member == Member::None || meaningless(in))
        throw common::InputRejected(kCheckInputs, kCheckInputsTitle);

    const double n = allowed.n;
    const double Ag = in.Ag / 10000;
    const double AgPrime = in.AgPrime / 10000;
    const double aPrime = in.aPrime / 100;
    const double h0 = checked(in.h - in.a / 100);

    const NeutralAxis axis = in.member == Member::Rectangle ? rectangle(n, in.b, h0, Ag, AgPrime, aPrime)
                                                            : tee(n, in.b, h0, in.hi, in.bi, Ag);
    const double M = in.M;
    const double x = axis.x;
    // σ = M·y/I at the distance y from the axis, steel stresses n times that.
    auto stress = [&](double My) { return checked(common::cutTo(divide(checked(My), axis.I), 3)); };
    Stresses s;
    s.sigmaH = stress(M * x);
    s.sigmaG = stress(n * M * (h0 - x));
    if (in.member == Member::Rectangle)
        s.sigmaGPrime = stress(n * M * (x - aPrime));
    // Magnitudes: a compression steel below the neutral axis is in tension.
    s.passed = std::abs(s.sigmaH) <= allowed.sigmaH && std::abs(s.sigmaG) <= allowed.sigmaG &&
               std::abs(s.sigmaGPrime) <= allowed.sigmaG;
    return s;
}

std::string verdictText(bool passed) { return passed ? "通过！" : "未通过！"; }

}  // namespace stelvan

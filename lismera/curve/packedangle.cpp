#include "packedangle.h"

#include <cmath>

#include "rounding.h"
#include "runfailure.h"

namespace lismera {

namespace {

// Whole minutes of the packed angle, counted from zero: 5635 for 56.3537.
// A typed decimal such as 56.29 has no exact binary form, and α·100 can come
// out a rounding error below 5629; Int would then give 56°28′ and push the lost
// minute into the seconds (or drop it). A count that close below a whole number
// is taken as that whole number. The tolerance is far above the rounding error
// of the product and far below anything a user types as a packed angle.
double wholeMinutes(double A)
{
    const double nearest = std::nearbyint(A);
    if (nearest > A && nearest - A <= 1e-12 * std::fabs(A))
        return nearest;
    return common::Int(A);
}

}  // namespace

PackedAngle unpackAngle(double packed)
{
    const double A = common::checked(packed * 100);
    const double minutes = wholeMinutes(A);
    PackedAngle a;
    a.D = common::Int(minutes / 100);
    a.M = minutes - 100 * a.D;
    a.S = (A - minutes) * 100;
    return a;
}

double cleanSeconds(double S) { return std::nearbyint(S * 1e6) / 1e6; }

}  // namespace lismera

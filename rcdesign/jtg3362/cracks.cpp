/*
 * Computes the characteristic crack width of 6.4.3 and looks up its limit by environment class.
 * crackWidth builds the factors in order (C1, C2, C3, the steel stress, the clamped reinforcement
 * ratio, the capped cover and the diameter) and keeps each in the result beside Wcr, so a caller
 * can show them with the clamp and cap flags. equivalentDiameter supplies d for mixed bar sizes.
 */
#include "cracks.h"

#include <algorithm>

#include "runfailure.h"

namespace rcdesign::jtg3362 {

namespace {

using common::checked;
using common::divide;

// Limits in mm; entry i belongs to kEnvironmentClasses[i].
constexpr std::array<double, kEnvironmentClasses.size()> kLimits = {0.20, 0.20, 0.15, 0.15, 0.10, 0.15, 0.20};

constexpr double kCoverCap = 50.0;      // 6.4.3: c > 50 mm counts as 50
constexpr double kRatioLow = 0.01;      // 6.4.5
constexpr double kRatioHigh = 0.1;

}  // namespace

std::optional<double> crackWidthLimit(std::string_view environment)
{
    // Exact text match only; any other text, the empty one included, yields nothing.
    for (std::size_t i = 0; i < kEnvironmentClasses.size(); ++i)
        if (kEnvironmentClasses[i] == environment)
            return kLimits.at(i);
    return std::nullopt;
}

double equivalentDiameter(std::span<const double> d, std::span<const double> n)
{
    // Both spans are read by the same index, so a length mismatch is refused before any sum.
    if (d.empty() || d.size() != n.size())
        throw common::RunFailure("bar diameters and counts do not match");
    double sumNd2 = 0, sumNd = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        sumNd2 = checked(sumNd2 + checked(n[i] * checked(d[i] * d[i])));
        sumNd = checked(sumNd + checked(n[i] * d[i]));
    }
    // Example: two 25 mm bars and one 32 mm bar give Σn·d² = 2274 and Σn·d = 82, so de ≈ 27.7 mm.
    return divide(sumNd2, sumNd);
}

CrackResult crackWidth(const CrackInput& in)
{
    CrackResult r{};
    // 6.4.3: plain bars 1.4, ribbed 1.0, epoxy-coated ribbed 1.15.
    r.C1 = in.plainBars ? 1.4 : in.epoxyCoated ? 1.15 : 1.0;
    // Example: Ml = Ms/2 gives C2 = 1.25; Ms = 0 ends the run in divide.
    r.C2 = checked(1.0 + 0.5 * divide(in.Ml, in.Ms));
    r.C3 = in.slab ? 1.15 : 1.0;
    // Ms is converted from kN·m to N·mm, so σss is in MPa.
    r.sigmaSs = divide(in.Ms * 1e6, checked(0.87 * in.As * in.h0));
    // The effective tension area Ate is taken as 2·as·b.
    r.rhoTeComputed = divide(in.As, checked(2.0 * in.as * in.b));
    r.rhoTe = std::clamp(r.rhoTeComputed, kRatioLow, kRatioHigh);
    // The clamp is recorded from the unclamped ratio: 0.005 is used as 0.01 and flagged Lower.
    r.rhoClamp = r.rhoTeComputed < kRatioLow    ? RatioClamp::Lower
                 : r.rhoTeComputed > kRatioHigh ? RatioClamp::Upper
                                                : RatioClamp::None;
    r.coverCapped = in.c > kCoverCap;
    r.c = std::min(in.c, kCoverCap);
    r.d = checked(in.weldedSkeleton ? in.d * 1.3 : in.d);
    const double strain = divide(r.sigmaSs, in.Es);
    r.Wcr = checked(r.C1 * r.C2 * r.C3 * strain * divide(checked(r.c + r.d), 0.36 + 1.7 * r.rhoTe));
    return r;
}

}  // namespace rcdesign::jtg3362

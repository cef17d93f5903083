#include "plateloadplacement.h"

#include <algorithm>
#include <vector>

#include "fieldnumber.h"
#include "numbertext.h"
#include "rounding.h"

namespace distribution {

using common::checked;
using common::divide;
using common::Int;

namespace {

// The ordinates of one beam, read by load point number; the point numbers are
// worked out in doubles and become subscripts only here. The table holds the
// points 0 .. 1950, 0 at point 0 and beyond NP; a point outside it fails the run.
class Influence {
public:
    Influence(const PlateOrdinates& eta, long i, double DX)
        : points_(static_cast<std::size_t>(kPlateLoadPoints + 1), 0.0), B_(eta.B), DX_(DX)
    {
        for (long j = 1; j <= eta.NP; ++j)
            points_[static_cast<std::size_t>(j)] = eta.eta(i, j);
    }
    double operator()(double j) const { return points_[slot(j)]; }
    // The place of load point j across the plate, from its centre.
    double x(double j) const { return checked((static_cast<double>(common::toIndex(j)) - 1) * DX_ - B_); }

    // For each position K = 1 .. count of a load, the sum of the ordinates at
    // K + first + each offset, added in the order of the offsets, exactly as a
    // loop over the load's points at one position adds them. The positions
    // are summed side by side, one offset at a time, and the table is checked
    // once, at the first and the last point read. A sum that overflows stays
    // infinite or NaN; the caller checks each sum it uses.
    std::vector<double> positionSums(double first, const std::vector<double>& offsets, double count) const
    {
        const double last = Int(count);  // the positions K = 1, 2, … while K ≤ count
        if (last < 1 || offsets.empty())
            return {};
        const auto [low, high] = std::minmax_element(offsets.begin(), offsets.end());
        slot(1 + first + *low);
        slot(last + first + *high);
        std::vector<double> sums(static_cast<std::size_t>(common::toIndex(last)), 0.0);
        for (const double offset : offsets) {
            const double* point = points_.data() + slot(1 + first + offset);
            for (std::size_t K = 0; K < sums.size(); ++K)
                sums[K] = sums[K] + point[K];
        }
        return sums;
    }

private:
    static std::size_t slot(double j)
    {
        const long index = common::toIndex(j);
        if (index < 0 || index > kPlateLoadPoints)
            throw common::RunFailure("load point beyond the ordinate table");
        return static_cast<std::size_t>(index);
    }
    std::vector<double> points_;
    double B_;
    double DX_;
};

// The number of load points in a length: Int(length/DX + 0.1), the 0.1
// absorbing the binary error of a length that is a whole number of spacings.
double points(double length, double DX) { return Int(checked(divide(length, DX) + 0.1)); }

// Vehicles 1.8 m between wheels and 1.3 m between the wheels of adjacent
// lanes, the first wheel 0.5 m from the kerb. Three lanes count 0.78 of their
// load and four 0.67, but never less than one lane fewer.
Placement vehicle(const Influence& eta, double lanes, double k0, double DX, double XB)
{
    const double w = points(1.8, DX);
    const double s = points(1.3, DX) + w;
    const double n = points(XB - 2.8, DX) + 1;
    const double first = points(k0 + 0.5, DX);
    common::FixedArray<double, 0, 4> MQ;
    common::FixedArray<double, 0, 4> at;  // the first wheel's point at each lane count's best
    common::FixedArray<long, 0, 4> governing;
    const double reduction[] = {1, 1, 1, 0.78, 0.67};
    std::vector<double> wheels;
    for (long lane = 1; lane <= lanes; ++lane) {
        MQ[lane] = 0;
        wheels.push_back((lane - 1) * s);
        wheels.push_back((lane - 1) * s + w);
        double K = 0;
        for (const double sum : eta.positionSums(first, wheels, n - (lane - 1) * s)) {
            ++K;
            const double v = checked(sum) / 2;
            if (v > MQ[lane]) {
                MQ[lane] = v;
                at[lane] = K + first;
            }
        }
        MQ[lane] = MQ[lane] * reduction[lane];
        governing[lane] = lane;
        if (MQ[lane - 1] > MQ[lane]) {
            MQ[lane] = MQ[lane - 1];
            governing[lane] = governing[lane - 1];
        }
    }
    Placement place;
    place.coefficient = MQ[lanes];
    const long L = governing[lanes];
    if (L < 1 || MQ[lanes] <= 0)
        return place;
    for (long k = 0; k < L; ++k) {
        place.loads.push_back(eta.x(at[L] + k * s));
        place.loads.push_back(eta.x(at[L] + k * s + w));
    }
    place.divisor = 2;
    place.factor = reduction[L];
    place.lanes = static_cast<int>(L);
    return place;
}

// Four wheels 0.9 m apart, the first 1.25 m from the kerb.
Placement trailer(const Influence& eta, double k0, double DX, double XB)
{
    const double s = points(0.9, DX);
    const double n = points(XB - 5.2, DX);
    const double first = points(k0 + 1.25, DX);
    Placement place;
    double at = 0;
    for (double K = 1; K <= n; ++K) {
        const double J = K + first;
        const double v = checked(eta(J) + eta(J + s) + eta(J + 2 * s) + eta(J + 3 * s)) / 4;
        if (v > place.coefficient) {
            place.coefficient = v;
            at = J;
        }
    }
    if (place.coefficient > 0)
        for (int k = 0; k < 4; ++k)
            place.loads.push_back(eta.x(at + k * s));
    place.divisor = 4;
    return place;
}

// Two tracks 0.7 m wide, beginning 0.65 m and 3.15 m from the kerb; the
// coefficient is the mean ordinate under the tracks.
Placement crawler(const Influence& eta, double k0, double DX, double XB)
{
    const double n = points(XB - 4.5, DX) + 1;
    const double first1 = points(k0 + 0.65, DX);
    const double first2 = points(k0 + 3.15, DX);
    const double t = points(0.7, DX) + 1;
    std::vector<double> tracks;
    for (double l = 1; l <= t; ++l) {
        tracks.push_back(first1 + l);
        tracks.push_back(first2 + l);
    }
    double ML = 0;
    double at = 0;
    double K = 0;
    for (const double sum : eta.positionSums(0, tracks, n)) {
        ++K;
        const double v = checked(sum);
        if (v > ML) {
            ML = v;
            at = K;
        }
    }
    Placement place;
    place.coefficient = divide(ML, 2 * t);
    place.divisor = 2 * t;
    if (ML > 0)
        for (double first : {first1, first2})
            for (double l = 1; l <= t; ++l)
                place.loads.push_back(eta.x(at + first + l));
    return place;
}

// The crowd at the middle of each sidewalk, counted where it raises the beam's share.
Placement crowd(const Influence& eta, long NP, double k0, double DX, double RB)
{
    Placement place;
    if (RB <= 0.25)
        return place;
    const double J = points(k0 - RB / 2, DX) + 1;
    double S = 0;
    if (eta(J) > 0) {
        S = S + eta(J);
        place.crowd.push_back({eta.x(J) - RB / 2, eta.x(J) + RB / 2});
    }
    if (eta(NP - J) > 0) {
        S = S + eta(NP - J);
        place.crowd.push_back({eta.x(NP - J) - RB / 2, eta.x(NP - J) + RB / 2});
    }
    place.coefficient = checked(RB * S);
    place.factor = RB;  // the crowd per metre of sidewalk width
    return place;
}

}  // namespace

double laneCount(double XB)
{
    const double decimal = common::fieldNumber(common::numberText(checked((XB + 0.3) / 3.1)));
    const double lanes = Int(decimal);
    return lanes > 4 ? 4 : lanes;
}

LoadPlacements placements(const PlateOrdinates& eta, long i, double DX, double XB, double RB)
{
    const Influence line(eta, i, DX);
    const double k0 = checked(eta.B - XB / 2);
    LoadPlacements p;
    p.vehicle = vehicle(line, laneCount(XB), k0, DX, XB);
    p.trailer = trailer(line, k0, DX, XB);
    p.crawler = crawler(line, k0, DX, XB);
    p.crowd = crowd(line, eta.NP, k0, DX, RB);
    return p;
}

PlacementCoefficients placeLoads(const PlateOrdinates& eta, long i, double DX, double XB, double RB)
{
    const LoadPlacements p = placements(eta, i, DX, XB, RB);
    return {p.vehicle.coefficient, p.trailer.coefficient, p.crawler.coefficient, p.crowd.coefficient};
}

}  // namespace distribution

#pragma once
// Transverse placement of the standard loads on the influence ordinates of
// the orthotropic plate: vehicles, trailers and crawlers are moved across the
// carriageway one load point at a time and the largest share a beam receives
// is its coefficient; the crowd stands on both sidewalks. Lengths in m.

#include "deckpicture.h"
#include "orthotropicplate.h"

namespace distribution {

// Int((XB + 0.3)/3.1), at most 4. The quotient is taken as the decimal number
// it stands for, so that a 2.8 m carriageway, whose quotient is exactly 1 in
// decimals, has one lane and not 0.
double laneCount(double XB);

struct PlacementCoefficients {
    double MCQ;  // vehicle, "汽车"
    double MCG;  // trailer, "挂车"
    double MCL;  // crawler, "履带车"
    double MCR;  // crowd, "人群"
};

// The four coefficients of beam i for a carriageway XB between sidewalks RB.
// Placements are not tested against the plate: one that reaches a point
// below 0 (a carriageway wider than the plate, a sidewalk wider than the
// plate's overhang) or above 1950 fails the run; points beyond NP read 0.
// The same placements with where every wheel, track point and crowd strip
// stood when it gave its coefficient, in m from the plate's centre.
struct LoadPlacements {
    Placement vehicle, trailer, crawler, crowd;
};
LoadPlacements placements(const PlateOrdinates& eta, long i, double DX, double XB, double RB);

PlacementCoefficients placeLoads(const PlateOrdinates& eta, long i, double DX, double XB, double RB);

}  // namespace distribution

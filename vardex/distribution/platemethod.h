#pragma once
// The run of the orthotropic plate method: the input check, the echo of the
// inputs and the beam coordinates, the influence ordinates (their full table
// when asked for) and the table of vehicle, trailer, crawler and crowd
// coefficients, appended line by line as the run produces them.

#include <string>

#include "plateloadplacement.h"
#include "orthotropicplate.h"
#include "reportsink.h"

namespace distribution {

struct PlateMethodInput {
    PlateInput plate;
    double XB;  // carriageway width (m)
    double RB;  // width of one sidewalk (m)
};

// The check that runs before anything is written: N, L, LB, JX and JY must not
// be 0, DX and LB must be positive and N a whole number of at least 1;
// otherwise InputRejected "请输入N、L、LB、JX及JY的数值、即不能为零！" titled
// "输入出错". Every later failure throws RunFailure and keeps the lines
// appended before it. Returns every beam's influence line and the placements
// of its coefficients.
DeckPictures orthotropicPlateMethod(const PlateMethodInput& in, bool detailed, common::ReportSink& sink);

// One row of the coefficient table of beam i at YB.
std::string coefficientRow(long i, double YB, const PlacementCoefficients& c);

}  // namespace distribution

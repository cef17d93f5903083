#pragma once
// What the coordinate commands write: the table of stakes in survey
// coordinates and the line of a reverse calculation, in the report box.

#include <string>
#include <vector>

#include "surveycoordinates.h"

namespace lismera {

// A chainage to the millimetre as stakes are named: K1+140.000, K0+005.300;
// a chainage before the origin gets a minus sign in front (-K0+012.000).
// RunFailure for one of a million kilometres or more.
std::string chainageText(double K);

// An azimuth reduced to 0°…360°, to the nearest whole second: 309°42′05″.
std::string azimuthText(double azimuth);

// A length or coordinate to 3 decimals, Int(1000·x + 0.5)/1000, with all three
// written: 3355697.500, -5.000.
std::string metresText(double x);

// The heading naming the inputs, the column heads and one row per stake:
// chainage, main point, X, Y, tangent azimuth, and the side stake's X and Y
// when there is an offset.
std::vector<std::string> coordinateReportLines(const SurveyedCurve& c, const CoordinateTable& table);

// One row per stake: chainage, main point in a column nameWidth characters
// wide, X, Y, tangent azimuth, and the side stake's X and Y when it has one.
std::vector<std::string> stakeRows(const CoordinateTable& table, std::size_t nameWidth);

// The point measured and the chainage and offset of its foot, as one line.
std::string reverseReportLine(const MeasuredPoint& p, const Foot& foot);

}  // namespace lismera

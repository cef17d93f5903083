#pragma once
// What the route window writes in its report box: the table of straights,
// curves and deflections (直线、曲线及转角表) and the stake coordinate table
// (逐桩坐标表), values to 3 decimals, angles to whole seconds.

#include <string>
#include <vector>

#include "routegeometry.h"

namespace lismera::route {

// A deflection as the tables write it: 右 15°03′08″ or 左 11°39′07″.
std::string deflectionText(double alpha);

// The 直线、曲线及转角表 in four blocks that fit a printed page: the points
// with their chainages and curves, the curve elements, the main points, and
// the sides with their azimuths and straights.
std::vector<std::string> routeTableLines(const Route& r);

// The 逐桩坐标表: the interval and offset, the column heads, one row per stake.
std::vector<std::string> stakeTableLines(const CoordinateTable& t, double interval);

}  // namespace lismera::route

#pragma once
// The route in plan, north up and to true scale: the polyline of the points
// BP, JD1…JDn, EP thin, the centre line heavy, the JDs and the main points
// marked and named. Layer "plan", x the survey X (north), y the survey Y (east).

#include "picture.h"
#include "routegeometry.h"

namespace lismera::route {

drawing::Picture routePlan(const Route& r);

}  // namespace lismera::route

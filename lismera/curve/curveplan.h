#pragma once
// The plan of a curve in the coordinates of its start: x along the back
// tangent from ZH, y square to it towards the inside of the curve. The curve
// is drawn through the stake offsets (stakes.h), each half from its own end:
// the first half from ZH, the second turned from HZ onto the back tangent.

#include <cstddef>

#include "picture.h"
#include "surveycoordinates.h"
#include "transitioncurve.h"

namespace lismera {

// The most stakes the plan ticks; a longer stake table gets no ticks.
inline constexpr std::size_t kMaxTicks = 2000;

// The point of the curve (or of a tangent beside it) at chainage V.
drawing::Point planPoint(const CurveElements& e, double V);

// Layer "plan": the two tangents through JD, the curve, a tick at every stake
// of the stake table (none beyond kMaxTicks stakes), and the main points
// marked and labelled ZH, HY, QZ, YH, HZ (and JD at the intersection point).
// Drawn to true scale.
drawing::Picture curvePlan(const CurveElements& e);

// The same plan in survey coordinates: x the survey X (north), y the survey Y
// (east), drawn with north up; the ticks away from the curve's centre.
drawing::Picture surveyPlan(const SurveyedCurve& c);

}  // namespace lismera

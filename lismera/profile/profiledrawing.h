#pragma once
// The drawing of a vertical profile: x the chainage, y the elevation drawn
// ten times its true scale, so that grades of a few per cent can be seen.

#include <vector>

#include "picture.h"
#include "verticalprofile.h"

namespace lismera::profile {

inline constexpr double kVerticalExaggeration = 10;

// Layer "profile": the grade lines (thin) through the grade points, the design
// line (heavy) through the stakes and along each curve, the grade points and
// the curve ends marked and labelled by their chainages, and a note of the
// vertical exaggeration below the drawing. Model y = 10 × elevation.
drawing::Picture profilePicture(const Profile& p, const std::vector<Elevation>& stakes);

}  // namespace lismera::profile

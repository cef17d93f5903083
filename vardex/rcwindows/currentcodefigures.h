#pragma once
// How the current-code reinforced concrete windows write their figures, in
// result fields and report lines alike, and the report pieces they share
// with the current-code load windows.

#include <string>
#include <string_view>

#include "jtg3362/materials.h"
#include "reportparts.h"

namespace rcwindows {

using loads::report::heading;
using loads::report::kIndent;

// The opening of a report: an empty line, the title, an empty line, the
// design data heading and an empty line.
void reportTitle(common::ReportSink& sink, std::string_view title);

// x rounded to the given decimals (halves up) as number text.
std::string figure(double x, int decimals);

// Bar counts by diameter: "Φ12×15  Φ14×11 …", one entry per diameter of
// rcdesign::jtg3362::kBarDiameters.
std::string barCountsText(const rcdesign::jtg3362::BarCounts& counts);

}  // namespace rcwindows

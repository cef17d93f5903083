#pragma once
// The report of the last run of the wall check, written to a report file or
// to the printer. Values the run did not reach are left blank.

#include <string_view>

#include "reportsink.h"
#include "wallcheck.h"

namespace dravok {

// The report as the file receives it. loadText: the load class as the list
// shows it now.
void writeReport(common::ReportSink& out, const WallRun& run, std::string_view loadText);

// The report as it is printed: a title of its own, the other lines indented.
void writePrintedReport(common::ReportSink& out, const WallRun& run, std::string_view loadText);

// What σmax shows when the resultant falls outside the base.
inline constexpr std::string_view kResultantOutsideBase = "合力超出基底";

}  // namespace dravok

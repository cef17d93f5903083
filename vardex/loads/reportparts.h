#pragma once
// Pieces the current-code reports are built from: lines indented by seven
// blanks, headings set off by blank lines, labelled values as number text.

#include <string>
#include <string_view>

#include "reportsink.h"

namespace loads::report {

inline const std::string kIndent(7, ' ');

// An empty line, the indented title, an empty line.
void heading(common::ReportSink& sink, std::string_view title);

// The indented label followed by the number text of x, with a zero before
// the point below 1.
void value(common::ReportSink& sink, std::string_view label, double x);

}  // namespace loads::report

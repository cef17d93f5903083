#pragma once
// The route's tables as files for the field and the office, each as the exact
// bytes of the file: the stake table as CSV (UTF-8 with a byte order mark, the
// coordinate frame's columns and 点名) or as a CASS coordinate file (as the
// coordinate frame writes it), and both tables as an .xlsx workbook.

#include <ctime>
#include <string>
#include <string_view>

#include "routegeometry.h"

namespace lismera::route {

enum class RouteExportKind { Csv, Cass, Xlsx, Unknown };
// By the chosen file name's extension, in any case.
RouteExportKind routeExportKind(std::string_view fileName);

// Two sheets: 转角表 (a row per point, the side to the next point on it) and
// 逐桩坐标表 (a row per stake). Lengths, coordinates and chainages are numeric
// cells in metres to 3 decimals with the K text of each chainage in a column
// of its own; angles are numeric cells in decimal degrees (to the whole
// second) beside their d°m′s″ text. created is the time the workbook says it
// was made. RunFailure when the workbook cannot be written.
std::string xlsxFile(const Route& r, const CoordinateTable& t, std::time_t created);

// The bytes of the chosen kind of file (not Unknown).
std::string routeExportFile(RouteExportKind kind, const Route& r, const CoordinateTable& t, std::time_t created);

}  // namespace lismera::route

#pragma once
// The route's tables as files for the field and the office, each as the exact
// bytes of the file: the stake table as CSV (UTF-8 with a byte order mark, the
// coordinate frame's columns and 点名) or as a CASS coordinate file (as the
// coordinate frame writes it), and both tables as an .xlsx workbook.

#include <ctime>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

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
//
// With a profile: a last column 设计高程 on the stake sheet (one height per
// stake, in order) and a third sheet 纵断面 of the given heads and rows, a
// cell a number (metres to 3 decimals) or a text.
struct ProfileCell {
    std::string text;
    std::optional<double> number;
};
struct ProfileSheet {
    std::vector<double> heights;
    std::vector<std::string> heads;
    std::vector<std::vector<ProfileCell>> rows;
};
std::string xlsxFile(const Route& r, const CoordinateTable& t, std::time_t created,
                     const ProfileSheet* profile = nullptr);

// The bytes of the chosen kind of file (not Unknown).
std::string routeExportFile(RouteExportKind kind, const Route& r, const CoordinateTable& t, std::time_t created);

}  // namespace lismera::route

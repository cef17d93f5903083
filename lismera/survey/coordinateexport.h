#pragma once
// The coordinate table as files for the field: a CSV table for a spreadsheet
// and a CASS coordinate file for the total station and the mapping software.
// Both are returned as the exact bytes of the file, lines ending in CR LF.

#include <string>
#include <string_view>
#include <vector>

#include "surveycoordinates.h"

namespace lismera {

// UTF-8 with a byte order mark (so that a spreadsheet takes it for UTF-8):
// "桩号,X,Y,方位角", with the side stake's X and Y after them when there is an
// offset, then one line per stake. With names, a last column 点名 holds the
// stake's main point (ZH3) or nothing.
// With heights (one design elevation per stake, in order), a last column 设计高程.
std::string csvFile(const CoordinateTable& table, bool names = false, const std::vector<double>* heights = nullptr);

// ASCII, one "点号,编码,Y,X,H" line per point: the stake named by its chainage
// (K1+140.000), its side stake by the chainage with L or R after it, an empty
// code, Y before X, and H 0.
// With heights (one design elevation per stake, in order), H is the stake's
// design elevation, and its side stake's too (the centre's).
std::string cassFile(const CoordinateTable& table, const std::vector<double>* heights = nullptr);

// The kind of file a chosen file name asks for, by its extension (any case).
enum class ExportKind { Csv, Cass, Unknown };
ExportKind exportKind(std::string_view fileName);

// A file name typed without a suffix gets that of the file type chosen in
// the dialog (0 CSV, 1 CASS, 2 Excel workbook); any other name is kept as it is.
std::string withExportSuffix(std::string_view fileName, int type);

}  // namespace lismera

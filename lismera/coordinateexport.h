#pragma once
// The coordinate table as files for the field: a CSV table for a spreadsheet
// and a CASS coordinate file for the total station and the mapping software.
// Both are returned as the exact bytes of the file, lines ending in CR LF.

#include <string>
#include <string_view>

#include "surveycoordinates.h"

namespace lismera {

// UTF-8 with a byte order mark (so that a spreadsheet takes it for UTF-8):
// "桩号,X,Y,方位角", with the side stake's X and Y after them when there is an
// offset, then one line per stake. With names, a last column 点名 holds the
// stake's main point (ZH3) or nothing.
std::string csvFile(const CoordinateTable& table, bool names = false);

// ASCII, one "点号,编码,Y,X,H" line per point: the stake named by its chainage
// (K1+140.000), its side stake by the chainage with L or R after it, an empty
// code, Y before X, and H 0.
std::string cassFile(const CoordinateTable& table);

// The kind of file a chosen file name asks for, by its extension (any case).
enum class ExportKind { Csv, Cass, Unknown };
ExportKind exportKind(std::string_view fileName);

}  // namespace lismera

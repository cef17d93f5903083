/*
 * Writes a CoordinateTable as the exact bytes of a CSV or CASS file, and picks or completes a file
 * name's suffix. csvFile and cassFile walk the stakes in order, and when heights is given one
 * counter steps through it alongside them, so it needs at least one value per stake or at() throws
 * std::out_of_range. exportKind matches the extension in any case; withExportSuffix adds one only
 * to a name with no dot in its last part.
 */
#include "coordinateexport.h"

#include <algorithm>
#include <cctype>

#include "coordinatereport.h"

namespace lismera {

namespace {

constexpr const char* kLineEnd = "\r\n";

// Only the name's characters are lowercased, so the extension passed in must be lowercase: "A.CSV"
// matches ".csv".
bool endsWith(std::string_view name, std::string_view extension)
{
    return name.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::string csvFile(const CoordinateTable& table, bool names, const std::vector<double>* heights)
{
    const bool sides = table.d != 0;
    const std::string side = table.d > 0 ? "右" : "左";
    std::string file = "\xEF\xBB\xBF桩号,X,Y,方位角";
    // The heads get side columns when d ≠ 0, but each row gets them when its stake has a side
    // point; the two agree only if the table gives every stake a side exactly when d ≠ 0.
    if (sides)
        file += "," + side + "边桩X," + side + "边桩Y";
    if (names)
        file += ",点名";
    if (heights)
        file += ",设计高程";
    file += kLineEnd;
    std::size_t i = 0;
    for (const CoordinateStake& s : table.stakes) {
        file += chainageText(s.K) + "," + metresText(s.centre.X) + "," + metresText(s.centre.Y) + "," +
                azimuthText(s.centre.azimuth);
        if (s.side)
            file += "," + metresText(s.side->X) + "," + metresText(s.side->Y);
        if (names)
            file += "," + s.name;
        if (heights)
            file += "," + metresText(heights->at(i++));
        file += kLineEnd;
    }
    return file;
}

std::string cassFile(const CoordinateTable& table, const std::vector<double>* heights)
{
    // "L" covers d ≤ 0, but it is used only for stakes that carry a side point.
    const std::string side = table.d > 0 ? "R" : "L";
    std::string file;
    const auto point = [&file](const std::string& name, const SurveyPoint& p, const std::string& H) {
        file += name + ",," + metresText(p.Y) + "," + metresText(p.X) + "," + H + kLineEnd;
    };
    std::size_t i = 0;
    for (const CoordinateStake& s : table.stakes) {
        // Without a profile nothing is known of the height: H 0, as the field software expects.
        const std::string H = heights ? metresText(heights->at(i++)) : "0";
        // The side stake's line reuses the centre's H.
        point(chainageText(s.K), s.centre, H);
        if (s.side)
            point(chainageText(s.K) + side, *s.side, H);
    }
    return file;
}

ExportKind exportKind(std::string_view fileName)
{
    if (endsWith(fileName, ".csv"))
        return ExportKind::Csv;
    if (endsWith(fileName, ".dat"))
        return ExportKind::Cass;
    return ExportKind::Unknown;
}

std::string withExportSuffix(std::string_view fileName, int type)
{
    // Only '/' separates directories, so "dir.v2/report" gains a suffix, while "a.b" and a name
    // ending in '/' are kept; any type other than 1 or 2 gives ".csv".
    const std::size_t slash = fileName.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    std::string name(fileName);
    if (!base.empty() && base.find('.') == std::string_view::npos)
        name += type == 2 ? ".xlsx" : type == 1 ? ".dat" : ".csv";
    return name;
}

}  // namespace lismera

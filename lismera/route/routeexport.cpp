/*
 * Turns a computed route and its stake table into the exact bytes of an export file, with the kind
 * chosen by the file name's extension. CSV and CASS text come from the coordinate frame's writers.
 * The workbook is built with libxlsxwriter in a temporary file, then read back whole, and the file
 * is deleted. Sheet is a cursor over one worksheet that moves one column per written cell, so each
 * sheet writer must emit its cells in exactly the order of its header row and skip cells to keep
 * columns aligned.
 */
#include "routeexport.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <vector>

#include <unistd.h>

#include "coordinateexport.h"
#include "coordinatereport.h"
#include "rounding.h"
#include "routereport.h"
#include "runfailure.h"

namespace lismera::route {

namespace {

// Lowers only name's characters before comparing, so case is ignored only when extension is given
// in lower case, as every caller here does: "ROUTE.XLSX" matches ".xlsx". A name shorter than the
// extension never matches.
bool endsWith(std::string_view name, std::string_view extension)
{
    return name.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Metres as the tables print them, to 3 decimals.
double metres(double x) { return common::roundTo(x, 3); }

// An angle in decimal degrees, to the whole second as the tables print it.
double degrees(double radians)
{
    // Rounds by adding 0.5 before Int. For example, π/4 gives 162000″, then 162000.5, and 162000 /
    // 3600 = 45°.
    return common::Int(common::checked(radians * 180 / std::numbers::pi * 3600) + 0.5) / 3600;
}

// A workbook file of its own in the temporary folder, removed when done with.
class TemporaryFile {
public:
    TemporaryFile()
    {
        // mkstemp replaces the six X's in place and creates the file, so pattern must be a
        // writable buffer. The descriptor is closed at once because workbook_new opens the file
        // again by its path.
        std::string pattern = (std::filesystem::temp_directory_path() / "routeXXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0)
            throw common::RunFailure("no temporary file for the workbook");
        close(fd);
        path_ = pattern;
    }
    // Runs on every way out of xlsxFile, throws included, so no workbook is left behind; a failed
    // remove is ignored.
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// One sheet written row by row, column by column.
class Sheet {
public:
    Sheet(lxw_worksheet* sheet, lxw_format* number, lxw_format* angle)
        : sheet_(sheet), number_(number), angle_(angle)
    {
    }
    // Each write fills the current cell and moves one column right; any libxlsxwriter error
    // becomes a RunFailure through check.
    void text(const std::string& s) { check(worksheet_write_string(sheet_, row_, col_++, s.c_str(), nullptr)); }
    void number(double x) { check(worksheet_write_number(sheet_, row_, col_++, metres(x), number_)); }
    void angle(double radians) { check(worksheet_write_number(sheet_, row_, col_++, degrees(radians), angle_)); }
    // A chainage fills two columns, the number in metres and then its K text, matching the paired
    // "(m)" and plain headers.
    void chainage(double K)
    {
        number(K);
        text(chainageText(K));
    }
    void skip(int n = 1) { col_ += static_cast<lxw_col_t>(n); }
    void nextRow()
    {
        ++row_;
        col_ = 0;
    }

private:
    static void check(lxw_error e)
    {
        if (e != LXW_NO_ERROR)
            throw common::RunFailure("workbook cell not written");
    }
    lxw_worksheet* sheet_;
    lxw_format* number_;
    lxw_format* angle_;
    lxw_row_t row_ = 0;
    lxw_col_t col_ = 0;
};

void writeRouteSheet(Sheet& s, const Route& r)
{
    // These 30 headers fix the column order that every data row below must follow cell for cell.
    for (const char* head : {"交点号", "X", "Y", "交点桩号(m)", "交点桩号", "转角(°)", "转角", "R", "Ls1", "Ly", "Ls2",
                             "T1", "T2", "L", "E", "J", "ZH(ZY)(m)", "ZH(ZY)", "HY(m)", "HY", "QZ(m)", "QZ", "YH(m)",
                             "YH", "HZ(YZ)(m)", "HZ(YZ)", "交点间距", "方位角(°)", "方位角", "直线长"})
        s.text(head);
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        s.nextRow();
        const RoutePoint& p = r.points[i];
        s.text(p.name);
        s.number(p.X);
        s.number(p.Y);
        // BP and EP have no curve. After their two chainage cells, 21 empty cells stand for two
        // deflection cells, nine curve elements and five two-cell main-point chainages, so the
        // side columns still start under 交点间距.
        const bool end = i == 0 || i + 1 == r.points.size();
        if (end) {
            s.chainage(i == 0 ? r.KBP : r.KEP);
            s.skip(21);
        } else {
            const RouteCurve& c = r.curves[i - 1];
            s.chainage(c.KJD);
            s.angle(c.alpha);
            s.text(deflectionText(c.alpha));
            for (double x : {c.R, c.Ls1, c.Ly, c.Ls2, c.T1, c.T2, c.L, c.E, c.J})
                s.number(x);
            s.chainage(c.ZH);
            // A plain circle has no HY or YH, so those two columns are left empty.
            if (c.circle())
                s.skip(2);
            else
                s.chainage(c.HY);
            s.chainage(c.QZ);
            if (c.circle())
                s.skip(2);
            else
                s.chainage(c.YH);
            s.chainage(c.HZ);
        }
        // Side i runs from this point to the next one, so EP, the last point, gets no side
        // columns.
        if (i < r.sides.size()) {
            s.number(r.sides[i].S);
            s.angle(r.sides[i].A);
            s.text(azimuthText(r.sides[i].A));
            s.number(r.sides[i].straight);
        }
    }
}

void writeStakeSheet(Sheet& s, const CoordinateTable& t, const std::vector<double>* heights)
{
    for (const char* head : {"桩号(m)", "桩号", "点名", "X", "Y", "切线方位角(°)", "切线方位角"})
        s.text(head);
    if (t.d != 0) {
        const std::string side = t.d > 0 ? "右" : "左";
        s.text(side + "边桩X");
        s.text(side + "边桩Y");
    }
    if (heights)
        s.text("设计高程");
    std::size_t i = 0;
    for (const CoordinateStake& k : t.stakes) {
        s.nextRow();
        s.chainage(k.K);
        s.text(k.name);
        s.number(k.centre.X);
        s.number(k.centre.Y);
        s.angle(k.centre.azimuth);
        s.text(azimuthText(k.centre.azimuth));
        if (k.side) {
            s.number(k.side->X);
            s.number(k.side->Y);
        }
        if (heights) {
            // A stake without a side stake still skips the two side columns, so its height lands
            // under 设计高程. Heights are matched to stakes by position, and at throws
            // std::out_of_range when there are fewer heights than stakes.
            if (!k.side && t.d != 0)
                s.skip(2);
            s.number(heights->at(i));
        }
        ++i;
    }
}

void writeProfileSheet(Sheet& s, const ProfileSheet& p)
{
    for (const std::string& head : p.heads)
        s.text(head);
    for (const std::vector<ProfileCell>& row : p.rows) {
        s.nextRow();
        for (const ProfileCell& c : row)
            if (c.number)
                s.number(*c.number);
            else
                s.text(c.text);
    }
}

}  // namespace

RouteExportKind routeExportKind(std::string_view fileName)
{
    if (endsWith(fileName, ".csv"))
        return RouteExportKind::Csv;
    if (endsWith(fileName, ".dat"))
        return RouteExportKind::Cass;
    if (endsWith(fileName, ".xlsx"))
        return RouteExportKind::Xlsx;
    return RouteExportKind::Unknown;
}

std::string xlsxFile(const Route& r, const CoordinateTable& t, std::time_t created, const ProfileSheet* profile)
{
    // Declared first so that the temporary file outlives both the workbook and the read-back.
    const TemporaryFile file;
    lxw_workbook* book = workbook_new(file.path().c_str());
    if (!book)
        throw common::RunFailure("workbook not made");
    // Closing frees the workbook whatever happened while it was filled.
    std::unique_ptr<lxw_workbook, lxw_error (*)(lxw_workbook*)> closer(book, workbook_close);
    lxw_doc_properties properties{};
    properties.created = created;
    workbook_set_properties(book, &properties);
    lxw_format* number = workbook_add_format(book);
    format_set_num_format(number, "0.000");
    lxw_format* angle = workbook_add_format(book);
    // Angles are shown in decimal degrees to six places, finer than the whole second (about
    // 0.000278°) they were rounded to.
    format_set_num_format(angle, "0.000000");
    lxw_worksheet* routeSheet = workbook_add_worksheet(book, "转角表");
    lxw_worksheet* stakeSheet = workbook_add_worksheet(book, "逐桩坐标表");
    lxw_worksheet* profileSheet = profile ? workbook_add_worksheet(book, "纵断面") : nullptr;
    if (!routeSheet || !stakeSheet || (profile && !profileSheet))
        throw common::RunFailure("worksheet not made");
    Sheet route(routeSheet, number, angle);
    writeRouteSheet(route, r);
    Sheet stakes(stakeSheet, number, angle);
    writeStakeSheet(stakes, t, profile ? &profile->heights : nullptr);
    if (profile) {
        Sheet sheet(profileSheet, number, angle);
        writeProfileSheet(sheet, *profile);
    }
    // The closer is released before this explicit close, so workbook_close runs only once and its
    // result can be checked. The file's bytes are complete only after this call.
    if (workbook_close(closer.release()) != LXW_NO_ERROR)
        throw common::RunFailure("workbook not written");

    // Reads the file's exact bytes in binary mode. A stream failure other than reaching the end,
    // or an empty result, is a RunFailure.
    std::ifstream in(file.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        throw common::RunFailure("workbook not read back");
    if (bytes.empty())
        throw common::RunFailure("workbook empty");
    return bytes;
}

std::string routeExportFile(RouteExportKind kind, const Route& r, const CoordinateTable& t, std::time_t created)
{
    switch (kind) {
    case RouteExportKind::Csv:
        return csvFile(t, true);
    case RouteExportKind::Cass:
        return cassFile(t);
    case RouteExportKind::Xlsx:
        // A workbook made through here never has the profile sheet.
        return xlsxFile(r, t, created);
    case RouteExportKind::Unknown:
        break;
    }
    // Reached for Unknown and for any value outside the enumeration.
    throw common::RunFailure("unknown export kind");
}

}  // namespace lismera::route

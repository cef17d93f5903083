// The route's files: the kind chosen by the name, the CSV with its 点名
// column, and the workbook's two sheets with numeric cells (read back with
// unzip, as a spreadsheet program would unpack it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "routeexport.h"

namespace lismera::route {
namespace {

// BP at the origin, JD1 1000 m north (R 300, Ls1 80, Ls2 40), EP 800 m on at
// 40°: T1 = 148.454364, T2 = 130.305303, ZH = 851.545636 (worked in routegeometry_test).
Route unequalRoute()
{
    const double A = 40 * std::numbers::pi / 180;
    return computeRoute(readRoutePoints({{"BP", "0", "0"},
                                         {"JD1", "1000", "0", "300", "80", "40"},
                                         {"EP", std::to_string(1000 + 800 * std::cos(A)),
                                          std::to_string(800 * std::sin(A))}}),
                        0);
}

TEST(RouteExport, TheKindFollowsTheSuffixInAnyCase)
{
    const std::pair<const char*, RouteExportKind> cases[] = {
        {"a.csv", RouteExportKind::Csv},   {"A.CSV", RouteExportKind::Csv},       {"b.Dat", RouteExportKind::Cass},
        {"c.xlsx", RouteExportKind::Xlsx}, {"c.XLSX", RouteExportKind::Xlsx},     {"d.xls", RouteExportKind::Unknown},
        {"e.txt", RouteExportKind::Unknown}, {"f.xlsx.bak", RouteExportKind::Unknown}, {"xlsx", RouteExportKind::Unknown},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(routeExportKind(name), kind) << name;
}

TEST(RouteExport, CsvNamesTheMainPoints)
{
    const Route r = unequalRoute();
    const std::string csv = routeExportFile(RouteExportKind::Csv, r, routeStakes(r, 50, {}, -5), 0);
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF桩号,X,Y,方位角,左边桩X,左边桩Y,点名\r\n", 0), 0u);
    // ZH1 at 851.546 on the first side, heading north: the left stake 5 m west.
    EXPECT_NE(csv.find("\r\nK0+851.546,851.546,0.000,0°00′00″,851.546,-5.000,ZH1\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nK0+850.000,850.000,0.000,0°00′00″,850.000,-5.000,\r\n"), std::string::npos);
}

// One member of a zip file as unzip gives it.
std::string unzipped(const std::string& zip, const char* member)
{
    const std::string command = "unzip -p '" + zip + "' " + member;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST(RouteExport, WorkbookHasBothTablesWithNumbersAsNumbers)
{
    const Route r = unequalRoute();
    const std::string bytes = xlsxFile(r, routeStakes(r, 50, {}, 0), 1765612800);
    ASSERT_EQ(bytes.rfind("PK", 0), 0u);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "routeexport_test.xlsx";
    std::ofstream(path, std::ios::binary) << bytes;

    const std::string book = unzipped(path.string(), "xl/workbook.xml");
    EXPECT_NE(book.find("name=\"转角表\""), std::string::npos) << book;
    EXPECT_NE(book.find("name=\"逐桩坐标表\""), std::string::npos);
    const std::string strings = unzipped(path.string(), "xl/sharedStrings.xml");
    for (const char* text : {"K0+851.546", "ZH1", "右 40°00′00″", "40°00′00″", "交点桩号"})
        EXPECT_NE(strings.find(text), std::string::npos) << text;

    // Numeric cells: T1, T2 and the chainage of JD1 on the first sheet; ZH1's
    // chainage and the side's azimuth in decimal degrees.
    const std::string route = unzipped(path.string(), "xl/worksheets/sheet1.xml");
    for (const char* value : {"<v>148.454</v>", "<v>130.305</v>", "<v>1000</v>", "<v>40</v>", "<v>851.546</v>"})
        EXPECT_NE(route.find(value), std::string::npos) << value;
    const std::string stakes = unzipped(path.string(), "xl/worksheets/sheet2.xml");
    EXPECT_NE(stakes.find("<v>851.546</v>"), std::string::npos);
    EXPECT_NE(stakes.find("<v>1750</v>"), std::string::npos);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace lismera::route

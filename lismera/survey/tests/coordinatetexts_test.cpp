/*
 * Checks the report and export texts against fixed strings. These cover rounding and carry cases
 * for chainages, azimuths and metres, and a full report of a plain circle with right side stakes.
 * They also cover its left-turn counterpart, the reverse line, the CSV and CASS bytes with and
 * without side stakes and elevations, and how the export kind and suffix follow the file name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "coordinateexport.h"
#include "coordinatereport.h"
#include "runfailure.h"
#include "surveycoordinates.h"

using namespace lismera;

namespace {

// azimuthText converts back using the same std::numbers::pi, so degrees times this constant round
// to the intended seconds.
constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

TEST(CoordinateTexts, ChainagesAzimuthsAndMetres)
{
    const struct {
        double K;
        const char* text;
    } chainages[] = {
        {1140, "K1+140.000"},        {5.3, "K0+005.300"},   {999.9996, "K1+000.000"}, {12345.6785, "K12+345.679"},
        {-12, "-K0+012.000"},        {-0.0004, "K0+000.000"}, {0, "K0+000.000"},      {1000, "K1+000.000"},
        {999999999.9994, "K999999+999.999"},
    };
    // 999.9996 rounds to 1000.000 before the kilometre split, giving K1+000.000; -0.0004 rounds to
    // zero and gets no minus sign.
    for (const auto& c : chainages)
        EXPECT_EQ(chainageText(c.K), c.text) << c.K;
    EXPECT_THROW(chainageText(1e9), common::RunFailure);

    const struct {
        double degrees;
        const char* text;
    } azimuths[] = {
        {309 + 42 / 60.0 + 35 / 3600.0, "309°42′35″"},
        {10 + 59 / 60.0 + 59.6 / 3600.0, "11°00′00″"},  // the second carries into the minute and degree
        {359 + 59 / 60.0 + 59.6 / 3600.0, "0°00′00″"},  // and round the turn
        {-1, "359°00′00″"},
        {725, "5°00′00″"},
        {5 / 60.0 + 5 / 3600.0, "0°05′05″"},
    };
    // 725° is two whole turns plus 5°, and -1° is taken to 359°.
    for (const auto& a : azimuths)
        EXPECT_EQ(azimuthText(a.degrees * kDegree), a.text) << a.degrees;

    // Half a millimetre rounds up, so 0.0125 gives 0.013, and -0.0004 gives 0.000 without a sign.
    EXPECT_EQ(metresText(3355697.5), "3355697.500");
    EXPECT_EQ(metresText(-5), "-5.000");
    EXPECT_EQ(metresText(-0.0004), "0.000");
    EXPECT_EQ(metresText(0.0125), "0.013");
}

TEST(CoordinateTexts, TheReportOfAPlainCircleWithSideStakes)
{
    // JD (1000, 2000) at chainage 100, back azimuth 45°30′15″, 10° to the
    // right, R 100: T = 100·tan 5° = 8.749, L = 17.453. Coordinates worked by
    // hand from ZY = JD − T·(cos A1, sin A1) round the circle; side stakes 5 m
    // to the right, square to the tangent.
    const CurveInputs curve{100, 10, 100, 0};
    SurveyInputs in;
    in.XJD = 1000;
    in.YJD = 2000;
    // A packed azimuth, read as 45°30′15″.
    in.A1 = 45.3015;
    // A positive offset puts the side stakes on the right, which gives the 右侧 and 右边桩 texts below.
    in.d = 5;
    const SurveyedCurve c = placeCurve(curve, curveElements(curve), in);
    // ZY is 100 − 8.749 = 91.251, QZ is 91.251 + 17.453/2 = 99.978 and YZ is 91.251 + 17.453 =
    // 108.704; 100 is the only whole ten between ZY and YZ, so it is the one unnamed row.
    const std::vector<std::string> expected{
        "",
        "             －－－逐 桩 坐 标－－－",
        "",
        "     交点JD：X＝ 1000     Y＝ 2000     桩号＝ 100",
        "     后视方位角＝45°30′15″     右偏α＝ 10° 0′ 0″     R＝ 100     LS＝ 0",
        "     边桩偏距d＝ 5（右侧）",
        "",
        "     桩号         点名 X（北）        Y（东）       切线方位角   右边桩X        右边桩Y",
        "     K0+091.251   ZY   993.868        1993.759      45°30′15″    990.302        1997.264",
        "     K0+099.978   QZ   999.705        2000.243      50°30′15″    995.847        2003.423",
        // 100 − 91.251 = 8.749 round the arc from ZY: φ = .087489 rad, the
        // azimuth 45°30′15″ + 5°00′46″, the point ZY + 100·(sin φ, 1 − cos φ)
        // turned by A1.
        "     K0+100.000        999.719        2000.260      50°31′01″    995.860        2003.439",
        "     K0+108.704   YZ   1004.955       2007.211      55°30′15″    1000.834       2010.042",
    };
    EXPECT_EQ(coordinateReportLines(c, coordinateTable(c)), expected);

    // A left turn with no offset, on the same curve.
    in.d = 0;
    in.k = -1;
    in.A1 = 45.3015;
    const SurveyedCurve left = placeCurve(curve, curveElements(curve), in);
    const std::vector<std::string> lines = coordinateReportLines(left, coordinateTable(left));
    // Without an offset there is no offset line, so the heads move to index 6 and the four rows
    // follow from index 7: 7 heading lines + 4 rows = 11.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[4], "     后视方位角＝45°30′15″     左偏α＝ 10° 0′ 0″     R＝ 100     LS＝ 0");
    EXPECT_EQ(lines[6], "     桩号         点名 X（北）        Y（东）       切线方位角");
    // Turning left, the QZ azimuth is 45°30′15″ − 5° = 40°30′15″.
    EXPECT_EQ(lines[8], "     K0+099.978   QZ   1000.248       1999.710      40°30′15″");
}

TEST(CoordinateTexts, TheReverseLine)
{
    // 1150.0004 is written K1+150.000, and a negative offset is named left.
    EXPECT_EQ(reverseReportLine({3355760.5, 504370}, {1150.0004, -5}),
              "     坐标反算：X＝ 3355760.5   Y＝ 504370   桩号＝K1+150.000   偏距＝-5.000（左侧）");
    // A chainage of -3 gets the minus sign before K; an offset that rounds to 0.000 gets no side
    // name.
    EXPECT_EQ(reverseReportLine({1, 2}, {-3, 0.0001}), "     坐标反算：X＝ 1   Y＝ 2   桩号＝-K0+003.000   偏距＝0.000");
}

TEST(CoordinateExport, CsvAndCassBytesOfASmallTable)
{
    // A negative offset puts 左边桩 in the CSV heads and the suffix L on the CASS side points; the ZH
    // azimuth 309.7097° is written 309°42′35″.
    CoordinateTable table;
    table.d = -2.5;
    table.stakes = {
        {1121.0746, "ZH", {3355697.5368, 504416.9783, 309.7097 * kDegree}, SurveyPoint{3355695.612, 504415.38, 0}},
        {1130, "", {3355703.2443, 504410.1163, (309 + 50 / 60.0 + 15.2 / 3600) * kDegree},
         SurveyPoint{3355701.3, 504408.5, 0}},
    };
    EXPECT_EQ(csvFile(table, true),
              "\xEF\xBB\xBF"
              "桩号,X,Y,方位角,左边桩X,左边桩Y,点名\r\n"
              "K1+121.075,3355697.537,504416.978,309°42′35″,3355695.612,504415.380,ZH\r\n"
              "K1+130.000,3355703.244,504410.116,309°50′15″,3355701.300,504408.500,\r\n");
    const std::string cass = cassFile(table);
    // Each CASS line has the name, an empty field, then Y before X, then 0 where no elevation is
    // given.
    EXPECT_EQ(cass,
              "K1+121.075,,504416.978,3355697.537,0\r\n"
              "K1+121.075L,,504415.380,3355695.612,0\r\n"
              "K1+130.000,,504410.116,3355703.244,0\r\n"
              "K1+130.000L,,504408.500,3355701.300,0\r\n");
    // The CASS bytes are all ASCII.
    for (char ch : cass)
        EXPECT_LT(static_cast<unsigned char>(ch), 0x80);

    // Without an offset: no side-stake columns or points; a right offset is named R.
    table.d = 0;
    for (CoordinateStake& s : table.stakes)
        s.side.reset();
    EXPECT_EQ(csvFile(table, true), "\xEF\xBB\xBF桩号,X,Y,方位角,点名\r\n"
                              "K1+121.075,3355697.537,504416.978,309°42′35″,ZH\r\n"
                              "K1+130.000,3355703.244,504410.116,309°50′15″,\r\n");
    table.d = 1;
    table.stakes.resize(1);
    // Side point (1, 2) appears in CASS as Y 2.000, X 1.000.
    table.stakes[0].side = SurveyPoint{1, 2, 0};
    EXPECT_EQ(cassFile(table), "K1+121.075,,504416.978,3355697.537,0\r\nK1+121.075R,,2.000,1.000,0\r\n");

    // With the profile's design elevations: H on the stake and, the same, on its side stake.
    const std::vector<double> H{425.6554};
    // The elevation 425.6554 is written as 425.655 on both the stake and its side point, replacing
    // the 0.
    EXPECT_EQ(cassFile(table, &H), "K1+121.075,,504416.978,3355697.537,425.655\r\nK1+121.075R,,2.000,1.000,425.655\r\n");
    EXPECT_EQ(csvFile(table, true, &H), "\xEF\xBB\xBF桩号,X,Y,方位角,右边桩X,右边桩Y,点名,设计高程\r\n"
                                        "K1+121.075,3355697.537,504416.978,309°42′35″,1.000,2.000,ZH,425.655\r\n");
}

TEST(CoordinateExport, TheFileKindFollowsTheExtension)
{
    // The extension is compared without regard to case, only the last suffix counts, and a bare
    // .dat is still CASS.
    EXPECT_EQ(exportKind("/tmp/jd3.csv"), ExportKind::Csv);
    EXPECT_EQ(exportKind("/tmp/JD3.CSV"), ExportKind::Csv);
    EXPECT_EQ(exportKind("jd3.Dat"), ExportKind::Cass);
    EXPECT_EQ(exportKind("jd3"), ExportKind::Unknown);
    EXPECT_EQ(exportKind("jd3.csv.txt"), ExportKind::Unknown);
    EXPECT_EQ(exportKind(".dat"), ExportKind::Cass);

    // A name without a suffix gets the chosen type's; a dot in a folder's
    // name is no suffix; a name with any suffix is kept.
    const struct {
        const char* name;
        int type;
        const char* file;
    } cases[] = {
        {"/tmp/jd3", 0, "/tmp/jd3.csv"},     {"/tmp/jd3", 1, "/tmp/jd3.dat"},
        {"/tmp/v1.2/jd3", 1, "/tmp/v1.2/jd3.dat"}, {"/tmp/jd3.txt", 0, "/tmp/jd3.txt"},
        {"/tmp/jd3.DAT", 0, "/tmp/jd3.DAT"},      {"/tmp/jd3", 2, "/tmp/jd3.xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withExportSuffix(c.name, c.type), c.file) << c.name << ' ' << c.type;
}

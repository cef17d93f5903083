/*
 * Formats survey results as report text: chainages as K kilometres + metres, azimuths in whole
 * seconds, and lengths to three decimals. From these pieces it assembles the coordinate table and
 * the reverse-calculation line. coordinateReportLines writes the heading and the column heads,
 * then hands the rows to stakeRows with a five-character name column.
 */
#include "coordinatereport.h"

#include <cmath>
#include <numbers>

#include "numbertext.h"
#include "packedangle.h"
#include "rounding.h"
#include "runfailure.h"

namespace lismera {

using common::numberText;
using common::numberTextWithZero;
using common::tableCell;

namespace {

// The fraction is cut off rather than rounded, and a zero goes in front below 10: 5.7 gives 05.
std::string twoDigits(double n) { return (n < 10 ? "0" : "") + std::to_string(static_cast<int>(n)); }

// Seconds of a typed azimuth: whole ones as two digits, a fraction kept to
// four decimals (05.5).
std::string secondsText(double S)
{
    // substr(1) drops the character numberText puts before a non-negative number; if the text then
    // starts at the point, a zero goes in front of it.
    std::string text = numberText(common::cutTo(S, 4)).substr(1);  // no leading blank: S ≥ 0
    if (text.front() == '.')
        text.insert(0, "0");
    return S < 10 ? "0" + text : text;
}

// The back azimuth as typed, in degrees, minutes and seconds.
std::string packedAzimuthText(double packed)
{
    const PackedAngle a = unpackAngle(packed);
    return std::to_string(static_cast<int>(a.D)) + "°" + twoDigits(a.M) + "′" + secondsText(cleanSeconds(a.S)) + "″";
}

std::string sideName(double d) { return d > 0 ? "右" : "左"; }

}  // namespace

std::string chainageText(double K)
{
    const double r = common::roundTo(K, 3);
    // The negated test also refuses NaN; 1e9 m is a million kilometres, the first chainage
    // refused.
    if (!(std::fabs(r) < 1e9))
        throw common::RunFailure("chainage too large to be written");
    const double a = std::fabs(r);
    // Kilometres and metres come from the absolute value, so -12 gives a = 12, km = 0 and
    // -K0+012.000; a rounded -0 fails r < 0 and gets no sign.
    const double km = common::Int(a / 1000);
    return std::string(r < 0 ? "-" : "") + "K" + std::to_string(static_cast<long long>(km)) + "+" +
           common::formatMask(a - 1000 * km, "000.000");
}

std::string azimuthText(double azimuth)
{
    constexpr double kTurn = 360 * 3600;  // seconds
    // Rounding to whole seconds comes before the split so that carries propagate: 10°59′59.6″ is
    // 39599.6 s, and Int(39600.1) = 39600 gives 11°00′00″.
    double s = common::Int(common::checked(azimuth * 180 / std::numbers::pi * 3600) + 0.5);
    s = std::fmod(s, kTurn);
    // fmod keeps the sign of its dividend, so -1° gives -3600 s, which becomes 1292400 s and is
    // written as 359°00′00″.
    if (s < 0)
        s += kTurn;
    const double D = common::Int(s / 3600);
    const double M = common::Int((s - 3600 * D) / 60);
    return std::to_string(static_cast<int>(D)) + "°" + twoDigits(M) + "′" + twoDigits(s - 3600 * D - 60 * M) + "″";
}

std::string metresText(double x) { return common::formatMask(common::roundTo(x, 3), "0.000"); }

std::vector<std::string> coordinateReportLines(const SurveyedCurve& c, const CoordinateTable& table)
{
    const CurveElements& e = c.e;
    // The heading follows the table's offset, while each row's side columns follow that stake's
    // own side point.
    const bool sides = table.d != 0;
    std::vector<std::string> lines{
        "",
        "             －－－逐 桩 坐 标－－－",
        "",
        "     交点JD：X＝" + numberTextWithZero(c.in.XJD) + "     " + "Y＝" + numberTextWithZero(c.in.YJD) + "     " + "桩号＝" +
            numberTextWithZero(c.curve.JD),
        "     后视方位角＝" + packedAzimuthText(c.in.A1) + "     " + (c.in.k > 0 ? "右偏" : "左偏") + "α＝" +
            numberTextWithZero(e.D) + "°" + numberTextWithZero(e.M) + "′" + numberTextWithZero(e.S) + "″" + "     " + "R＝" +
            numberTextWithZero(e.R) + "     " + "LS＝" + numberTextWithZero(e.LS),
    };
    if (sides)
        lines.push_back("     边桩偏距d＝" + numberTextWithZero(table.d) + "（" + sideName(table.d) + "侧）");
    lines.push_back("");
    // Column heads padded for a fixed-pitch font, where a Chinese character
    // takes two columns.
    std::string heads = "     桩号         点名 X（北）        Y（东）       切线方位角";
    if (sides)
        heads += "   " + sideName(table.d) + "边桩X        " + sideName(table.d) + "边桩Y";
    lines.push_back(heads);

    const std::vector<std::string> rows = stakeRows(table, 5);
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

std::vector<std::string> stakeRows(const CoordinateTable& table, std::size_t nameWidth)
{
    std::vector<std::string> lines;
    lines.reserve(table.stakes.size());
    for (const CoordinateStake& s : table.stakes) {
        std::string row = "     " + tableCell(chainageText(s.K), 13) + tableCell(s.name, nameWidth) +
                          tableCell(metresText(s.centre.X), 15) + tableCell(metresText(s.centre.Y), 14);
        // The azimuth is padded only when side columns follow, so no row ends in blanks.
        if (s.side)
            row += tableCell(azimuthText(s.centre.azimuth), 13) + tableCell(metresText(s.side->X), 15) +
                   metresText(s.side->Y);
        else
            row += azimuthText(s.centre.azimuth);
        lines.push_back(std::move(row));
    }
    return lines;
}

std::string reverseReportLine(const MeasuredPoint& p, const Foot& foot)
{
    const std::string offset = metresText(foot.offset);
    // The comparison is on the rounded text, so an offset of 0.0001 writes 0.000 with no side
    // name.
    const bool onLine = offset == "0.000";
    return "     坐标反算：X＝" + numberTextWithZero(p.X) + "   " + "Y＝" + numberTextWithZero(p.Y) + "   " + "桩号＝" +
           chainageText(foot.K) + "   " + "偏距＝" + offset + (onLine ? "" : "（" + sideName(foot.offset) + "侧）");
}

}  // namespace lismera

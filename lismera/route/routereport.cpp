/*
 * Builds the two text tables of the route's report as lists of lines, each cell padded by
 * tableCell to a fixed width so the values line up under their heads. routeTableLines walks the
 * Route's points, curves and sides in four blocks, each opened by an empty line and a head row.
 * stakeTableLines adds only the heads, interval and offset around the rows that stakeRows makes
 * from an already computed CoordinateTable. Lengths go through metresText, chainages through
 * chainageText and angles through azimuthText.
 */
#include "routereport.h"

#include <cmath>

#include "coordinatereport.h"
#include "numbertext.h"

namespace lismera::route {

using common::tableCell;

namespace {

// Side i joins point i to point i + 1, so i must stay below points.size() − 1; it is called only
// with indices of r.sides.
std::string sideName(const Route& r, std::size_t i)
{
    return r.points[i].name + "–" + r.points[i + 1].name;
}

}  // namespace

// A positive alpha reads as right (右), zero or negative as left (左), and the magnitude is written
// as an angle, e.g. −dms(11, 39, 7) gives 左 11°39′07″.
std::string deflectionText(double alpha) { return (alpha > 0 ? "右 " : "左 ") + azimuthText(std::fabs(alpha)); }

std::vector<std::string> routeTableLines(const Route& r)
{
    std::vector<std::string> lines{
        "",
        "             －－－直线、曲线及转角表－－－",
        "",
        "     交点号   X（北）        Y（东）       交点桩号     转角            R          Ls1      Ly        Ls2",
    };
    const auto pointRow = [](const RoutePoint& p, double K) {
        return "     " + tableCell(p.name, 9) + tableCell(metresText(p.X), 15) + tableCell(metresText(p.Y), 14) +
               tableCell(chainageText(K), 13);
    };
    lines.push_back(pointRow(r.points.front(), r.KBP));
    // c.number indexes r.points, so a JD row shows that point's coordinates with the curve's KJD;
    // the BP and EP rows carry no curve columns.
    for (const RouteCurve& c : r.curves)
        lines.push_back(pointRow(r.points[c.number], c.KJD) + tableCell(deflectionText(c.alpha), 16) +
                        tableCell(metresText(c.R), 11) + tableCell(metresText(c.Ls1), 9) +
                        tableCell(metresText(c.Ly), 10) + metresText(c.Ls2));
    lines.push_back(pointRow(r.points.back(), r.KEP));

    lines.insert(lines.end(), {"", "     交点号   T1         T2         L          E          J"});
    // Set if any curve has Ls1 ≠ Ls2, so the note on E is written once after the block, and only
    // when such a curve exists.
    bool unequal = false;
    for (const RouteCurve& c : r.curves) {
        unequal = unequal || !c.equalTransitions();
        lines.push_back("     " + tableCell(c.name, 9) + tableCell(metresText(c.T1), 11) +
                        tableCell(metresText(c.T2), 11) + tableCell(metresText(c.L), 11) +
                        tableCell(metresText(c.E), 11) + metresText(c.J));
    }
    if (unequal)
        lines.push_back("     注：Ls1≠Ls2的交点，E为交点至圆曲线中点的距离。");

    lines.insert(lines.end(), {"", "     交点号   ZH（ZY）     HY           QZ           YH           HZ（YZ）"});
    for (const RouteCurve& c : r.curves) {
        // A plain circle has no HY or YH, so those cells get a dash; its ZH and HZ columns then
        // stand for ZY and YZ, as the head says.
        const std::string none = "—";
        lines.push_back("     " + tableCell(c.name, 9) + tableCell(chainageText(c.ZH), 13) +
                        tableCell(c.circle() ? none : chainageText(c.HY), 13) + tableCell(chainageText(c.QZ), 13) +
                        tableCell(c.circle() ? none : chainageText(c.YH), 13) + chainageText(c.HZ));
    }

    lines.insert(lines.end(), {"", "     边               交点间距       方位角         直线长"});
    for (std::size_t i = 0; i < r.sides.size(); ++i)
        lines.push_back("     " + tableCell(sideName(r, i), 17) + tableCell(metresText(r.sides[i].S), 15) +
                        tableCell(azimuthText(r.sides[i].A), 15) + metresText(r.sides[i].straight));
    return lines;
}

std::vector<std::string> stakeTableLines(const CoordinateTable& t, double interval)
{
    // An offset of exactly 0 means no side-stake columns; a positive d names the right side and a
    // negative one the left.
    const bool sides = t.d != 0;
    const std::string side = t.d > 0 ? "右" : "左";
    std::vector<std::string> lines{
        "",
        "             －－－逐 桩 坐 标 表－－－",
        "",
        "     桩距＝" + common::numberText(interval).substr(1) + "米" +
            (sides ? "     边桩偏距d＝" + common::numberText(t.d) + "（" + side + "侧）" : std::string()),
        "",
    };
    std::string heads = "     桩号         点名     X（北）        Y（东）       切线方位角";
    if (sides)
        heads += "   " + side + "边桩X        " + side + "边桩Y";
    lines.push_back(heads);
    // Main points named with their JD number, two where curves touch (YZ2/ZH3).
    const std::vector<std::string> rows = stakeRows(t, 9);
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

}  // namespace lismera::route

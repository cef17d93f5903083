/*
 * Turns a typed table of grade points into a road's vertical profile and reports on it.
 * readGradeRows reads and range-checks the rows, and makeProfile derives the grade of each segment
 * and one parabolic VerticalCurve per inner grade point, refusing curves that do not fit between
 * their neighbours. elevationAt then evaluates any chainage on that Profile, and profileStakes or
 * stakesOnRoute choose the chainages to evaluate. The table, sheet and CSV functions only format a
 * Profile or its Elevations. Every input fault ends in common::InputRejected carrying a Chinese
 * message that names the row.
 */
#include "verticalprofile.h"

#include <algorithm>
#include <cmath>

#include "coordinatereport.h"
#include "fieldnumber.h"
#include "numbertext.h"
#include "rounding.h"
#include "runfailure.h"

namespace lismera::profile {

using common::checked;
using common::tableCell;

namespace {

[[noreturn]] void reject(const std::string& message) { throw common::InputRejected(message, ""); }

// Rows are counted from 0 in code but shown from 1, so row 0 is reported as 第1行.
std::string rowName(std::size_t row) { return "第" + std::to_string(row + 1) + "行"; }

// Empty text is blank too, since find_first_not_of returns npos on an empty view.
bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

double cellNumber(std::string_view text, std::size_t row, const char* column, double low, double high,
                  const char* range)
{
    const auto value = common::exactNumber(text);
    // The range test is written negated so that a NaN, for which every comparison is false, is
    // rejected as well.
    if (!value || !(*value >= low && *value <= high))
        reject(rowName(row) + "的" + column + "应为" + range + "的一个数！");
    return *value;
}

// Grades that differ by less than this are equal: no curve at that grade point.
constexpr double kEqualGrades = 1e-9;
// Curves whose tangents add up to the distance between their grade points
// within this (the rounding of the grades) just touch.
constexpr double kTouching = 1e-6;  // m

// The chainages sorted, each kept once to the millimetre.
std::vector<double> inOrderOnce(std::vector<double> stakes)
{
    // After sorting, each value is kept only when common::roundTo(…, 3) of it differs from that of
    // the last value kept; for {20, 0, 20} the result is {0, 20}.
    std::sort(stakes.begin(), stakes.end());
    std::vector<double> once;
    for (double K : stakes)
        if (once.empty() || common::roundTo(once.back(), 3) != common::roundTo(K, 3))
            once.push_back(K);
    return once;
}

std::string percentText(double grade) { return common::formatMask(100 * grade, "0.000") + "%"; }

}  // namespace

// Only trailing rows with all three cells blank are dropped; a blank row further up is read like
// any other and fails its number check.
std::vector<GradePoint> readGradeRows(const std::vector<GradeRowText>& rows)
{
    // Rows left empty at the end of the table are not part of the profile.
    std::size_t count = rows.size();
    while (count > 0 && blank(rows[count - 1].K) && blank(rows[count - 1].H) && blank(rows[count - 1].R))
        --count;
    // The count is taken after trimming, so a table of one filled row and several empty ones is
    // refused here.
    if (count < 2)
        reject("纵断面至少需要两行：起点和终点！");
    std::vector<GradePoint> points;
    for (std::size_t r = 0; r < count; ++r) {
        GradePoint g;
        g.K = cellNumber(rows[r].K, r, "桩号", 0, kMaxChainage, "0～9999999.999");
        g.H = cellNumber(rows[r].H, r, "高程", kLowestElevation, kHighestElevation, "-1000～9000");
        const bool end = r == 0 || r + 1 == count;
        // An empty R cell leaves g.R at its default 0, meaning no curve.
        if (!blank(rows[r].R)) {
            g.R = cellNumber(rows[r].R, r, "R", 0, kMaxRadius, "0～1000000");
            if (end && g.R != 0)
                reject(rowName(r) + "是纵断面的" + (r == 0 ? "起点" : "终点") + "，不设竖曲线：R应为0或空着！");
        }
        // Chainages must rise strictly; an equal chainage is refused as well, and the first row
        // has nothing to compare with.
        if (r > 0 && !(g.K > points.back().K))
            reject(rowName(r) + "的桩号应大于上一行的桩号！");
        points.push_back(g);
    }
    return points;
}

// The rows are checked again here, since the points need not come from readGradeRows; a negative R
// is refused only here.
Profile makeProfile(const std::vector<GradePoint>& points)
{
    if (points.size() < 2)
        reject("纵断面至少需要两行：起点和终点！");
    Profile p;
    p.points = points;
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        if (!(points[j + 1].K > points[j].K))
            reject(rowName(j + 1) + "的桩号应大于上一行的桩号！");
        if (points[j].R < 0 || points[j + 1].R < 0)
            reject(rowName(points[j].R < 0 ? j : j + 1) + "的竖曲线半径R不能为负！");
        // Grade of segment j is ΔH/ΔK; from K 0, H 100 to K 200, H 104 it is 0.02.
        p.grades.push_back(checked(common::divide(points[j + 1].H - points[j].H, points[j + 1].K - points[j].K)));
    }
    // curves[j − 1] belongs to points[j], so the first and last points have no entry.
    for (std::size_t j = 1; j + 1 < points.size(); ++j) {
        VerticalCurve c;
        c.K = points[j].K;
        c.H = points[j].H;
        c.R = points[j].R;
        c.i1 = p.grades[j - 1];
        c.i2 = p.grades[j];
        c.omega = checked(c.i2 - c.i1);
        // Without a curve L, T and E stay 0, so Ks = Ke = K and Hs = He = H, and elevationAt skips
        // the entry.
        c.curve = c.R > 0 && std::fabs(c.omega) > kEqualGrades;
        if (c.curve) {
            // Example: i1 = 0.02, i2 = −0.01 gives ω = −0.03, a crest; with R = 4000, L = 120, T =
            // 60, E = 3600/8000 = 0.45, Hs = H − 1.2 and He = H − 0.6.
            c.L = checked(c.R * std::fabs(c.omega));
            c.T = c.L / 2;
            c.E = checked(c.T * c.T / (2 * c.R));
        }
        c.Ks = checked(c.K - c.T);
        c.Ke = checked(c.K + c.T);
        c.Hs = checked(c.H - c.i1 * c.T);
        c.He = checked(c.H + c.i2 * c.T);
        p.curves.push_back(c);
    }
    // T of the first and last rows is 0.
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        const double before = j == 0 ? 0 : p.curves[j - 1].T;
        const double after = j + 2 == points.size() ? 0 : p.curves[j].T;
        // Segment j must hold the T of the curve at its start plus the T of the curve at its end;
        // with 100 m and T values of 60 and 45, 105 > 100 + kTouching and the profile is refused.
        if (before + after > points[j + 1].K - points[j].K + kTouching) {
            // The row blamed is the segment's far end when it carries a curve, else its near end,
            // and the T shown is that row's.
            const std::size_t row = after > 0 ? j + 1 : j;
            reject(rowName(row) + "的竖曲线超出相邻变坡点或与相邻竖曲线重叠（T＝" +
                   metresText(after > 0 ? after : before) + "），请减小R！");
        }
    }
    return p;
}

std::string stakeOutsideMessage(const Profile& p, double K)
{
    return "桩号" + chainageText(K) + "不在纵断面" + chainageText(p.start()) + "～" + chainageText(p.end()) +
           "的范围内！";
}

Elevation elevationAt(const Profile& p, double K)
{
    // Written negated so a NaN chainage is refused too.
    if (!(K >= p.start() && K <= p.end()))
        reject(stakeOutsideMessage(p, K));
    // The grade segment that holds K: the last grade point not beyond it,
    // the last segment at the end of the profile.
    std::size_t j = 0;
    // j stops at the last point not beyond K but never past the last segment; with points at 0,
    // 200, 500, K = 200 gives segment 200–500 and K = 500 stays in it.
    while (j + 2 < p.points.size() && p.points[j + 1].K <= K)
        ++j;
    Elevation e;
    e.K = K;
    // Inside a curve before its grade point this follows i1, after it i2, as the segment chosen
    // above.
    e.tangentH = checked(p.points[j].H + p.grades[j] * (K - p.points[j].K));
    e.grade = p.grades[j];
    e.H = e.tangentH;
    // Curves do not overlap: at most one holds K (two that touch both give y = 0 there).
    for (const VerticalCurve& c : p.curves) {
        if (!c.curve || K < c.Ks || K > c.Ke)
            continue;
        // The ordinate is measured from the nearer tangent point; at the grade point of the
        // example x = T = 60 and y = 0.45 = E.
        const double x = std::min(K - c.Ks, c.Ke - K);
        e.y = checked(x * x / (2 * c.R));
        // The grade changes linearly from i1 at Ks to i2 at Ke; at the example's grade point 0.02
        // − 0.03·60/120 = 0.005.
        e.grade = checked(c.i1 + c.omega * (K - c.Ks) / c.L);
        e.H = checked(c.crest() ? e.tangentH - e.y : e.tangentH + e.y);
        break;
    }
    return e;
}

std::vector<double> profileStakes(const Profile& p, double interval, const std::vector<double>& extra)
{
    for (double K : extra)
        if (!(K >= p.start() && K <= p.end()))
            reject(stakeOutsideMessage(p, K));
    // A bound taken before any stake is built: the whole multiples (this difference is one less
    // than their count), the extra stakes, and three per grade point for the point and two curve
    // ends.
    if (std::floor(p.end() / interval) - std::ceil(p.start() / interval) + extra.size() + 3 * p.points.size() >
        kMaxProfileStakes)
        reject("逐桩高程超过100000个桩，请加大桩距！");
    std::vector<double> stakes;
    // Each stake is n·interval rather than a running sum; start 15, end 95, interval 20 gives 20,
    // 40, 60, 80.
    for (double n = std::ceil(p.start() / interval); n * interval <= p.end(); ++n)
        stakes.push_back(n * interval);
    stakes.insert(stakes.end(), extra.begin(), extra.end());
    for (const GradePoint& g : p.points)
        stakes.push_back(g.K);
    for (const VerticalCurve& c : p.curves)
        if (c.curve) {
            stakes.push_back(c.Ks);
            stakes.push_back(c.Ke);
        }
    return inOrderOnce(std::move(stakes));
}

std::vector<double> stakesOnRoute(const Profile& p, const std::vector<double>& routeStakes,
                                  const std::vector<double>& extra)
{
    std::vector<double> stakes = routeStakes;
    stakes.insert(stakes.end(), extra.begin(), extra.end());
    // Route stakes come first in the list, so the first stake outside the profile is found in the
    // route's order before any extra stake.
    for (double K : stakes)
        if (!(K >= p.start() && K <= p.end()))
            reject(stakeOutsideMessage(p, K));
    // Unlike profileStakes, no grade points or curve ends are added and no stake count is checked.
    return inOrderOnce(std::move(stakes));
}

std::vector<double> readExtraStakes(std::string_view text)
{
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "、" and "，" are three bytes each in UTF-8; one space stands for them and i skips the
        // other two bytes.
        if (text.substr(i, 3) == "、" || text.substr(i, 3) == "，") {
            spaced += ' ';
            i += 2;
        } else {
            spaced += text[i] == ',' || text[i] == ';' || text[i] == '\t' ? ' ' : text[i];
        }
    }
    std::vector<double> stakes;
    std::size_t at = 0;
    // Runs of spaces separate numbers, so text that is empty or only separators yields no stakes.
    while ((at = spaced.find_first_not_of(' ', at)) != std::string::npos) {
        // find gives npos for the last number, which min turns into the text's end.
        const std::size_t end = std::min(spaced.find(' ', at), spaced.size());
        const auto value = common::exactNumber(std::string_view(spaced).substr(at, end - at));
        if (!value || !(*value >= 0 && *value <= kMaxChainage))
            reject("加桩桩号应为0～9999999.999的数，以空格或逗号分开！");
        stakes.push_back(*value);
        at = end;
    }
    return stakes;
}

std::vector<std::string> curveTableLines(const Profile& p)
{
    std::vector<std::string> lines{
        "             －－－纵坡、竖曲线表－－－",
        "",
        "     ω＝i2－i1：ω＜0为凸形竖曲线，ω＞0为凹形竖曲线；L＝R·|ω|，T＝L/2，E＝T²/(2R)",
        "",
        "     序号 变坡点桩号   高程       R            凸/凹 ω          L          T          E        "
        "竖曲线起点   起点高程   竖曲线终点   终点高程",
    };
    // m puts a length in metres into a cell of the given width.
    const auto m = [](double x, std::size_t width) { return tableCell(metresText(x), width); };
    for (std::size_t j = 0; j < p.points.size(); ++j) {
        const GradePoint& g = p.points[j];
        std::string row = "     " + tableCell(std::to_string(j + 1), 5) + tableCell(chainageText(g.K), 13) + m(g.H, 11);
        if (j > 0 && j + 1 < p.points.size()) {
            const VerticalCurve& c = p.curves[j - 1];
            row += m(c.R, 13);
            // A Chinese character takes two columns of a fixed-pitch font.
            if (c.curve)
                row += tableCell(c.crest() ? "凸" : "凹", 5) + tableCell(percentText(c.omega), 11) + m(c.L, 11) +
                       m(c.T, 11) + m(c.E, 9) + tableCell(chainageText(c.Ks), 13) + m(c.Hs, 11) +
                       tableCell(chainageText(c.Ke), 13) + metresText(c.He);
            else
                row += tableCell("无", 5) + percentText(c.omega);
        }
        // No blanks after the last cell of a row.
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        lines.push_back(row);
        // Between point rows a line gives the grade and length of the segment joining them.
        if (j + 1 < p.points.size())
            lines.push_back("                纵坡 " + percentText(p.grades[j]) + "   坡长 " +
                            metresText(p.points[j + 1].K - g.K));
    }
    return lines;
}

std::vector<std::string> elevationTableLines(const std::vector<Elevation>& elevations)
{
    // The leading empty line separates this table from the curve table before it.
    std::vector<std::string> lines{
        "",
        "             －－－逐桩设计高程－－－",
        "",
        "     桩号         切线高程   竖距y      设计高程   纵坡",
    };
    for (const Elevation& e : elevations)
        lines.push_back("     " + tableCell(chainageText(e.K), 13) + tableCell(metresText(e.tangentH), 11) +
                        tableCell(metresText(e.y), 11) + tableCell(metresText(e.H), 11) + percentText(e.grade));
    return lines;
}

route::ProfileSheet profileSheet(const Profile& p, std::vector<double> heights)
{
    route::ProfileSheet sheet;
    sheet.heights = std::move(heights);
    sheet.heads = {"序号", "变坡点桩号(m)", "变坡点桩号", "高程", "R", "凸/凹", "ω(%)", "L", "T", "E",
                   "竖曲线起点(m)", "竖曲线起点", "起点高程", "竖曲线终点(m)", "竖曲线终点", "终点高程",
                   "纵坡(%)", "坡长"};
    // A cell holds either text or a number, never both.
    const auto number = [](double x) { return route::ProfileCell{"", x}; };
    const auto text = [](std::string s) { return route::ProfileCell{std::move(s), std::nullopt}; };
    for (std::size_t j = 0; j < p.points.size(); ++j) {
        const GradePoint& g = p.points[j];
        std::vector<route::ProfileCell> row{number(static_cast<double>(j + 1)), number(g.K), text(chainageText(g.K)),
                                            number(g.H)};
        const bool inner = j > 0 && j + 1 < p.points.size();
        const VerticalCurve* c = inner ? &p.curves[j - 1] : nullptr;
        // Both branches fill twelve cells after the first four, so each row reaches 16 cells and,
        // except the last, the grade and length make 18, one per heading.
        if (c && c->curve) {
            row.insert(row.end(), {number(c->R), text(c->crest() ? "凸" : "凹"), number(100 * c->omega), number(c->L),
                                   number(c->T), number(c->E), number(c->Ks), text(chainageText(c->Ks)),
                                   number(c->Hs), number(c->Ke), text(chainageText(c->Ke)), number(c->He)});
        } else {
            // An inner point without a curve still shows its R; the two end points leave it empty.
            row.push_back(c ? number(c->R) : text(""));
            for (int n = 0; n < 11; ++n)
                row.push_back(text(""));
        }
        if (j + 1 < p.points.size()) {
            row.push_back(number(100 * p.grades[j]));
            row.push_back(number(p.points[j + 1].K - g.K));
        }
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

std::string elevationCsvFile(const std::vector<Elevation>& elevations)
{
    std::string file = "\xEF\xBB\xBF桩号,设计高程,切线高程,竖距y,纵坡(%)\r\n";
    for (const Elevation& e : elevations)
        file += chainageText(e.K) + "," + metresText(e.H) + "," + metresText(e.tangentH) + "," + metresText(e.y) +
                "," + common::formatMask(100 * e.grade, "0.000") + "\r\n";
    return file;
}

}  // namespace lismera::profile

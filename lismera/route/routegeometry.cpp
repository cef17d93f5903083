/*
 * Reads the typed JD table into points, derives the whole route from them and answers questions
 * about it. computeRoute fills in the sides, each curve's elements and running chainages, its
 * tangent points and two SurveyedCurve halves. routePointAt, routeStakes and routeFoot only read a
 * Route made by computeRoute. A chainage is placed on a straight by stepping from a tangent point,
 * or on a curve from the end of the half it falls in. Bad input raises InputRejected with a
 * message naming the row.
 */
#include "routegeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "coordinatereport.h"
#include "fieldnumber.h"
#include "runfailure.h"
#include "stakes.h"

namespace lismera::route {

using common::checked;
using common::divide;

namespace {

constexpr double kPi = std::numbers::pi;
// Half a second of arc: a deflection that rounds to 0″ (or to 180°) in the table.
constexpr double kHalfSecond = 0.5 / 3600 * kPi / 180;
// Chainages this close are one stake; a straight this little below zero is
// rounding of the coordinates, not overlapping curves.
constexpr double kSameStake = 1e-6;  // m
// A curve is searched for feet at steps over which its tangent turns by at
// most this much, so that no foot within the radius of curvature is passed over.
constexpr double kSearchTurn = 0.01;  // rad
// Caps the curve search in routeFoot, so even a very long curve on a small radius costs at most
// this many evaluations, plus the bisections.
constexpr double kMostSearchSteps = 100000;

// Column names for messages, indexed by the cell's column, so a column that is read must stay
// below six.
const char* const kColumns[] = {"点名", "X", "Y", "R", "Ls1", "Ls2"};

[[noreturn]] void reject(const std::string& message) { throw common::InputRejected(message, ""); }

std::string rowText(const RoutePoint& p) { return "第" + std::to_string(p.row) + "行（" + p.name + "）"; }

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

double cellNumber(const std::vector<std::string>& row, int column, int rowNumber, const std::string& name,
                  bool emptyIsZero)
{
    // A row shorter than the column counts as an empty cell: a missing Ls cell reads as 0, while a
    // missing X, Y or R is rejected.
    const std::string text = column < static_cast<int>(row.size()) ? row[column] : std::string();
    if (emptyIsZero && blank(text))
        return 0;
    const auto value = common::exactNumber(text);
    if (!value || !std::isfinite(*value))
        reject("第" + std::to_string(rowNumber) + "行（" + name + "）的" + kColumns[column] + "应为一个数！");
    return *value;
}

// An angle reduced to −π < a ≤ π.
double deflection(double a)
{
    // remainder leaves a within [−π, π], and −π is moved to π so a half turn has one value. For
    // example, Ain 350° and Aout 10° give −340°, which becomes 20°, a right turn.
    a = std::remainder(a, 2 * kPi);
    return a <= -kPi ? a + 2 * kPi : a;
}

SurveyPoint along(const SurveyPoint& from, double s)
{
    // A negative s steps backwards against the azimuth. routePointAt uses this for chainages
    // before a ZH and for chainages before BP. The azimuth stays unchanged.
    return {checked(from.X + s * std::cos(from.azimuth)), checked(from.Y + s * std::sin(from.azimuth)),
            from.azimuth};
}

// One half of a curve as the coordinate frame places a symmetric curve: the
// elements of that half's transition, the tangents and their ends.
SurveyedCurve half(const RouteCurve& c, double Ls, double P, double Q, double beta)
{
    // Both halves share R, k, both tangent azimuths and both ends. Only the transition elements
    // differ, which lets unequal Ls1 and Ls2 each be laid off from its own end.
    SurveyedCurve h;
    h.e.R = c.R;
    h.e.LS = Ls;
    h.e.P = P;
    h.e.Q = Q;
    h.e.beta0 = beta;
    h.in.k = c.k;
    h.A1 = c.Ain;
    h.A2 = c.Aout;
    h.ZH = c.pZH;
    h.HZ = c.pHZ;
    return h;
}

SurveyPoint curvePoint(const RouteCurve& c, double K)
{
    // QZ itself is placed from ZH. The second half measures back from HZ: with ZH 200, QZ 278.54
    // and HZ 357.08, K 300 lies 57.08 back from HZ.
    return K <= c.QZ ? fromZH(c.first, K - c.ZH) : fromHZ(c.second, c.HZ - K);
}

}  // namespace

std::vector<RoutePoint> readRoutePoints(const std::vector<std::vector<std::string>>& cells)
{
    std::vector<const std::vector<std::string>*> rows;
    std::vector<int> rowNumbers;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        // A row with no cells also counts as blank. Kept rows keep their table row numbers, blank
        // rows counted, so messages point at the row the user sees.
        if (std::all_of(cells[r].begin(), cells[r].end(), blank))
            continue;
        rows.push_back(&cells[r]);
        rowNumbers.push_back(static_cast<int>(r) + 1);
    }
    if (rows.size() < 3)
        reject("交点表至少要有三行：起点BP、至少一个交点JD和终点EP！");

    std::vector<RoutePoint> points;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& row = *rows[i];
        const bool end = i == 0 || i + 1 == rows.size();
        RoutePoint p;
        p.row = rowNumbers[i];
        // Default names count only kept rows, so the third kept row is JD2 even when blank rows
        // come before it.
        p.name = !row.empty() && !blank(row[0]) ? row[0]
                 : i == 0                       ? "BP"
                 : end                          ? "EP"
                                                : "JD" + std::to_string(i);
        p.X = cellNumber(row, 1, p.row, p.name, false);
        p.Y = cellNumber(row, 2, p.row, p.name, false);
        if (!end) {
            p.R = cellNumber(row, 3, p.row, p.name, false);
            p.Ls1 = cellNumber(row, 4, p.row, p.name, true);
            p.Ls2 = cellNumber(row, 5, p.row, p.name, true);
            if (!(p.R > 0))
                reject(rowText(p) + "的半径R应大于0！");
            if (p.Ls1 < 0 || p.Ls2 < 0)
                reject(rowText(p) + "的缓和曲线长Ls1、Ls2不能为负！");
        }
        points.push_back(std::move(p));
    }
    return points;
}

Route computeRoute(const std::vector<RoutePoint>& points, double KBP)
{
    // At least one JD is needed, because curves.back() is used for EP below.
    if (points.size() < 3)
        reject("交点表至少要有三行：起点BP、至少一个交点JD和终点EP！");
    Route r;
    r.points = points;
    r.KBP = KBP;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double dX = checked(points[i + 1].X - points[i].X);
        const double dY = checked(points[i + 1].Y - points[i].Y);
        Side s;
        s.S = checked(std::hypot(dX, dY));
        if (s.S == 0)
            reject(rowText(points[i + 1]) + "与上一行的坐标相同！");
        // With X north and Y east, atan2(dY, dX) turns from north towards east, that is clockwise.
        // Negative results are lifted into 0 ≤ A < 2π.
        s.A = std::atan2(dY, dX);
        if (s.A < 0)
            s.A += 2 * kPi;
        r.sides.push_back(s);
    }

    double KJD = KBP;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const RoutePoint& p = points[i];
        RouteCurve c;
        c.number = static_cast<int>(i);
        c.name = p.name;
        c.R = p.R;
        c.Ls1 = p.Ls1;
        c.Ls2 = p.Ls2;
        c.Ain = r.sides[i - 1].A;
        c.Aout = r.sides[i].A;
        c.alpha = deflection(c.Aout - c.Ain);
        const double a = std::fabs(c.alpha);
        // Near 0° or 180°, sin|α| in the unequal-transition term and the tangent lengths stop
        // being meaningful, so such JDs are refused.
        if (a < kHalfSecond)
            reject(rowText(p) + "处路线不转折（转角为0），不能设曲线！");
        if (a > kPi - kHalfSecond)
            reject(rowText(p) + "处路线折回（转角为180°），不能设曲线！");
        c.k = c.alpha > 0 ? 1 : -1;

        const TransitionShift in = transitionShift(c.R, c.Ls1);
        const TransitionShift out = transitionShift(c.R, c.Ls2);
        c.p1 = in.P;
        c.q1 = in.Q;
        c.p2 = out.P;
        c.q2 = out.Q;
        c.beta1 = divide(c.Ls1, 2 * c.R);
        c.beta2 = divide(c.Ls2, 2 * c.R);
        // Moves the difference of the two shifts from one tangent to the other. With equal shifts
        // it is 0 and T1 = T2.
        const double unequal = divide(c.p1 - c.p2, std::sin(a));
        c.T1 = checked((c.R + c.p1) * std::tan(a / 2) + c.q1 - unequal);
        c.T2 = checked((c.R + c.p2) * std::tan(a / 2) + c.q2 + unequal);
        c.Ly = checked(c.R * (a - c.beta1 - c.beta2));
        if (c.Ly < 0)
            reject(rowText(p) + "的两段缓和曲线重叠（圆曲线长Ly小于0），请加大R或减短Ls！");
        c.L = checked(c.Ls1 + c.Ly + c.Ls2);
        c.J = checked(c.T1 + c.T2 - c.L);

        // Example with no transitions (taking p = q = 0), R 100 and α 90°: T = 100, L = 157.08 and
        // J = 42.92. With KBP 0 and S0 300, KJD1 = 300, ZH = 200 and HZ = 357.08. A next side of
        // 400 gives KJD2 = 300 + 400 − 42.92 = 657.08.
        KJD = checked(i == 1 ? KBP + r.sides[0].S : KJD + r.sides[i - 1].S - r.curves.back().J);
        c.KJD = KJD;
        c.ZH = checked(KJD - c.T1);
        c.HY = checked(c.ZH + c.Ls1);
        c.QZ = checked(c.HY + c.Ly / 2);
        c.YH = checked(c.HY + c.Ly);
        c.HZ = checked(c.ZH + c.L);

        // The tangent points lie T1 back along the back tangent and T2 forward along the forward
        // tangent from the JD.
        c.pZH = {checked(p.X - c.T1 * std::cos(c.Ain)), checked(p.Y - c.T1 * std::sin(c.Ain)), c.Ain};
        c.pHZ = {checked(p.X + c.T2 * std::cos(c.Aout)), checked(p.Y + c.T2 * std::sin(c.Aout)), c.Aout};
        c.first = half(c, c.Ls1, c.p1, c.q1, c.beta1);
        c.second = half(c, c.Ls2, c.p2, c.q2, c.beta2);
        // E: with equal transitions (R + p)·sec(α/2) − R; with unequal ones the
        // distance from JD to the middle of the circular arc.
        if (c.equalTransitions()) {
            c.E = checked(divide(c.R + c.p1, std::cos(a / 2)) - c.R);
        } else {
            const SurveyPoint m = fromZH(c.first, c.QZ - c.ZH);
            c.E = checked(std::hypot(m.X - p.X, m.Y - p.Y));
        }
        r.curves.push_back(std::move(c));
    }

    // The straights between the curves, and the route's end.
    const std::size_t n = r.curves.size();
    for (std::size_t i = 0; i < r.sides.size(); ++i) {
        // Side i carries T2 of the curve at points[i] (curves[i−1]) and T1 of the curve at
        // points[i+1] (curves[i]). The first side has no curve at its start, and the last side
        // none at its end.
        const double before = i == 0 ? 0 : r.curves[i - 1].T2;
        const double after = i == n ? 0 : r.curves[i].T1;
        Side& s = r.sides[i];
        s.straight = checked(s.S - before - after);
        // A straight only slightly below zero is accepted as rounding, and its value is kept as
        // computed.
        if (s.straight >= -kSameStake)
            continue;
        if (i == 0)
            reject(rowText(points[1]) + "的切线长T1大于它与起点的距离，曲线伸到了起点之前！");
        if (i == n)
            reject(rowText(points[n]) + "的切线长T2大于它与终点的距离，曲线伸到了终点之后！");
        reject(rowText(points[i]) + "与" + rowText(points[i + 1]) + "的曲线重叠（两切线长之和大于交点间距）！");
    }
    // EP continues the JD chainage rule: the last JD, plus the last side, less the last J.
    r.KEP = checked(r.curves.back().KJD + r.sides.back().S - r.curves.back().J);
    return r;
}

SurveyPoint routePointAt(const Route& r, double K)
{
    // Curves are in chainage order, so the first curve whose ZH is at or past K decides the place.
    // K up to ZH is on the straight before that curve, measured from the previous HZ, or back from
    // the first ZH, which also covers K before BP. K up to HZ is on the curve itself. Past the
    // last HZ, EP included, K is on the last straight.
    for (std::size_t i = 0; i < r.curves.size(); ++i) {
        const RouteCurve& c = r.curves[i];
        if (K <= c.ZH)
            return i == 0 ? along(c.pZH, K - c.ZH) : along(r.curves[i - 1].pHZ, K - r.curves[i - 1].HZ);
        if (K <= c.HZ)
            return curvePoint(c, K);
    }
    return along(r.curves.back().pHZ, K - r.curves.back().HZ);
}

std::vector<double> readExtraStakes(const std::string& text)
{
    std::string spaced = text;
    // Chinese commas as well as plain ones.
    for (std::size_t at; (at = spaced.find("，")) != std::string::npos;)
        spaced.replace(at, std::string("，").size(), " ");
    std::replace_if(spaced.begin(), spaced.end(), [](char ch) { return ch == ',' || ch == '\t' || ch == '\n' || ch == '\r'; },
                    ' ');
    std::vector<double> K;
    std::size_t at = 0;
    while (at < spaced.size()) {
        const std::size_t start = spaced.find_first_not_of(' ', at);
        if (start == std::string::npos)
            break;
        const std::size_t end = std::min(spaced.find(' ', start), spaced.size());
        const std::string token = spaced.substr(start, end - start);
        const auto value = common::exactNumber(token);
        if (!value || !std::isfinite(*value))
            reject("加桩栏应为若干桩号，单位为米，以空格或逗号分隔！");
        K.push_back(*value);
        at = end;
    }
    return K;
}

CoordinateTable routeStakes(const Route& r, double interval, const std::vector<double>& extra, double d)
{
    if (!(interval > 0))
        throw common::RunFailure("stake interval not above 0");
    for (double K : extra)
        if (K < r.KBP - kSameStake || K > r.KEP + kSameStake)
            reject("加桩桩号" + metresText(K) + "不在起点BP（" + metresText(r.KBP) + "）与终点EP（" +
                   metresText(r.KEP) + "）之间！");
    // Only the count of whole stakes is needed here. KBP 12.3, KEP 987.6 and interval 20 give
    // first 1 and last 49, so 49 stakes at 20…980. The limit is checked before any row is built.
    const double first = std::ceil(checked(r.KBP / interval));
    const double last = std::floor(checked(r.KEP / interval));
    const double wholeStakes = std::max(0.0, last - first + 1);
    if (wholeStakes + 5.0 * r.curves.size() + 2 + extra.size() > kMaxStakes)
        reject("逐桩坐标表将超过" + std::to_string(kMaxStakes) + "个桩，请加大桩距！");

    std::vector<std::pair<double, std::string>> rows;
    rows.emplace_back(r.KBP, r.points.front().name);
    for (const RouteCurve& c : r.curves) {
        const std::string i = std::to_string(c.number);
        if (c.circle())
            rows.insert(rows.end(), {{c.ZH, "ZY" + i}, {c.QZ, "QZ" + i}, {c.HZ, "YZ" + i}});
        else
            rows.insert(rows.end(), {{c.ZH, "ZH" + i}, {c.HY, "HY" + i}, {c.QZ, "QZ" + i}, {c.YH, "YH" + i},
                                     {c.HZ, "HZ" + i}});
    }
    rows.emplace_back(r.KEP, r.points.back().name);
    for (double n = first; n <= last; ++n)
        rows.emplace_back(n * interval, std::string());
    for (double K : extra)
        rows.emplace_back(std::clamp(K, r.KBP, r.KEP), std::string());
    // stable_sort keeps the insertion order among equal chainages (BP, the main points, EP, then
    // whole stakes and extras), so at a shared chainage a named row comes before an unnamed one.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    CoordinateTable table;
    table.d = d;
    for (const auto& [K, name] : rows) {
        // Compared with the last kept stake. At a shared chainage, "HZ1" and "ZH2" give "HZ1/ZH2",
        // and a whole stake at a main point takes that point's name.
        if (!table.stakes.empty() && K - table.stakes.back().K <= kSameStake) {
            // One stake: named by every main point there, at the first main point's chainage.
            CoordinateStake& s = table.stakes.back();
            if (!name.empty() && s.name.empty())
                s.K = K;
            if (!name.empty() && s.name.find(name) == std::string::npos)
                s.name += (s.name.empty() ? "" : "/") + name;
            continue;
        }
        CoordinateStake s;
        s.K = K;
        s.name = name;
        table.stakes.push_back(std::move(s));
    }
    for (CoordinateStake& s : table.stakes) {
        // Coordinates are computed once per kept stake, after merging.
        s.centre = routePointAt(r, s.K);
        if (d != 0)
            s.side = sideStake(s.centre, d);
    }
    return table;
}

std::optional<Foot> routeFoot(const Route& r, const MeasuredPoint& p)
{
    std::vector<double> feet;
    // On the straights the foot is the projection, when it falls on the straight.
    for (std::size_t i = 0; i <= r.curves.size(); ++i) {
        const double from = i == 0 ? r.KBP : r.curves[i - 1].HZ;
        const double to = i == r.curves.size() ? r.KEP : r.curves[i].ZH;
        const SurveyPoint start = routePointAt(r, from);
        // ahead from the straight's start gives p's distance along that tangent, so K is p's
        // projection onto the straight.
        const double K = from + ahead(start, p);
        if (K >= from - kSameStake && K <= to + kSameStake)
            feet.push_back(std::clamp(K, from, std::max(from, to)));
    }
    // On a curve where p's lead on the centre line's point changes sign.
    for (const RouteCurve& c : r.curves) {
        // Steps of at most 0.01·R turn the tangent by at most 0.01 rad. For example, L 157.08 and
        // R 100 give 158 steps of about 0.994 m.
        const double n = std::clamp(std::ceil(c.L / (kSearchTurn * c.R)), 1.0, kMostSearchSteps);
        double lo = c.ZH;
        double fLo = ahead(curvePoint(c, lo), p);
        if (fLo == 0)
            feet.push_back(lo);
        for (double step = 1; step <= n; ++step) {
            const double hi = c.ZH + c.L * (step / n);
            const double fHi = ahead(curvePoint(c, hi), p);
            if (fHi == 0)
                feet.push_back(hi);
            if (fLo * fHi < 0) {
                double a = lo, b = hi;
                // Keeps the half whose end matches lo's sign. Stops after 200 halvings, or once
                // the midpoint no longer lies strictly between the ends in double precision.
                for (int k = 0; k < 200; ++k) {
                    const double mid = a + (b - a) / 2;
                    if (mid <= a || mid >= b)
                        break;
                    if ((ahead(curvePoint(c, mid), p) > 0) == (fLo > 0))
                        a = mid;
                    else
                        b = mid;
                }
                feet.push_back(a + (b - a) / 2);
            }
            lo = hi;
            fLo = fHi;
        }
    }

    // Feet from straights and curves are pooled, duplicates included, and nearestFoot chooses
    // among them using the points that routePointAt gives.
    return nearestFoot(feet, [&r](double K) { return routePointAt(r, K); }, p);
}

}  // namespace lismera::route

#pragma once
// The vertical profile of a road: grade points (变坡点) joined by straight
// grades, with a parabolic vertical curve (竖曲线) of radius R at each inner
// grade point. Chainages and elevations in m, grades as fractions (0.05 = 5 %).
//
//   i = ΔH/ΔK,   ω = i2 − i1 (ω < 0 a crest 凸, ω > 0 a sag 凹),
//   L = R·|ω|,   T = L/2,   E = T²/(2R),   the curve from K − T to K + T,
//   design elevation = grade-line elevation ∓ x²/(2R), x from the nearer
//   tangent point (− on a crest, + on a sag); at the grade point H ∓ E.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "routeexport.h"

namespace lismera::profile {

// The most stakes an elevation table holds; a longer one is refused.
inline constexpr std::size_t kMaxProfileStakes = 100000;

// The ranges a row's cells are checked against.
inline constexpr double kMaxChainage = 9999999.999;  // K9999+999.999, m
inline constexpr double kLowestElevation = -1000;    // m
inline constexpr double kHighestElevation = 9000;    // m
inline constexpr double kMaxRadius = 1000000;        // m

// One row of the grade point table as typed: 桩号, 高程, R.
struct GradeRowText {
    std::string K, H, R;
};

struct GradePoint {
    double K = 0;  // chainage, m
    double H = 0;  // elevation, m
    double R = 0;  // radius of the vertical curve, m; 0 = none
};

// Reads the table: rows left wholly empty at its end are skipped; in the others the
// chainage and the elevation must each be one number within its range, R one
// number from 0 to kMaxRadius or empty (no curve). The first and last rows are
// the ends of the profile and take no curve (R empty or 0). InputRejected with
// a message naming the row (counted from 1 as the table shows it) and the cell.
std::vector<GradePoint> readGradeRows(const std::vector<GradeRowText>& rows);

struct VerticalCurve {
    double K = 0, H = 0, R = 0;  // the grade point
    double i1 = 0, i2 = 0;       // the grades before and after it
    double omega = 0;            // i2 − i1
    bool curve = false;          // R > 0 and the grades differ
    double L = 0, T = 0, E = 0;  // all 0 without a curve
    double Ks = 0, Ke = 0;       // the curve's ends (K ∓ T)
    double Hs = 0, He = 0;       // their elevations, on the grade lines
    bool crest() const { return omega < 0; }
};

struct Profile {
    std::vector<GradePoint> points;     // at least two, chainages increasing
    std::vector<double> grades;         // grades[j] from points[j] to points[j + 1]
    std::vector<VerticalCurve> curves;  // one per inner grade point, points[1] … points[n − 2]
    double start() const { return points.front().K; }
    double end() const { return points.back().K; }
};

// The grades and curves of the grade points. InputRejected, naming the row,
// for fewer than two rows, a chainage not above the one before, and a curve
// that reaches past a neighbouring grade point or overlaps the next curve
// (T_i + T_(i+1) > K_(i+1) − K_i; curves that just touch are allowed).
Profile makeProfile(const std::vector<GradePoint>& points);

struct Elevation {
    double K = 0;         // chainage, m
    double tangentH = 0;  // on the grade lines, m
    double y = 0;         // the curve's ordinate x²/(2R), m (≥ 0)
    double H = 0;         // design elevation, m
    double grade = 0;     // of the design line at K (at a grade point without a curve, the grade ahead)
};

// The design elevation at chainage K. InputRejected naming the stake when it
// lies outside the profile.
Elevation elevationAt(const Profile& p, double K);

// The message for a stake outside the profile (the first such stake).
std::string stakeOutsideMessage(const Profile& p, double K);

// The stakes of a profile standing alone: every whole multiple of the
// interval within it, the extra stakes, the grade points and the curve ends,
// each once (to the millimetre), in chainage order. InputRejected for an extra
// stake outside the profile or more than kMaxProfileStakes stakes.
std::vector<double> profileStakes(const Profile& p, double interval, const std::vector<double>& extra);

// The stakes of a profile on a route: the route's stakes, which the profile
// must cover (InputRejected naming the first one outside it, in the route's
// order), and the extra stakes, each once, in chainage order.
std::vector<double> stakesOnRoute(const Profile& p, const std::vector<double>& routeStakes,
                                  const std::vector<double>& extra);

// The extra stakes as typed: numbers separated by blanks, commas or 、, each
// a plain chainage in m; empty for none. InputRejected for anything else.
std::vector<double> readExtraStakes(std::string_view text);

// The report: the 纵坡、竖曲线表, then the 逐桩设计高程 table of the elevations.
std::vector<std::string> curveTableLines(const Profile& p);
std::vector<std::string> elevationTableLines(const std::vector<Elevation>& elevations);

// The elevation table as a CSV file for a spreadsheet: UTF-8 with a byte order
// mark, "桩号,设计高程,切线高程,竖距y,纵坡(%)", lines ending in CR LF.
std::string elevationCsvFile(const std::vector<Elevation>& elevations);

// The workbook's part of the profile on a route: the stakes' design
// elevations (heights, one per stake of the route's table) and the sheet
// 纵断面, one row per grade point with the curve's values and the grade and
// length to the next point.
route::ProfileSheet profileSheet(const Profile& p, std::vector<double> heights);

}  // namespace lismera::profile

#pragma once
// A whole route in survey coordinates: a start point BP, intersection points
// JD1…JDn with a circular curve of radius R and clothoid transitions Ls1 (in)
// and Ls2 (out), and an end point EP. X is north, Y east, azimuths clockwise
// from north (radians here); a deflection α is right when positive.
//
// Per JD, with βj = Lsj/(2R) and the shift pj and offset qj of each transition
// (transitionShift):
//   T1 = (R + p1)·tan(|α|/2) + q1 − (p1 − p2)/sin|α|
//   T2 = (R + p2)·tan(|α|/2) + q2 + (p1 − p2)/sin|α|
//   Ly = R·(|α| − β1 − β2),  L = Ls1 + Ly + Ls2,  J = T1 + T2 − L
// and the chainage runs on from curve to curve:
//   K_JD1 = K_BP + S_0,  K_JD(i+1) = K_JD(i) + S_i − J_i,
//   ZH = K_JD − T1, HY = ZH + Ls1, QZ = HY + Ly/2, YH = HY + Ly, HZ = ZH + L.

#include <optional>
#include <string>
#include <vector>

#include "surveycoordinates.h"

namespace lismera::route {

// One row of the JD table as read: BP and EP use X and Y only.
struct RoutePoint {
    std::string name;
    double X = 0, Y = 0;       // m
    double R = 0;              // m
    double Ls1 = 0, Ls2 = 0;   // m
    int row = 0;               // row of the table, from 1, for messages
};

// The cells of the JD table as typed, row by row (点名, X, Y, R, Ls1, Ls2).
// Rows with every cell blank are passed over. InputRejected, naming the row
// and the column, for a cell that is not one finite number (an empty Ls cell
// is 0, R and Ls cells of BP and EP are not read), for fewer than three rows,
// a radius not above 0 and a negative transition. An empty name becomes BP,
// JDi or EP.
std::vector<RoutePoint> readRoutePoints(const std::vector<std::vector<std::string>>& cells);

// A straight side between two consecutive points.
struct Side {
    double S = 0;         // length, m
    double A = 0;         // azimuth, rad, 0 ≤ A < 2π
    double straight = 0;  // the tangent left of it between the curves, m
};

struct RouteCurve {
    int number = 0;    // i of JDi
    std::string name;  // as typed
    double alpha = 0;  // deflection, rad, −π < α ≤ π, right when positive
    int k = 1;         // +1 right, −1 left
    double R = 0, Ls1 = 0, Ls2 = 0;
    double beta1 = 0, beta2 = 0, p1 = 0, p2 = 0, q1 = 0, q2 = 0;
    double T1 = 0, T2 = 0, Ly = 0, L = 0, E = 0, J = 0;
    double KJD = 0, ZH = 0, HY = 0, QZ = 0, YH = 0, HZ = 0;  // chainages, m
    double Ain = 0, Aout = 0;  // azimuths of the back and forward tangents, rad
    SurveyPoint pZH, pHZ;      // the ends of the curve
    // The two halves as the coordinate frame lays a curve off: the first from
    // ZH with the elements of Ls1, the second from HZ with those of Ls2.
    SurveyedCurve first, second;
    bool circle() const { return Ls1 == 0 && Ls2 == 0; }
    bool equalTransitions() const { return Ls1 == Ls2; }
};

struct Route {
    std::vector<RoutePoint> points;  // BP, JD1…JDn, EP
    std::vector<Side> sides;         // points[i] → points[i+1]
    std::vector<RouteCurve> curves;  // one per JD
    double KBP = 0, KEP = 0;         // chainages of the ends, m
};

// The route of the points, BP at chainage KBP. InputRejected, naming the row,
// for two equal consecutive points, a JD where the line does not turn (α
// within half a second of 0) or turns back (within half a second of 180°),
// overlapping transitions (Ly < 0), a side too short for the tangents on it
// (a negative straight). RunFailure for values beyond the range of a double.
Route computeRoute(const std::vector<RoutePoint>& points, double KBP);

// The point on the centre line at chainage K (BP ≤ K ≤ EP; beyond the ends
// along the end sides), with the tangent azimuth there. A curve's first half
// up to QZ is laid off from ZH with Ls1, the second back from HZ with Ls2, by
// the transition series and the arc formulas of the coordinate frame.
SurveyPoint routePointAt(const Route& r, double K);

// The stakes of the route: every whole multiple of the interval, every main
// point (ZH1, HY1, QZ1, YH1, HZ1; ZY2, QZ2, YZ2 on a plain circle), BP, EP and
// the extra chainages, in chainage order, each once: chainages within 1e-6 m
// are one stake, named by the main points there (joined by "/"). The side
// stake at offset d (right positive) when d is not 0. InputRejected for an
// extra stake outside BP…EP and for a table of more than kMaxStakes stakes.
CoordinateTable routeStakes(const Route& r, double interval, const std::vector<double>& extra, double d);

// The extra stakes as typed: chainages in metres separated by blanks or
// commas. InputRejected when a piece is not a number.
std::vector<double> readExtraStakes(const std::string& text);

// The foot of the perpendicular from p on the centre line between BP and EP,
// the nearest one where there are several; nothing when there is none.
std::optional<Foot> routeFoot(const Route& r, const MeasuredPoint& p);

}  // namespace lismera::route

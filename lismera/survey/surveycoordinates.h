#pragma once
// The curve in survey coordinates, for setting out with a total station:
// X north, Y east, azimuths clockwise from north (radians here). The curve is
// placed by the coordinates of its intersection point JD and the azimuth A1
// of the back tangent (JD(i−1) → JD); k = +1 for a right turn, −1 for a left
// one. With the tangent length T and the deflection αr of the curve elements:
//
//   A2 = A1 + k·αr,   ZH = JD − T·(cos A1, sin A1),   HZ = JD + T·(cos A2, sin A2)
//
// A stake up to QZ is laid off from ZH in the tangent frame there (x along
// A1, y to the inside of the curve); one beyond QZ from HZ, the same way back.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transitioncurve.h"

namespace lismera {

// The largest side-stake offset |d| from the centre line, m, and the message
// refusing a larger one.
inline constexpr double kMostSideStakeOffset = 500;
inline constexpr const char* kSideStakeOffsetRange = "边桩偏距d应满足|d|≤500米（右侧为正，空着或为0不设边桩）！";

// The coordinate frame's inputs, read and checked.
struct SurveyInputs {
    double XJD = 0;  // X (north) of the intersection point, m
    double YJD = 0;  // Y (east) of the intersection point, m
    double A1 = 0;   // azimuth of the back tangent, packed as degrees.minutesseconds
    int k = 1;       // +1 right turn, −1 left turn
    double d = 0;    // side-stake offset, m, positive to the right of the direction of travel; 0 = none
};

// Reads the coordinate fields as typed: X and Y of JD and the azimuth each one
// number, 0 ≤ A1 < 360 with minutes and seconds below 60, the offset one
// number or empty (no side stakes). InputRejected with the message for the
// first field that is wrong.
SurveyInputs readSurveyInputs(std::string_view XJD, std::string_view YJD, std::string_view A1, bool rightTurn,
                              std::string_view d);

// A point measured in the field, for the reverse calculation.
struct MeasuredPoint {
    double X = 0, Y = 0;  // m
};
MeasuredPoint readMeasuredPoint(std::string_view X, std::string_view Y);

// The azimuth of a packed angle in radians (full precision π: a survey
// direction, not one of the curve elements).
double azimuthRadians(double packed);

struct SurveyPoint {
    double X = 0, Y = 0;  // m
    double azimuth = 0;   // of the tangent in the direction of travel, rad (not reduced to one turn)
};

struct SurveyedCurve {
    CurveInputs curve;
    CurveElements e;
    SurveyInputs in;
    double A1 = 0, A2 = 0;  // azimuths of the back and forward tangents, rad
    SurveyPoint ZH, HZ;     // the ends of the curve, on the tangents
};

// Places the curve of the elements e (computed from curve) in survey
// coordinates. Makes the checks of checkCurveFits, then refuses (InputRejected)
// a deflection angle whose minutes or seconds reach 60, and a curve that has no
// setting out: a radius not above zero, a negative transition length, a
// deflection not between 0° and 180°.
SurveyedCurve placeCurve(const CurveInputs& curve, const CurveElements& e, const SurveyInputs& in);

// Offsets in the tangent frame at an end of the curve, at arc length l from
// that end (0 ≤ l ≤ L/2): on the transition while l ≤ LS, on the arc beyond.
struct TangentOffsets {
    double x = 0;    // along the tangent, m
    double y = 0;    // square to it, to the inside of the curve, m
    double tau = 0;  // turn of the curve's tangent from the end tangent, rad
};
TangentOffsets tangentOffsets(const CurveElements& e, double l);

// The first half laid off from ZH at l = K − ZH, the second from HZ at l′ = HZ − K.
SurveyPoint fromZH(const SurveyedCurve& c, double l);
SurveyPoint fromHZ(const SurveyedCurve& c, double l);

// The point at chainage K: on the back tangent before ZH, on the forward
// tangent beyond HZ, on the curve between them.
SurveyPoint pointAt(const SurveyedCurve& c, double K);

// The point at offset d square to the tangent of p, positive to the right.
SurveyPoint sideStake(const SurveyPoint& p, double d);

struct CoordinateStake {
    double K = 0;                     // chainage, m
    std::string name;                 // main point (ZH, HY, QZ, YH, HZ; ZY, QZ, YZ on a plain circle) or empty
    SurveyPoint centre;               // on the centre line
    std::optional<SurveyPoint> side;  // the side stake, when the offset is not 0
};

struct CoordinateTable {
    std::vector<CoordinateStake> stakes;  // in chainage order
    double d = 0;                         // side-stake offset, m
};

// Every whole ten metres strictly between ZH and HZ and the main points, in
// chainage order; a whole ten that falls on a main point to the millimetre is
// listed once, as the main point. InputRejected beyond kMaxStakes stakes.
CoordinateTable coordinateTable(const SurveyedCurve& c);

// Foot of the perpendicular from a measured point on the centre line.
struct Foot {
    double K = 0;       // chainage, m
    double offset = 0;  // m, positive to the right of the direction of travel
};

// How far ahead of the centre-line point c (along its tangent) and how far
// to the right of it the point p lies, m.
double ahead(const SurveyPoint& c, const MeasuredPoint& p);
double toTheRight(const SurveyPoint& c, const MeasuredPoint& p);

// Of the feet at these chainages on the line that pointAt describes, the one
// nearest to p, with p's offset from it; nothing when there are none.
std::optional<Foot> nearestFoot(const std::vector<double>& feet, const std::function<SurveyPoint(double)>& pointAt,
                                const MeasuredPoint& p);

// The foot from (X, Y) on the curve, on the back tangent up to T before ZH or
// on the forward tangent up to T after HZ; the nearest one where there are
// several. Nothing when the point has no foot in that range.
std::optional<Foot> footOf(const SurveyedCurve& c, const MeasuredPoint& p);

}  // namespace lismera

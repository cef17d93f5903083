#pragma once
// Transverse distribution coefficients at the support by the lever rule: the
// deck is taken as simple spans between neighbouring beams with cantilevers
// outside the edge beams, so the influence line of a beam's reaction is 1 at
// that beam, 0 at every other beam and straight in between. Lengths in m.

#include <string>
#include <vector>

#include "reportsink.h"
#include "runfailure.h"

namespace distribution {

struct LeverRuleInput {
    double RR;     // width of one sidewalk (0: no sidewalk)
    double BB;     // carriageway width between the kerbs
    double AA;     // spacing of the main beams
    double N;      // number of main beams, a whole number 2 .. kLeverMaxBeams
    double C0;     // number of traffic lanes, a whole number 1 .. kLeverMaxLanes
    bool crowd;    // chkrq: compute m0r
    bool vehicle;  // chkqc: compute m0q
};

// The ranges of the inputs, edges included: a sidewalk 0 .. 5 m, a
// carriageway 2.8 .. 40 m (one vehicle's wheels and their kerb clearances up
// to a six-lane deck with shoulders), beams 0 .. 10 m apart (0 excluded).
inline constexpr long kLeverMaxBeams = 50;
inline constexpr long kLeverMaxLanes = 4;
inline constexpr double kLeverMaxSidewalk = 5;
inline constexpr double kLeverMaxCarriageway = 40;
inline constexpr double kLeverMaxSpacing = 10;

// Vehicles across the deck: 1.8 m between the wheels of one vehicle, 1.3 m
// between the wheels of neighbouring vehicles, every wheel at least 0.5 m from
// a kerb.
inline constexpr double kWheelTrack = 1.8;
inline constexpr double kVehicleGap = 1.3;
inline constexpr double kKerbClearance = 0.5;

// The beams' offsets from the deck centre line, beam 1 (left, negative) first.
std::vector<double> beamOffsets(long N, double AA);

// The ordinate at offset x of the influence line of beam k (1-based) over beams
// at the offsets y (ascending, at least two): straight between neighbouring
// beams, and over each cantilever the line of the span next to it.
double leverOrdinate(const std::vector<double>& y, long k, double x);

// Where the vehicles stand when a beam's m0q is largest.
struct VehiclePlacement {
    int vehicles = 0;            // j vehicles side by side; 0 when m0q is not computed
    double factor = 0;           // the reduction for j vehicles side by side
    std::vector<double> wheels;  // the 2j wheel offsets from the centre line, left to right
    std::vector<double> under;   // the beam's influence ordinate under each wheel, counted with its sign
};

// A sidewalk the crowd was kept off because the beam's influence ordinate at
// its centre is negative (an inner beam's line continued over the cantilever).
struct UnloadedSidewalk {
    double x;         // the sidewalk centre's offset, −(BB + RR)/2 or (BB + RR)/2
    double ordinate;  // the beam's ordinate there, below zero
};

struct LeverBeam {
    long beam;                       // 1 .. N from the left
    double y;                        // offset from the centre line, negative for beam 1
    double m0r;                      // crowd; 0 when not computed
    double m0q;                      // vehicle; 0 when not computed
    VehiclePlacement governing;      // the placement giving m0q
    std::vector<UnloadedSidewalk> unloaded;  // sidewalks left without crowd, left first
    std::vector<double> crowdAt;     // the centres of the loaded sidewalks, left first
    std::vector<double> ordinates;   // this beam's influence ordinate at beam 1 .. N
    double leftEdge, rightEdge;      // its ordinates at the deck edges ±(BB/2 + RR)
};

struct LeverRuleResult {
    std::vector<LeverBeam> beams;  // beams 1 .. N
    double m0rMax = 0;             // the largest m0r (Text1)
    double m0qMax = 0;             // the largest m0q (Text2)
};

// Input checks first (no load chosen: common::FieldRejected titled "请选择"
// naming chkrq; RR, BB,
// AA, N or C0 outside its range, a beam centre off the deck, a cantilever
// longer than 2·AA, a value that is not a finite number: common::FieldRejected
// titled "输入出错" naming the field),
// then the coefficients of every beam, refused alike when one of them is
// negative, then the report. Nothing is written when a check fails.
LeverRuleResult leverRule(const LeverRuleInput& in, common::ReportSink& sink);

// One row of the coefficient list in the window: beam, y, m0r and m0q, each
// number with its leading zero and a blank in place of a plus sign.
std::string leverListRow(const LeverBeam& beam);

}  // namespace distribution

#pragma once
// The check of a gravity retaining wall for sliding, overturning and base
// pressure under the earth pressure of the fill with the vehicle load (one
// case) and with the trailer or crawler load (the other case). Lengths in m,
// forces per metre run of wall in kN/m, pressures in kPa.

#include <optional>
#include <string>

#include "earthpressure.h"

namespace dravok {

// Weight of the masonry and its moment about the toe.
struct WallWeight {
    double W, Mw;
};
WallWeight wallWeight(const WallInputs& in, const WallSection& s);

// Sliding factor Kc along the (sloping) base.
double slidingFactor(const WallInputs& in, const WallSection& s, double W, double E, double delta);

// Overturning factor Ko about the toe.
double overturningFactor(const WallSection& s, double Mw, double EX, double EY, const EarthPressure& p);

// Edge pressures under the base. σmax has no value when the resultant falls
// outside the base (|e| ≥ B2/2): the wall tips over its edge.
struct BasePressure {
    double sigmaMin = 0;
    std::optional<double> sigmaMax;
};
BasePressure basePressure(const WallSection& s, const WallWeight& w, double EX, double EY, const EarthPressure& p);

// "OK" when Kc ≥ 1.3, Ko ≥ 1.5 and σmax ≤ σo, otherwise "NO". A σmax
// without value (resultant outside the base) is "NO".
std::string verdict(double Kc, double Ko, const std::optional<double>& sigmaMax, double sigma0);

// Results of one load case; each is empty until the run has computed it.
struct CaseResults {
    std::optional<double> E, EX, EY, Kc, Ko;
    std::optional<BasePressure> base;
};

// Everything one run read and computed, kept for the report. Every value is
// empty until the run reaches it, so a run that fails keeps only what it
// computed itself.
struct WallRun {
    std::optional<WallInputs> inputs;      // as read
    std::optional<double> phi, delta;      // radians
    std::optional<double> D1;              // as typed, then as replaced by the run
    CaseResults vehicle, trailer;
    std::optional<double> Kc, Ko;          // governing: the smaller of the two cases
    std::optional<std::string> verdict;
};

// Runs the whole check into run, which starts empty. A run-time failure
// (division by zero, square root of a negative number, overflow) throws
// common::RunFailure and leaves in run what was computed before it.
void checkWall(const WallInputs& in, WallRun& run);

}  // namespace dravok

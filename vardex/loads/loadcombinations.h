#pragma once
// Load combinations I, II and III of the highway bridge rules for one section:
// effects (moments or shears, in any one unit) combined with their partial
// factors, raised by the share of the live load, and the governing design value.

#include "reportsink.h"

namespace loads {

struct CombinationInput {
    double SG;   // dead load
    double SQ;   // vehicle load
    double SGC;  // trailer load
    double SR;   // crowd load
    double ST;   // temperature
    double SC;   // concrete (shrinkage and creep)
    double SF;   // foundation displacement
    double SO;   // further effect
};

// The effects the combinations take: the crowd goes with the vehicles and
// all further effects are added up.
struct CombinedEffects {
    double SG;   // dead load
    double SQ;   // vehicle and crowd, SQ + SR
    double SGC;  // trailer
    double ST;   // other effects, ST + SC + SF + SO
};
CombinedEffects combinedEffects(const CombinationInput& in);

// C1 (dead + vehicle and crowd), C2 (C1's loads + other effects) and C3
// (dead + trailer), each cut down to three decimals, and the governing value
// CD: the largest magnitude, the earlier of C1, C3, C2 on a tie.
struct Combinations {
    double C1;
    double C2;
    double C3;
    double CD;
};
// A share whose denominator is 0 (SG + SQ, SQ + SG + ST or SG + SGC with a
// live effect that is not 0) fails the run.
Combinations combinations(const CombinedEffects& e);

// The report in its three parts: the effects as entered, the combined
// effects, the combinations and the governing value.
void writeInputReport(common::ReportSink& sink, const CombinationInput& in);
void writeEffectReport(common::ReportSink& sink, const CombinedEffects& e);
void writeCombinationReport(common::ReportSink& sink, const Combinations& c);

}  // namespace loads

#pragma once
// Combinations of action effects to the current highway bridge load code
// (JTG D60-2015) for one section: the basic combination of the ultimate
// limit state and the frequent and quasi-permanent combinations of the
// serviceability limit state. Effects in any one unit (kN·m or kN).

#include "reportsink.h"

namespace loads {

struct ActionInput {
    double SG;      // permanent effect
    double SQ;      // vehicle effect without impact
    double mu;      // impact coefficient μ (not 1 + μ)
    double SR;      // crowd effect
    double ST;      // temperature-gradient effect
    double gamma0;  // structural importance factor γ0: 1.1, 1.0, 0.9
};

// Refuses the run (refuseInput) for μ below 0 or γ0 not above 0.
void checkActionInput(const ActionInput& in);

// The combinations and the factors they used. The variable actions act in
// the direction of SQ, or of SR + ST when SQ is 0, or of SG when both are 0.
// A permanent effect against that direction is favourable and takes γG = 1.0,
// otherwise 1.2. SR or ST against it is favourable and left out of all three.
//   Sud = γ0·(γG·SG + 1.4·(1 + μ)·SQ + 0.75·1.4·(SR + ST))
//   Sfd = SG + 0.7·SQ + 0.4·SR + 0.8·ST
//   Sqd = SG + 0.4·SQ + 0.4·SR + 0.8·ST
// Each result is taken to four decimals, Int(x·10000 + 0.5)/10000.
struct ActionCombinations {
    double gammaG;
    bool crowdCounted;
    bool temperatureCounted;
    double Sud;
    double Sfd;
    double Sqd;
};
// Checks the input first; an overflowing result fails the run (RunFailure).
ActionCombinations actionCombinations(const ActionInput& in);

// The report: inputs, the factors used and the three results.
void writeCombinationReport(common::ReportSink& sink, const ActionInput& in, const ActionCombinations& c);

}  // namespace loads

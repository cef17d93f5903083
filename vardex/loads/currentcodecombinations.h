#pragma once
// Combinations of action effects to the highway bridge load code (JTG
// D60-2015 or JTG D60-2004) for one section: the basic combination of the
// ultimate limit state and the two combinations of the serviceability limit
// state (2015 frequent and quasi-permanent, 2004 short-term and long-term).
// Effects in any one unit (kN·m or kN).

#include <string_view>

#include "inputcheck.h"
#include "loadcodeeditions.h"
#include "reportsink.h"

namespace loads {

struct ActionInput {
    double SG;      // permanent effect
    double SQ;      // vehicle effect without impact
    double mu;      // impact coefficient μ (not 1 + μ)
    double SR;      // crowd effect
    double ST;      // temperature-gradient effect
    double gamma0;  // structural importance factor γ0: 1.1, 1.0, 0.9
    Edition edition = Edition::D60_2015;
};

// The inputs of the window in their order, with their allowed ranges: the
// effects |S| ≤ 1000000, μ 0 ≤ μ ≤ 0.45.
enum class ActionField { SG, SQ, mu, SR, ST };
InputRange actionRange(ActionField field);
// The number a field's text holds, checked against its range; FieldRejected
// names the field otherwise.
double actionInput(ActionField field, std::string_view text);

// Refuses the run (FieldRejected) for the first input outside its range, and
// (refuseInput) for γ0 not above 0.
void checkActionInput(const ActionInput& in);

// The combinations and the factors they used. The variable actions act in
// the direction of SQ, or of SR + ST when SQ is 0, or of SG when both are 0.
// A permanent effect against that direction is favourable and takes γG = 1.0,
// otherwise 1.2. SR or ST against it is favourable and left out of all three.
//   Sud = γ0·(γG·SG + 1.4·(1 + μ)·SQ + ψc·1.4·(SR + ST))
//   Sfd = SG + ψ1·SQ + ψ1r·SR + ψ1t·ST   (2004 Ssd)
//   Sqd = SG + ψ2·SQ + ψ2r·SR + ψ2t·ST   (2004 Sld)
// ψc is 0.75 to 2015; to 2004 0.80 with one accompanying action (SR or ST
// not 0 and counted) and 0.70 with two. The serviceability factors are the
// edition's (loadcodeeditions.h). Each result is taken to four decimals,
// Int(x·10000 + 0.5)/10000.
struct ActionCombinations {
    double gammaG;
    bool crowdCounted;
    bool temperatureCounted;
    int accompanying;  // SR and ST that are counted and not 0
    double psiC;       // the ψc used; 0 when no action accompanies the vehicle
    double Sud;
    double Sfd;
    double Sqd;
};
// Checks the input first; an overflowing result fails the run (RunFailure).
ActionCombinations actionCombinations(const ActionInput& in);

// The report: the effect combined with its unit ("支点剪力 V0（KN）"), the
// inputs, the factors used and the three results.
void writeCombinationReport(common::ReportSink& sink, const ActionInput& in, const ActionCombinations& c,
                            std::string_view effect = "跨中弯矩 M(L/2)（KN.m）");

}  // namespace loads

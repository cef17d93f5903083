#pragma once
// The run of the current-code flexure window frmxgzm: the normal-section
// design or check of JTG 3362-2018 and, beside it, the same section and
// moment through the 1985 flexural calculation of frmswgj (Mj = γ0Md), with
// the ratio of the two; and the report of both.

#include <optional>
#include <string>

#include "flexuralmember.h"
#include "jtg3362/flexure.h"
#include "reportsink.h"

namespace rcwindows {

struct FlexureComparisonForm {
    rcdesign::jtg3362::FlexureForm current;
    std::string shape;          // the caption of the chosen shape, for the report
    std::string concrete1985;   // 1985 concrete grade (15号 … 60号)
    std::string steel1985;      // 1985 steel grade, tension and compression (Ⅰ级 … 5号)
};

// The 1985 result: the zone depth and the steel area (design) or the
// resisting moment (check), or why there is none.
struct Flexure1985 {
    std::optional<std::string> stopped;  // the 1985 calculation's own reason when it gives no result
    double x = 0;        // mm
    double Ag = 0;       // mm² (design), as the 1985 calculation rounds it (0.01 cm²)
    double AgPrime = 0;  // mm² (design)
    double MP = 0;       // kN·m (check), to 0.01
};

struct FlexureComparison {
    rcdesign::jtg3362::FlexureCase input;
    std::optional<rcdesign::jtg3362::FlexureDesign> design;
    std::optional<rcdesign::jtg3362::FlexureCheck> check;
    Flexure1985 old;
    std::optional<double> ratio;  // As/Ag (design) or Mu/MP (check); none without a 1985 result
};

// Both calculations; refuses inputs outside their ranges
// (rcdesign::jtg3362::FieldRefused) before anything else. Run-time errors
// throw common::RunFailure.
FlexureComparison compareFlexure(const FlexureComparisonForm& form);

// The report, line by line, naming the clause of each step.
void writeFlexureReport(common::ReportSink& sink, const FlexureComparisonForm& form, const FlexureComparison& r);

}  // namespace rcwindows

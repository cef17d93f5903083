#pragma once
// The run of the current-code shear window frmxgxj: the inclined-section
// design of JTG 3362-2018 and, beside it, the same member and shears through
// the 1985 shear calculation of frmjljs (Q = γ0V); and the report of both.

#include <optional>
#include <string>

#include "jtg3362/shear.h"
#include "reportsink.h"
#include "shearreinforcement.h"

namespace rcwindows {

struct ShearComparisonForm {
    rcdesign::jtg3362::ShearForm current;
    std::string legs, diameter;  // the stirrup lists' texts, as the 1985 window takes them
    std::string concrete1985, bentSteel1985, stirrupSteel1985;
};

struct ShearComparison {
    rcdesign::jtg3362::ShearCase input;
    rcdesign::jtg3362::ShearDesign design;
    ShearDesignResult old;  // the 1985 design; its rows in oldRows
    BentUpRows oldRows;
    bool oldFailed = false;  // the 1985 calculation failed at run time: no 1985 figure
};

// Both designs. Refuses inputs outside their ranges
// (rcdesign::jtg3362::FieldRefused) and a section too small for the support
// shear (common::InputRejected) before anything else. Run-time errors throw
// common::RunFailure.
ShearComparison compareShear(const ShearComparisonForm& form);

// One line of the row list: the row, its area and the bars of each diameter.
std::string bentRowText(long row, const rcdesign::jtg3362::BentRow& r);

// The report, line by line, naming the clause of each step.
void writeShearReport(common::ReportSink& sink, const ShearComparisonForm& form, const ShearComparison& r);

}  // namespace rcwindows

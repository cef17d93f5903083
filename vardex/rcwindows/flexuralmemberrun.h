#pragma once
// The run of the flexural member window frmswgj: the input check, the flexural
// design or check and the calculation report, from the window's texts as typed.

#include <array>
#include <functional>
#include <string>

#include "flexuralmember.h"
#include "reportsink.h"

namespace rcwindows {

// What the run reads from the window.
struct FlexuralForm {
    std::string Combo1, Combo2, Combo3;  // concrete, tension steel and compression steel grades
    // Text1 .. Text13: B1, H1, B2, H2, B, H (m), d (mm), a (m), d' (mm), a' (m), M (kN·m),
    // n, n' (bars).
    std::array<std::string, 13> Text;
    std::string Label8;  // "截面宽度(m)B＝" or "腹板宽度(m)B＝"
    rcdesign::SectionKind kind = rcdesign::SectionKind::Rectangle;
    bool design = true;  // "配筋计算"; otherwise "强度复核"
};

// Appends an empty line, reads the numbers, checks them (B, H, a and M must
// not be 0, nor the section impossible: common::InputRejected with
// rcdesign::kSectionInputs titled "输入出错"), stops on the size limit
// (common::InputRejected), then appends the design data and the results of the
// chosen mode line by line. overReinforced is called when the check finds the
// compression zone deeper than ξjg·h0, before its results are written. A
// run-time failure throws common::RunFailure; the lines appended before it stay.
void runFlexuralMember(const FlexuralForm& form, common::ReportSink& report,
                       const std::function<void()>& overReinforced);

// One line of results under the area header: the area, then the twelve bar
// counts, each padded to stand under its size label.
std::string areaRow(double area, const rcdesign::BarCounts& counts);

}  // namespace rcwindows

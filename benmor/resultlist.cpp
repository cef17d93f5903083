/*
 * Builds the list items of one flexural design or check: listResults refuses impossible input,
 * prepares the section, then appends items from headerItem, areaHeader and barRow one by one, so a
 * later failure keeps the earlier items.
 */
#include "resultlist.h"

#include "materialgrades.h"
#include "numbertext.h"
#include "runfailure.h"

namespace benmor {

using common::numberText;

std::string headerItem(const rcdesign::FlexuralSection& s)
{
    // In the tests numberText gives a positive value a leading blank, as in "H= 60(CM)".
    return "H=" + numberText(s.H) + "(CM)   " + "B=" + numberText(s.B) + "(CM)   " + "BI=" + numberText(s.BI) +
           "(CM)   " + "HI=" + numberText(s.HI) + "(CM)   " + "MJ=" + numberText(s.MJ) + "(KN-M)   ";
}

std::string areaHeader()
{
    std::string item = "AG(CM*CM)";
    // One column per rcdesign::kBars entry, with its diameter truncated to an integer.
    for (const rcdesign::Bar& bar : rcdesign::kBars)
        item += "   D=" + std::to_string(static_cast<int>(bar.D));
    return item;
}

std::string barRow(double area, const rcdesign::BarCounts& counts, std::size_t gap)
{
    std::string item = numberText(area) + std::string(gap, ' ');
    // The first count follows the gap alone; each later count gets five blanks before it.
    for (std::size_t k = 0; k < counts.size(); ++k)
        item += (k == 0 ? "" : "     ") + numberText(counts[k]);
    return item;
}

void listResults(const rcdesign::FlexuralInput& input, Mode mode, common::ReportSink& list,
                 const std::function<void()>& overReinforced)
{
    if (rcdesign::impossibleSection(input, mode == Mode::Check))
        throw common::InputRejected(rcdesign::kSectionInputs, rcdesign::kSectionInputsTitle);
    // Added only after the refusal check, so a refused input lists nothing.
    list.appendLine("");
    const rcdesign::FlexuralSection section = rcdesign::prepare(input);
    rcdesign::checkSectionSize(section);
    if (mode == Mode::Design) {
        list.appendLine(headerItem(section));
        list.appendLine("");
        list.appendLine(areaHeader());
        const rcdesign::FlexuralDesign design = rcdesign::design(section);
        list.appendLine(barRow(design.AGL, design.tensionBars, 7));
        list.appendLine("");
        list.appendLine(areaHeader());
        list.appendLine(barRow(design.AGZ, design.compressionBars, 10));
    } else {
        // overReinforced may fire inside check, before any of this run's result items.
        const rcdesign::FlexuralCheck check = rcdesign::check(section, overReinforced);
        list.appendLine("MP=" + numberText(check.MP) + "(KN-M)" + "    " + "U=" + numberText(check.U));
        list.appendLine(check.passed ? "通过验算！" : "未通过验算！");
        list.appendLine("");
    }
}

}  // namespace benmor

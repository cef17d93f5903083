/*
 * Formats the figures and shared report openings of the current-code windows. A figure is rounded
 * to the given decimals, checked, and turned into number text; bar counts are joined into one
 * line, one entry per diameter.
 */
#include "currentcodefigures.h"

#include "numbertext.h"
#include "rounding.h"
#include "runfailure.h"

namespace rcwindows {

void reportTitle(common::ReportSink& sink, std::string_view title)
{
    heading(sink, title);
    sink.appendLine(kIndent + "－－－－－－－－设计数据－－－－－－－－");
    sink.appendLine("");
}

std::string figure(double x, int decimals) { return common::numberText(common::checked(common::roundTo(x, decimals))); }

std::string barCountsText(const rcdesign::jtg3362::BarCounts& counts)
{
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Entry i pairs counts[i] with kBarDiameters[i], so the counts follow the diameter table's
        // order.
        const std::string d = common::numberText(rcdesign::jtg3362::kBarDiameters[i]);
        const std::string n = common::numberText(counts[i]);
        // number text puts a blank before a positive number: "Φ12×15".
        text += (i ? "  Φ" : "Φ") + d.substr(1) + "×" + n.substr(1);
    }
    return text;
}

}  // namespace rcwindows

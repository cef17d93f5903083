/*
 * Runs the flexural member window. It reads the thirteen texts into an rcdesign input and refuses
 * zero or impossible sections and oversize sections. Only then does it write the design data,
 * followed by either the bar design or the strength check. Report rows are fixed-width, so each
 * bar count stands under its diameter label in the area header. Because every check comes before
 * the first design data line, a refused run leaves only the leading empty line in the report.
 */
#include "flexuralmemberrun.h"

#include <iterator>
#include <utility>

#include "fieldnumber.h"
#include "materialgrades.h"
#include "numbertext.h"
#include "runfailure.h"

namespace rcwindows {

namespace {

const std::string kIndent(7, ' ');

// text followed by its fill: blanks up to width for a text of at most longest
// characters, none for a longer one.
std::string filled(const std::string& text, std::size_t longest, std::size_t width)
{
    // For example, a 5-character text with longest 6 and width 12 gets 7 blanks. A text longer
    // than longest gets no fill, so the columns after it shift right.
    return text.size() <= longest ? text + std::string(width - text.size(), ' ') : text;
}

// "       AGL(CM*CM)  D=12   D=14 ... D=34"
std::string areaHeader(const char* area)
{
    static const char* const sizes[] = {"D=12", "D=14", "D=16", "D=18", "D=20", "D=22",
                                        "D=24", "D=25", "D=28", "D=30", "D=32", "D=34"};
    // Each label after the first takes seven characters (three blanks and four), matching the
    // seven-character fill that areaRow gives each count.
    std::string line = kIndent + area + "  " + sizes[0];
    for (std::size_t k = 1; k < std::size(sizes); ++k)
        line += std::string("   ") + sizes[k];
    return line;
}

void writeDesignData(const FlexuralForm& f, common::ReportSink& report)
{
    report.appendLine(kIndent + "～～～～～～受弯构件配筋设计～～～～～～");
    report.appendLine("");
    report.appendLine(std::string(17, ' ') + "《设计资料》");
    // Label8 is taken from the form because the width caption changes with the shape. Every other
    // value is printed as typed, not as the parsed number.
    const std::pair<const char*, const std::string&> lines[] = {
        {"混凝土标号＝", f.Combo1},
        {"受拉钢筋等级＝", f.Combo2},
        {"受压钢筋等级＝", f.Combo3},
        {"上翼缘宽度(m)B1＝", f.Text[0]},
        {"上翼缘高度(m)H1＝", f.Text[1]},
        {"下翼缘宽度(m)B2＝", f.Text[2]},
        {"下翼缘高度(m)H2＝", f.Text[3]},
        {f.Label8.c_str(), f.Text[4]},
        {"截面高度(m)H＝", f.Text[5]},
        {"受拉钢筋直径(mm)＝", f.Text[6]},
        {"受拉钢筋根数(根)＝", f.Text[11]},
        {"受拉钢筋保护层(m)＝", f.Text[7]},
        {"受压钢筋直径(mm)＝", f.Text[8]},
        {"受压钢筋根数(根)＝", f.Text[12]},
        {"受压钢筋保护层(m)＝", f.Text[9]},
        {"计算弯距(KN.m)＝", f.Text[10]},
    };
    for (const auto& [label, text] : lines)
        report.appendLine(kIndent + label + text);
}

void writeDesign(const rcdesign::FlexuralSection& s, common::ReportSink& report)
{
    using common::numberText;
    report.appendLine("");
    // The section figures are printed in cm, as the labels state, while the form's lengths were
    // typed in m.
    report.appendLine(kIndent + "H=" + numberText(s.H) + "(CM)   " + "B=" + numberText(s.B) + "(CM)   " + "BI=" +
                      numberText(s.BI) + "(CM)   " + "HI=" + numberText(s.HI) + "(CM)   " + "MJ=" +
                      numberText(s.MJ) + "(KN-M)   ");
    report.appendLine("");
    report.appendLine(std::string(17, ' ') + "《计算结果》");
    report.appendLine(areaHeader("AGL(CM*CM)"));
    const rcdesign::FlexuralDesign d = rcdesign::design(s);
    report.appendLine(areaRow(d.AGL, d.tensionBars));
    report.appendLine("");
    report.appendLine(areaHeader("AGZ(CM*CM)"));
    report.appendLine(areaRow(d.AGZ, d.compressionBars));
}

void writeCheck(const rcdesign::FlexuralSection& s, common::ReportSink& report,
                const std::function<void()>& overReinforced)
{
    // check receives overReinforced and calls it before any result line below is appended.
    const rcdesign::FlexuralCheck c = rcdesign::check(s, overReinforced);
    report.appendLine("");
    report.appendLine(std::string(17, ' ') + "《计算结果》");
    report.appendLine(kIndent + "MP=" + common::numberText(c.MP) + "(KN-M)" + "    " + "U=" +
                      common::numberText(c.U));
    report.appendLine(kIndent + (c.passed ? "通过验算！" : "未通过验算！"));
    report.appendLine("");
}

}  // namespace

std::string areaRow(double area, const rcdesign::BarCounts& counts)
{
    // Texts are ASCII, so bytes are characters here.
    std::string line = kIndent + filled(common::numberText(area), 6, 12);
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const std::string count = common::numberText(counts[k]);
        // Every count but the last is filled to 7 characters; the last is appended bare, so the
        // row ends without trailing blanks.
        line += k + 1 < counts.size() ? filled(count, 3, 7) : count;
    }
    return line;
}

void runFlexuralMember(const FlexuralForm& form, common::ReportSink& report,
                       const std::function<void()>& overReinforced)
{
    report.appendLine("");
    // Text is zero-based, so number(k) reads field Textk from Text[k - 1]; for example, number(1)
    // reads Text1.
    const auto number = [&form](int k) { return common::fieldNumber(form.Text[static_cast<std::size_t>(k - 1)]); };
    rcdesign::FlexuralInput in{form.Combo1, form.Combo2, form.Combo3};
    in.kind = form.kind;
    in.B1 = number(1);
    in.H1 = number(2);
    in.B2 = number(3);
    in.H2 = number(4);
    in.B = number(5);
    in.H = number(6);
    in.d = number(7);
    in.a = number(8);
    in.dPrime = number(9);
    in.aPrime = number(10);
    in.M = number(11);
    in.n = number(12);
    in.nPrime = number(13);
    // The section is prepared before the checks because checkSectionSize needs it.
    // impossibleSection receives true in check mode.
    const rcdesign::FlexuralSection section = rcdesign::prepare(in);
    // Only B, H, a and M are refused at 0; the diameters, a′ and both bar counts may be 0.
    if (in.B == 0 || in.H == 0 || in.a == 0 || in.M == 0 || rcdesign::impossibleSection(in, !form.design))
        throw common::InputRejected(rcdesign::kSectionInputs, rcdesign::kSectionInputsTitle);
    rcdesign::checkSectionSize(section);

    // The design data is written only after every check has passed, so a refusal leaves no design
    // data in the report.
    writeDesignData(form, report);
    if (form.design)
        writeDesign(section, report);
    else
        writeCheck(section, report, overReinforced);
}

}  // namespace rcwindows

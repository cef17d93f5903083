/*
 * Writes a WallRun to a ReportSink as lines: a title, five lines of inputs, then two lines for
 * each load case, vehicle first and trailer second. Each value passes through a helper that turns
 * an empty optional into empty text, so a run that stopped early leaves blanks where it stopped.
 * writeReport and writePrintedReport share writeBody and differ only in title and indent.
 */
#include "wallreport.h"

#include <string>

#include "numbertext.h"
#include "rounding.h"

namespace dravok {

namespace {

// An input value: its number text and one blank.
std::string number(const std::optional<double>& x) { return x ? common::numberText(*x) + " " : std::string(); }

// A result, three decimals.
std::string formatted(const std::optional<double>& x)
{
    // An empty result gives empty text and, unlike number, no trailing blank.
    return x ? common::formatMask(*x, "###0.000") : std::string();
}

std::string sigmaMaxText(const std::optional<BasePressure>& b)
{
    if (!b)
        return {};
    // Three outcomes: no base pressure yet gives a blank, a σmax gives its number, and a base
    // without σmax gives kResultantOutsideBase.
    return b->sigmaMax ? formatted(b->sigmaMax) : std::string(kResultantOutsideBase);
}

std::optional<double> sigmaMinOf(const std::optional<BasePressure>& b)
{
    // σmin is a plain double, so it is blank only when the whole base pressure is.
    return b ? std::optional<double>(b->sigmaMin) : std::nullopt;
}

// Angles go back into degrees as the user typed them.
std::optional<double> degrees(const std::optional<double>& radians)
{
    // φ and δ come from the run's radians, so a run that failed before converting them leaves them
    // blank.
    return radians ? std::optional<double>(common::checked(*radians * 180 / common::kPi)) : std::nullopt;
}

void writeCase(common::ReportSink& out, const std::string& indent, const char* title, const CaseResults& c)
{
    out.appendLine(indent + title);
    out.appendLine(indent + "主动土压力E＝" + formatted(c.E) + "  " + "EX＝" + formatted(c.EX) + "  " + "EY=" +
                   formatted(c.EY) + "  " + "Kc=" + formatted(c.Kc) + "  ");
    out.appendLine(indent + "ko=" + formatted(c.Ko) + "  " + "σmin=" + formatted(sigmaMinOf(c.base)) + "  " +
                   "σmax=" + sigmaMaxText(c.base) + "  ");
}

// Every line after the title.
void writeBody(common::ReportSink& out, const std::string& indent, const WallRun& run, std::string_view loadText)
{
    // The inputs as read; none before the first run or after a failed read.
    const auto in = [&run](double WallInputs::*field) {
        // A pointer to member reads one field of the stored inputs; D1, φ and δ come from the run
        // instead.
        return run.inputs ? std::optional<double>((*run.inputs).*field) : std::nullopt;
    };
    using W = WallInputs;
    out.appendLine(indent + "墙面高度（m）H＝" + number(in(&W::H)) + "  " + "墙背坡度1：N＝" + number(in(&W::N)) +
                   "  " + "墙面坡度1：M＝" + number(in(&W::M)) + "  " + "墙顶宽度（m）B1＝" + number(in(&W::B1)) +
                   "  ");
    out.appendLine(indent + "墙趾宽度（m）T1＝" + number(in(&W::T1)) + "  " + "墙趾宽度（m）T2＝" +
                   number(in(&W::T2)) + "  " + "墙趾高度（m）hd＝" + number(in(&W::hd)) + "  " + "基底坡度1：N1＝" +
                   number(in(&W::N1)) + "  ");
    out.appendLine(indent + "砌体容重（KN/m3）R1＝" + number(in(&W::R1)) + "  " + "填土高度（m）A1＝" +
                   number(in(&W::A1)) + "  " + "路堤边坡1：M0＝" + number(in(&W::M0)) + "  " + "路基宽度（m）BB＝" +
                   number(in(&W::BB)) + "  ");
    // D1 is the run's value, which checkWall overwrites; after a finished run it shows 1, the
    // trailer case's shoulder.
    out.appendLine(indent + "土路肩宽度（m）D1＝" + number(run.D1) + "  " + "填料容重（KN/m3）R＝" +
                   number(in(&W::R)) + "  " + "内摩擦角（度）φ＝" + number(degrees(run.phi)) + "  " +
                   "外摩擦角（度）δ＝" + number(degrees(run.delta)) + "  ");
    out.appendLine(indent + "基底摩擦系数FF＝" + number(in(&W::FF)) + "  " + "地基承载力（KPa）σo＝" +
                   number(in(&W::sigma0)) + "  " + "挡土墙分段长度（m）L1＝" + number(in(&W::L1)) + "  " +
                   "设计荷载＝" + std::string(loadText));
    writeCase(out, indent, "汽车荷载＝", run.vehicle);
    writeCase(out, indent, "挂车荷载＝", run.trailer);
}

}  // namespace

void writeReport(common::ReportSink& out, const WallRun& run, std::string_view loadText)
{
    out.appendLine(std::string(19, ' ') + "挡土墙设计及计算程序");
    writeBody(out, "", run, loadText);
}

void writePrintedReport(common::ReportSink& out, const WallRun& run, std::string_view loadText)
{
    // The printed title has its own text and 16 leading blanks, and every body line is indented by
    // two blanks.
    out.appendLine(std::string(16, ' ') + "Dravin及验算");
    writeBody(out, "  ", run, loadText);
}

}  // namespace dravok

#include "loadcombinations.h"

#include <cmath>
#include <string>
#include <utility>

#include "numbertext.h"
#include "rounding.h"
#include "runfailure.h"

namespace loads {

using common::checked;
using common::divide;

namespace {

const std::string kIndent(7, ' ');
const std::string kSixteen(16, ' ');

// Each line is the seven-space indent, then the label, then the value as number text.
void valueLines(common::ReportSink& sink, std::initializer_list<std::pair<const char*, double>> lines)
{
    for (const auto& [label, value] : lines)
        sink.appendLine(kIndent + label + common::numberText(value));
}

// The raising for a live share below one half: 5 % below 33 %, 3 % from 33 %.
double vehicleRaising(double share)
{
    // A negative share (a live effect of the other sign) and any share from 50 up get no raising.
    if (share >= 0 && share < 33)
        return 1.05;
    if (share >= 33 && share < 50)
        return 1.03;
    return 1;
}

// The raising for a trailer share above 45 %: 2 % up to 60 %, 3 % above.
double trailerRaising(double share)
{
    if (share > 60 && share <= 100)
        return 1.03;
    if (share > 45 && share <= 60)
        return 1.02;
    return 1;
}

double cut(double x) { return checked(common::cutTo(x, 3)); }

}  // namespace

CombinedEffects combinedEffects(const CombinationInput& in)
{
    return {in.SG, checked(in.SQ + in.SR), in.SGC, checked(in.ST + in.SC + in.SF + in.SO)};
}

Combinations combinations(const CombinedEffects& e)
{
    // A live effect of the other sign than the dead load relieves it: the
    // dead load then counts with its lower factor.
    const bool vehicleSameSign = e.SG * e.SQ >= 0;
    const bool trailerSameSign = e.SG * e.SGC >= 0;
    // Example: SG = 100 and SQ = 20 give C1 = 1.2·100 + 1.4·20 = 148. With SQ = −20 the signs
    // differ, so C1 = 0.9·100 − 28 = 62.
    double C1 = checked((vehicleSameSign ? 1.2 : 0.9) * e.SG + 1.4 * e.SQ);
    double C3 = checked((trailerSameSign ? 1.2 : 0.9) * e.SG + 1.1 * e.SGC);
    double C2 = checked((vehicleSameSign ? 1.1 : 0.8) * e.SG + 1.3 * e.SQ + 1.3 * e.ST);

    if (e.SQ != 0) {
        // The live load's share in percent. SG = 100 and SQ = 20 give 2000/120 ≈ 16.7, below 33,
        // so C1 = 148 · 1.05 = 155.4.
        const double PQ = divide(checked(100 * e.SQ), checked(e.SG + e.SQ));
        C1 = checked(C1 * vehicleRaising(PQ));
        const double PQ2 = divide(checked(100 * e.SQ), checked(e.SQ + e.SG + e.ST));
        C2 = checked(C2 * vehicleRaising(PQ2));
    }
    if (e.SGC != 0) {
        // SG = 100 and SGC = 100 give exactly 50 %, which falls in (45, 60], so C3 = (120 + 110) ·
        // 1.02 = 234.6.
        const double PG = divide(checked(100 * e.SGC), checked(e.SG + e.SGC));
        C3 = checked(C3 * trailerRaising(PG));
    }

    // The governing value is picked from the cut values, so CD always equals one of C1, C2, C3
    // exactly. A later candidate replaces it only when strictly larger in magnitude.
    Combinations c{cut(C1), cut(C2), cut(C3), 0};
    c.CD = c.C1;
    if (std::fabs(c.CD) < std::fabs(c.C3))
        c.CD = c.C3;
    if (std::fabs(c.CD) < std::fabs(c.C2))
        c.CD = c.C2;
    return c;
}

void writeInputReport(common::ReportSink& sink, const CombinationInput& in)
{
    sink.appendLine("");
    sink.appendLine(kIndent + "～～～～～～～～荷载组合计算～～～～～～～");
    sink.appendLine("");
    sink.appendLine(kIndent + "－－－－－－－－输入数据－－－－－－－－");
    sink.appendLine("");
    valueLines(sink, {{"结构自重＝", in.SG},
                      {"汽车荷载＝", in.SQ},
                      {"挂车荷载＝", in.SGC},
                      {"人群荷载＝", in.SR},
                      {"温度效应＝", in.ST},
                      {"混凝土效应＝", in.SC},
                      {"基础变位＝", in.SF},
                      {"另外效应＝", in.SO}});
}

void writeEffectReport(common::ReportSink& sink, const CombinedEffects& e)
{
    sink.appendLine("");
    sink.appendLine(kIndent + "－－－－－－－－输出结果－－－－－－－－");
    sink.appendLine("");
    sink.appendLine(kIndent + kSixteen + "计算结果1" + kSixteen);
    sink.appendLine("");
    valueLines(sink, {{"结构自重效应＝", e.SG},
                      {"汽车加人群荷载效应＝", e.SQ},
                      {"挂车荷载效应＝", e.SGC},
                      {"其他荷载效应＝", e.ST}});
}

void writeCombinationReport(common::ReportSink& sink, const Combinations& c)
{
    sink.appendLine("");
    sink.appendLine(kIndent + kSixteen + "计算结果2" + kSixteen);
    sink.appendLine("");
    valueLines(sink, {{"荷载组合Ⅰ＝", c.C1}, {"荷载组合Ⅱ＝", c.C2}, {"荷载组合Ⅲ＝", c.C3}});
    sink.appendLine("");
    valueLines(sink, {{"控制设计值＝", c.CD}});
    sink.appendLine("");
}

}  // namespace loads

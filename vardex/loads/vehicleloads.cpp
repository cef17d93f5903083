/*
 * Computes a span's impact coefficient, rounds and cuts effect values, and writes the report lines
 * for the one-lane and several-lane results. fourDecimals and severalLanes pass each value through
 * checked, so an overflowing value fails the run with RunFailure, as the tests expect. The two
 * writers only echo the texts they are given behind a seven-space indent.
 */
#include "vehicleloads.h"

#include "rounding.h"
#include "runfailure.h"

namespace loads {

using common::checked;

namespace {

const std::string kIndent(7, ' ');

}  // namespace

// A span of exactly 0 passes; only negative values throw.
void requireSpan(double L)
{
    if (L < 0)
        throw common::RunFailure("negative span");
}

double fourDecimals(double x) { return checked(common::roundTo(x, 4)); }

double impactCoefficient(double L)
{
    if (L <= 5)
        return 1.3;
    if (L >= 45)
        return 1;
    // A straight line from 1.3 at 5 m to 1 at 45 m: 20 m gives 1 + 0.0075·25 = 1.1875.
    return 1 + 0.0075 * (45 - L);
}

SeveralLanes severalLanes(double designOneLane, double checkOneLane, double mq, double mg, double impact)
{
    // Each product is checked before cutting so an overflow fails here, and is checked again after
    // cutting.
    const double design = checked(designOneLane * mq * impact);
    const double check = checked(checkOneLane * mg);
    return {checked(common::cutTo(design, 3)), checked(common::cutTo(check, 3))};
}

void writeOneLaneReport(common::ReportSink& sink, const OneLaneReport& r)
{
    // Appends one block of six lines: the heading, a blank, the three effect texts and a closing
    // blank.
    auto effects = [&](const char* heading, const std::array<std::string, 3>& texts) {
        sink.appendLine(kIndent + heading);
        sink.appendLine("");
        sink.appendLine(kIndent + "跨中弯矩(KN.m)＝" + texts[0]);
        sink.appendLine(kIndent + "1/4弯矩(KN.m)＝" + texts[1]);
        sink.appendLine(kIndent + "支点剪力(KN)＝" + texts[2]);
        sink.appendLine("");
    };
    sink.appendLine("");
    sink.appendLine(kIndent + "～～～～～～弯矩及剪力计算～～～～～～");
    sink.appendLine("");
    sink.appendLine(kIndent + "《设计数据》");
    sink.appendLine("");
    sink.appendLine(kIndent + "计算荷载＝" + r.design);
    sink.appendLine(kIndent + "验算荷载＝" + r.check);
    sink.appendLine(kIndent + "计算跨径(m)＝" + r.span);
    sink.appendLine("");
    sink.appendLine(kIndent + "《计算结果》");
    sink.appendLine("");
    effects("－－－－－－计算荷载－－－－－－", r.designEffects);
    effects("－－－－－－验算荷载－－－－－－", r.checkEffects);
    sink.appendLine(kIndent + "冲击系数＝" + r.impact);
    sink.appendLine("");
}

void writeSeveralLaneReport(common::ReportSink& sink, const SeveralLaneReport& r)
{
    // Lines 5 and 6 say KN.m whatever the position, the support shear included.
    sink.appendLine(kIndent + "－－－－－－多车道时折减后的弯矩及剪力－－－－－－");
    sink.appendLine(kIndent);
    sink.appendLine(kIndent + "计算荷载分布系数mq＝" + r.mq);
    sink.appendLine(kIndent + "验算荷载分布系数mg＝" + r.mg);
    sink.appendLine(kIndent + "计算荷载(KN.m)＝" + r.design);
    sink.appendLine(kIndent + "验算荷载(KN.m)＝" + r.check);
    sink.appendLine(kIndent);
}

}  // namespace loads

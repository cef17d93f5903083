/*
 * Writes the input echo, the zero check, the report title and the closing result lines of a
 * jointed-deck run, and works out the lane count and the impact coefficient. jointedPlate() ties
 * the stages together: it writes the echo, then hands over to influenceLines() and
 * loadCoefficients(), then packs their maxima into Results.
 */
#include "jointedplate.h"

#include <utility>

#include "jointforces.h"
#include "jointedloadplacement.h"
#include "numbertext.h"
#include "rounding.h"
#include "runfailure.h"

namespace distribution::jointed {

using common::checked;
using common::numberText;

namespace {

const std::string kIndent(7, ' ');

void writeInputEcho(common::ReportSink& sink, const Input& in, double NN)
{
    using Line = std::pair<const char*, double>;
    // Each pair becomes one report line: the indent, the label, then the number text with nothing
    // between them.
    auto write = [&sink](std::initializer_list<Line> lines) {
        for (const auto& [label, value] : lines)
            sink.appendLine(kIndent + label + numberText(value));
    };
    sink.appendLine("");
    sink.appendLine(kIndent + "原始数据：");
    write({{"车道数NN=", NN},
           {"桥面宽度(m)BB=", in.BB},
           {"单侧人行道宽度(m)RB=", in.RB},
           {"梁的上翼缘宽度(m)C=", in.C},
           {"荷载类型个数SH=", in.SH()},
           {"主梁根数N=", in.N},
           {"翼缘悬臂长度(m)D1=", in.D1}});
    // The two sections echo different inputs, so only the block for the chosen section is written;
    // LD shows as 1 or 0.
    if (in.midSpan) {
        write({{"跨中截面的横向分布系数LD=", in.LD()},
               {"主梁计算跨径(m)LL=", in.LL},
               {"翼缘板厚度(m)H1=", in.H1},
               {"主梁纵向抗弯惯矩(m4)II=", in.II},
               {"主梁横向抗扭惯矩(m4)IT=", in.IT},
               {"中横梁的中矩(m)ZJ=", in.ZJ},
               {"中横梁的上翼缘厚度(m)ZH=", in.ZH},
               {"中横梁的肋高(m)ZG=", in.ZG},
               {"中横梁的肋宽(m)ZY=", in.ZY}});
    } else {
        write({{"支点截面的横向分布系数LD=", in.LD()},
               {"端横梁的抗弯模量EE=", in.EE},
               {"端横梁的抗弯惯矩I0=", in.I0},
               {"橡胶支座的抗压模量EX=", in.EX},
               {"支座的长度(m)A0=", in.A0},
               {"支座的宽度(m)B0=", in.B0},
               {"支座的厚度(m)H0=", in.H0}});
    }
}

}  // namespace

void checkInputs(const Input& in)
{
    if (in.LL == 0 || in.C == 0 || in.N == 0 || (in.midSpan && in.IT == 0))
        throw common::InputRejected("请输入B1、LL、N、IT的数值，即不能为零", "输入出错");
}

void writeHeading(common::ReportSink& sink)
{
    sink.appendLine("");
    sink.appendLine(kIndent + "————————刚（铰）接板（梁）法工程项目计算书——————————");
}

double laneCount(double BB, double RB)
{
    // Example: BB = 12, RB = 1 gives 10 / 3.1 ≈ 3.23 and 3 lanes; BB = 20, RB = 1.5 gives about
    // 5.48, so 5, capped to 4.
    const double NN = common::Int(checked((BB - 2 * RB) / 3.1));
    return NN > 4 ? 4 : NN;
}

Results jointedPlate(const Input& in, double NN, common::ReportSink& sink)
{
    // The echo is appended before the influence lines, so it stays in the report even when a later
    // stage throws.
    writeInputEcho(sink, in, NN);
    const auto eta = influenceLines(in, sink);
    Maxima most = loadCoefficients(in, NN, *eta, sink);
    // The braces fill Results in field order mr, mq, mg, mu, picture; the picture is moved out of
    // the local maxima.
    return {common::cutTo(most.mr, 5), most.mq, common::cutTo(most.mg, 5), impactCoefficient(in.LL),
            std::move(most.picture)};
}

double impactCoefficient(double LL)
{
    // The line meets both limits: LL = 5 gives exactly 1.3 and LL = 45 gives 1.0. Example: LL = 20
    // gives 1.3375 − 0.15 = 1.1875.
    double mu = checked(1.3375 - 0.0075 * LL);
    if (LL <= 5)
        mu = 1.3;
    if (LL >= 45)
        mu = 1;
    return common::cutTo(mu, 5);
}

void writeMaxima(common::ReportSink& sink, const std::string& Text1, const std::string& Text2,
                 const std::string& Text3, const std::string& Text4)
{
    sink.appendLine(kIndent + "最大横向分布系数：");
    const std::pair<const char*, const std::string&> entries[] = {
        {"人群荷载mr=", Text1}, {"计算荷载mq=", Text2}, {"验算荷载mg=", Text3}, {"冲击系数μ=", Text4}};
    // Each entry ends with a line break and the next begins with one.
    for (const auto& [label, text] : entries) {
        sink.appendLine(kIndent + label + text);
        sink.appendLine("");
    }
    sink.appendLine("");
}

}  // namespace distribution::jointed

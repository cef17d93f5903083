#include "currentcodecombinations.h"

#include <string>

#include "inputcheck.h"
#include "numbertext.h"
#include "reportparts.h"
#include "runfailure.h"
#include "vehicleloads.h"

namespace loads {

using common::checked;
using common::numberText;

namespace {

// Partial factor of the vehicle load and of the other variable actions, the
// combination factor of the others in the basic combination.
constexpr double kGammaQ = 1.4;
constexpr double kPsiC = 0.75;

// Factors of the serviceability combinations.
struct ServiceFactors {
    double vehicle;
    double crowd;
    double temperature;
};
constexpr ServiceFactors kFrequent{0.7, 0.4, 0.8};
constexpr ServiceFactors kQuasiPermanent{0.4, 0.4, 0.8};

double serviceCombination(const ServiceFactors& f, double SG, double SQ, double SR, double ST)
{
    return fourDecimals(checked(SG + f.vehicle * SQ + f.crowd * SR + f.temperature * ST));
}

// Which way the variable actions act: +1, −1, or 0 when every effect is 0.
int direction(const ActionInput& in)
{
    for (double x : {in.SQ, checked(in.SR + in.ST), in.SG})
        if (x != 0)
            return x > 0 ? 1 : -1;
    return 0;
}

bool against(double x, int sign) { return x * sign < 0; }

}  // namespace

void checkActionInput(const ActionInput& in)
{
    if (in.mu < 0 || in.gamma0 <= 0)
        refuseInput();
}

ActionCombinations actionCombinations(const ActionInput& in)
{
    checkActionInput(in);
    const int sign = direction(in);
    ActionCombinations c{};
    c.gammaG = against(in.SG, sign) ? 1.0 : 1.2;
    c.crowdCounted = !against(in.SR, sign);
    c.temperatureCounted = !against(in.ST, sign);
    const double SR = c.crowdCounted ? in.SR : 0;
    const double ST = c.temperatureCounted ? in.ST : 0;

    const double vehicle = checked(kGammaQ * checked(1 + in.mu) * in.SQ);
    const double others = checked(kPsiC * kGammaQ * checked(SR + ST));
    c.Sud = fourDecimals(checked(in.gamma0 * checked(c.gammaG * in.SG + vehicle + others)));
    c.Sfd = serviceCombination(kFrequent, in.SG, in.SQ, SR, ST);
    c.Sqd = serviceCombination(kQuasiPermanent, in.SG, in.SQ, SR, ST);
    return c;
}

void writeCombinationReport(common::ReportSink& sink, const ActionInput& in, const ActionCombinations& c)
{
    using report::kIndent;
    auto line = [&](const char* label, double x) { report::value(sink, label, x); };
    auto counted = [](bool yes) { return std::string(yes ? "" : "（有利，不计入）"); };
    report::heading(sink, "～～～～～～作用组合计算（JTG D60-2015）～～～～～～");
    sink.appendLine(kIndent + "－－－－－－－－输入数据－－－－－－－－");
    sink.appendLine("");
    line("永久作用效应SG＝", in.SG);
    line("汽车荷载效应SQ（不计冲击）＝", in.SQ);
    line("冲击系数μ＝", in.mu);
    sink.appendLine(kIndent + "人群荷载效应SR＝" + numberText(in.SR) + counted(c.crowdCounted));
    sink.appendLine(kIndent + "温度梯度效应ST＝" + numberText(in.ST) + counted(c.temperatureCounted));
    report::heading(sink, "－－－－－－－－组合系数－－－－－－－－");
    line("结构重要性系数γ0＝", in.gamma0);
    sink.appendLine(kIndent + "永久作用分项系数γG＝" + numberText(c.gammaG) + (c.gammaG == 1.0 ? "（有利）" : ""));
    line("汽车荷载分项系数γQ＝", kGammaQ);
    line("人群及温度梯度分项系数γQj＝", kGammaQ);
    line("组合系数ψc＝", kPsiC);
    auto factors = [&](const char* label, const ServiceFactors& f) {
        sink.appendLine(kIndent + label + "汽车" + numberText(f.vehicle) + "  人群" + numberText(f.crowd) +
                        "  温度梯度" + numberText(f.temperature));
    };
    factors("频遇值系数：", kFrequent);
    factors("准永久值系数：", kQuasiPermanent);
    report::heading(sink, "－－－－－－－－组合结果－－－－－－－－");
    line("基本组合Sud＝", c.Sud);
    line("频遇组合Sfd＝", c.Sfd);
    line("准永久组合Sqd＝", c.Sqd);
    sink.appendLine("");
}

}  // namespace loads

/*
 * Works out the basic combination of the ultimate limit state and the two serviceability
 * combinations for one section's action effects, then writes them as a report. actionCombinations
 * first checks the input, then takes one sign for the variable actions from direction. With that
 * sign it marks each opposing effect as favourable, and it builds Sud, Sfd and Sqd from the
 * edition's factors. writeCombinationReport reads the same edition rules and the flags stored in
 * the ActionCombinations, so it needs the result made from the same ActionInput. actionRange is
 * the single table of ranges, used both to read typed text and to check a whole input.
 */
#include "currentcodecombinations.h"

#include <string>

#include "inputcheck.h"
#include "numbertext.h"
#include "reportparts.h"
#include "runfailure.h"
#include "vehicleloads.h"

namespace loads {

using common::checked;
using common::numberTextWithZero;

namespace {

// Partial factor of the vehicle load and of the other variable actions.
constexpr double kGammaQ = 1.4;

// SG always enters at factor 1, and SR and ST arrive already zeroed when they are left out. With
// factors 0.7, 0.4 and 0.8, SG = 100, SQ = 50, SR = 10 and ST = 0 give 100 + 35 + 4 = 139.
double serviceCombination(const ServiceFactors& f, double SG, double SQ, double SR, double ST)
{
    // The sum is checked before rounding, so an overflow fails the run instead of being rounded.
    return fourDecimals(checked(SG + f.vehicle * SQ + f.crowd * SR + f.temperature * ST));
}

// Which way the variable actions act: +1, −1, or 0 when every effect is 0.
int direction(const ActionInput& in)
{
    // The first nonzero value decides the sign. For example, SQ = 0, SR = −5 and ST = 2 give SR +
    // ST = −3, so the sign is −1 and SG is never looked at.
    for (double x : {in.SQ, checked(in.SR + in.ST), in.SG})
        if (x != 0)
            return x > 0 ? 1 : -1;
    // With sign 0, against is false for every value, so γG stays 1.2 and SR and ST both count.
    return 0;
}

// Only a strictly opposite sign is against. A zero effect, or sign 0, never is: SG = −10 with sign
// +1 gives −10 < 0.
bool against(double x, int sign) { return x * sign < 0; }

}  // namespace

// The two flags say whether the lower and the upper bound are themselves allowed. The text states
// the range in the form a refusal shows it.
InputRange actionRange(ActionField field)
{
    switch (field) {
    case ActionField::SG:
        return {"永久作用SG", -1e6, 1e6, true, true, "|SG| ≤ 1000000"};
    case ActionField::SQ:
        return {"汽车荷载SQ", -1e6, 1e6, true, true, "|SQ| ≤ 1000000"};
    case ActionField::mu:
        return {"冲击系数μ", 0, 0.45, true, true, "0 ≤ μ ≤ 0.45"};
    case ActionField::SR:
        return {"人群荷载SR", -1e6, 1e6, true, true, "|SR| ≤ 1000000"};
    case ActionField::ST:
        return {"温度梯度ST", -1e6, 1e6, true, true, "|ST| ≤ 1000000"};
    }
    // Reached only by a value outside the enumerators, such as an integer cast to ActionField.
    throw common::RunFailure("unknown field");
}

double actionInput(ActionField field, std::string_view text)
{
    // The field's index goes along so that a refusal can name the field.
    return rangedInput(static_cast<int>(field), actionRange(field), text);
}

// Fields are checked in enum order, so the first one out of range refuses the run. γ0 has no range
// entry and is only required to be above 0.
void checkActionInput(const ActionInput& in)
{
    const auto check = [](ActionField field, double x) { inRange(static_cast<int>(field), actionRange(field), x); };
    check(ActionField::SG, in.SG);
    check(ActionField::SQ, in.SQ);
    check(ActionField::mu, in.mu);
    check(ActionField::SR, in.SR);
    check(ActionField::ST, in.ST);
    if (in.gamma0 <= 0)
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
    // Zeroing here keeps a favourable SR or ST out of the accompanying count and out of both
    // service combinations.
    const double SR = c.crowdCounted ? in.SR : 0;
    const double ST = c.temperatureCounted ? in.ST : 0;
    const EditionRules& rules = editionRules(in.edition);
    c.accompanying = (SR != 0) + (ST != 0);
    // For example, to 2004 with SR = 3 and ST = 0 the count is 1, so ψc is psiOne.
    c.psiC = c.accompanying == 0 ? 0 : c.accompanying == 1 ? rules.psiOne : rules.psiTwo;

    // μ = 0.3 and SQ = 100 give 1.4·1.3·100 = 182.
    const double vehicle = checked(kGammaQ * checked(1 + in.mu) * in.SQ);
    const double others = checked(c.psiC * kGammaQ * checked(SR + ST));
    // γ0 = 1.0, SG = 500, SQ = 100, μ = 0.3 and SR = ST = 0 give sign +1, γG = 1.2 and ψc = 0, so
    // Sud = 600 + 182 = 782.
    c.Sud = fourDecimals(checked(in.gamma0 * checked(c.gammaG * in.SG + vehicle + others)));
    c.Sfd = serviceCombination(rules.frequent, in.SG, in.SQ, SR, ST);
    c.Sqd = serviceCombination(rules.permanent, in.SG, in.SQ, SR, ST);
    return c;
}

void writeCombinationReport(common::ReportSink& sink, const ActionInput& in, const ActionCombinations& c,
                            std::string_view effect)
{
    using report::kIndent;
    const EditionRules& rules = editionRules(in.edition);
    auto line = [&](std::string_view label, double x) { report::value(sink, label, x); };
    // The suffix is empty for a counted effect, so only a left-out one carries the note.
    auto counted = [](bool yes) { return std::string(yes ? "" : "（有利，不计入）"); };
    report::heading(sink, std::string("～～～～～～作用组合计算（") + rules.name + "）～～～～～～");
    sink.appendLine(kIndent + "组合效应：" + std::string(effect));
    sink.appendLine("");
    sink.appendLine(kIndent + "－－－－－－－－输入数据－－－－－－－－");
    sink.appendLine("");
    line("永久作用效应SG＝", in.SG);
    line("汽车荷载效应SQ（不计冲击）＝", in.SQ);
    line("冲击系数μ＝", in.mu);
    sink.appendLine(kIndent + "人群荷载效应SR＝" + numberTextWithZero(in.SR) + counted(c.crowdCounted));
    sink.appendLine(kIndent + "温度梯度效应ST＝" + numberTextWithZero(in.ST) + counted(c.temperatureCounted));
    report::heading(sink, "－－－－－－－－组合系数－－－－－－－－");
    line("结构重要性系数γ0＝", in.gamma0);
    sink.appendLine(kIndent + "永久作用分项系数γG＝" + numberTextWithZero(c.gammaG) + (c.gammaG == 1.0 ? "（有利）" : ""));
    line("汽车荷载分项系数γQ＝", kGammaQ);
    line("人群及温度梯度分项系数γQj＝", kGammaQ);
    // Under 2015 the single ψc is printed whatever the count. Under 2004 the printed value is the
    // one actually used, or a note when nothing accompanies.
    if (in.edition == Edition::D60_2015)
        line("组合系数ψc＝", rules.psiOne);
    else if (c.accompanying == 0)
        sink.appendLine(kIndent + "组合系数ψc：无其他可变作用，不计");
    else
        sink.appendLine(kIndent + "组合系数ψc＝" + numberTextWithZero(c.psiC) + "（其他可变作用" +
                        (c.accompanying == 1 ? "一" : "两") + "种）");
    auto factors = [&](const char* label, const ServiceFactors& f) {
        sink.appendLine(kIndent + label + "汽车" + numberTextWithZero(f.vehicle) + "  人群" +
                        numberTextWithZero(f.crowd) + "  温度梯度" + numberTextWithZero(f.temperature));
    };
    factors(rules.frequentFactors, rules.frequent);
    factors(rules.permanentFactors, rules.permanent);
    report::heading(sink, "－－－－－－－－组合结果－－－－－－－－");
    line("基本组合Sud＝", c.Sud);
    line(std::string(rules.frequentName) + "＝", c.Sfd);
    line(std::string(rules.permanentName) + "＝", c.Sqd);
    sink.appendLine("");
}

}  // namespace loads

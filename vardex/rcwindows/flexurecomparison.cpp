/*
 * Runs one JTG 3362-2018 flexure case and, beside it, the same section through the 1985 flexural
 * calculation, then writes both into one report. compareFlexure builds the case from the current
 * form and runs the 1985 side first, then the 2018 design or check. It forms their ratio only when
 * the 1985 side gave a positive figure. flexure1985 converts the case's mm and mm² into the m and
 * cm² the 1985 calculation takes, and scales its results back. writeFlexureReport reads only the
 * form and a finished FlexureComparison, so it must follow compareFlexure.
 */
#include "flexurecomparison.h"

#include "currentcodefigures.h"
#include "numbertext.h"
#include "runfailure.h"

namespace rcwindows {

namespace j = rcdesign::jtg3362;
using common::numberText;

namespace {

Flexure1985 flexure1985(const FlexureComparisonForm& form, const j::FlexureCase& c)
{
    const j::FlexureSection& s = c.section;
    const bool design = form.current.design;
    // The 1985 calculation takes its lengths in m, as its window's fields.
    rcdesign::FlexuralInput in{form.concrete1985, form.steel1985, form.steel1985};
    in.kind = s.tee ? rcdesign::SectionKind::T : rcdesign::SectionKind::Rectangle;
    // The flange width and depth are set only for a T; a rectangle leaves B1 and H1 untouched.
    if (s.tee) {
        in.B1 = s.bf / 1000;
        in.H1 = s.hf / 1000;
    }
    in.B = s.b / 1000;
    in.H = s.h / 1000;
    in.a = s.as / 1000;
    in.aPrime = s.asPrime / 1000;
    in.M = c.Md;

    Flexure1985 r;
    // check mode is passed as !design. An impossible section yields a stopped reason instead of an
    // exception, so the 2018 side still runs.
    if (rcdesign::impossibleSection(in, !design)) {
        r.stopped = "1985年规范的计算不能用于受压翼缘厚度大于有效高度h0的截面！";
        return r;
    }
    rcdesign::FlexuralSection section = rcdesign::prepare(in);
    // Dividing mm² by 100 gives cm²; for example, 628 mm² becomes 6.28 cm². The value is set on
    // the prepared section.
    section.AgPrime = common::checked(s.AsPrime / 100);  // given as an area, cm²
    try {
        rcdesign::checkSectionSize(section);
    } catch (const common::InputRejected& stop) {
        r.stopped = "1985年规范：" + stop.text();
        return r;
    }
    if (design) {
        const rcdesign::FlexuralDesign d = rcdesign::design(section);
        // x goes from cm to mm by ×10 and areas from cm² to mm² by ×100; for example, AGL 12.34
        // cm² gives Ag 1234 mm².
        r.x = common::checked(d.x * 10);
        r.Ag = common::checked(d.AGL * 100);
        r.AgPrime = common::checked(d.AGZ * 100);
    } else {
        // The given tension steel As in mm² is passed to the check in cm²; MP is kept in kN·m as
        // returned.
        section.AgGiven = common::checked(c.As / 100);
        const rcdesign::FlexuralCheck k = rcdesign::check(section);
        r.x = common::checked(k.x * 10);
        r.MP = k.MP;
    }
    return r;
}

const char* zoneText(j::Zone zone)
{
    // Any value not matched, Rectangle included, falls through to the empty text.
    switch (zone) {
    case j::Zone::Flange:
        return "受压区在翼缘内，按宽度b′f的矩形截面计算";
    case j::Zone::Web:
        return "受压区进入腹板，计入翼缘挑出部分";
    case j::Zone::Rectangle:
        break;
    }
    return "";
}

}  // namespace

FlexureComparison compareFlexure(const FlexureComparisonForm& form)
{
    FlexureComparison r;
    r.input = j::flexureCase(form.current);
    const j::FlexureCase& c = r.input;
    // The 2018 result stands whatever becomes of the 1985 one.
    try {
        r.old = flexure1985(form, c);
    } catch (const common::RunFailure&) {
        // The result is reset so that no x, area or moment from the failed run reaches the report.
        r.old = Flexure1985{};
        r.old.stopped = "1985年规范的计算出错！";
    }
    if (form.current.design) {
        r.design = j::designFlexure(c.section, c.materials, c.Md);
        // The ratio needs a positive 1985 figure, so a stopped or zero Ag leaves ratio empty. For
        // example, As 1500 mm² over Ag 1250 mm² gives 1.2.
        if (!r.old.stopped && r.old.Ag > 0)
            r.ratio = common::divide(r.design->As, r.old.Ag);
    } else {
        r.check = j::checkFlexure(c.section, c.materials, c.As, c.Md);
        // Same rule for the check: for example, Mu 300 over MP 250 gives 1.2, and a stopped or
        // zero MP gives no ratio.
        if (!r.old.stopped && r.old.MP > 0)
            r.ratio = common::divide(r.check->Mu, r.old.MP);
    }
    return r;
}

void writeFlexureReport(common::ReportSink& sink, const FlexureComparisonForm& form, const FlexureComparison& r)
{
    const j::FlexureForm& f = form.current;
    const j::FlexureCase& c = r.input;
    const j::FlexureSection& s = c.section;
    const j::FlexureMaterials& m = c.materials;
    // Every text line gets the shared indent; empty lines go straight to the sink, so they stay
    // blank.
    auto line = [&](const std::string& text) { sink.appendLine(kIndent + text); };

    reportTitle(sink, "～～～～～～正截面抗弯承载力计算（JTG 3362-2018）～～～～～～");
    line("截面形式：" + form.shape);
    // For a T the width b is labelled as the web width, and only a T gets the two flange lines.
    line(std::string(s.tee ? "腹板宽度" : "截面宽度") + "b(mm)＝" + numberText(s.b));
    line("截面高度h(mm)＝" + numberText(s.h));
    if (s.tee) {
        line("受压翼缘宽度b′f(mm)＝" + numberText(s.bf));
        line("受压翼缘厚度h′f(mm)＝" + numberText(s.hf));
    }
    line("混凝土强度等级：" + f.concrete + "  fcd(MPa)＝" + numberText(m.fcd) + "  ftd(MPa)＝" + numberText(m.ftd) +
         "（表3.1.4）");
    line("受拉钢筋：" + f.tensionSteel + "  fsd(MPa)＝" + numberText(m.fsd) + "（表3.2.3-1）  ξb＝" +
         numberText(m.xib) + "（表5.2.1）");
    line("受压钢筋：" + f.compressionSteel + "  f′sd(MPa)＝" + numberText(m.fsdPrime) + "（表3.2.3-1）");
    line("受拉钢筋合力点至受拉边缘as(mm)＝" + numberText(s.as));
    line("受压钢筋合力点至受压边缘a′s(mm)＝" + numberText(s.asPrime));
    // An A′s of zero or less is printed with the note that it is not counted.
    line("已配受压钢筋A′s(mm2)＝" + numberText(s.AsPrime) + (s.AsPrime > 0 ? "" : "（不计）"));
    line("弯矩设计值γ0Md(kN·m)＝" + numberText(c.Md) + "（含结构重要性系数γ0，第5.1.2条）");
    if (f.design)
        line("计算类型：截面设计（求受拉钢筋As）");
    else
        line("计算类型：截面复核（已配受拉钢筋As(mm2)＝" + numberText(c.As) + "）");

    heading(sink, "－－－－－－－－计算结果（JTG 3362-2018）－－－－－－－－");
    // h0 is taken from the section as h − as; for example, h 500 and as 40 give 460.
    const double h0 = s.h0();
    line("有效高度h0＝h－as(mm)＝" + numberText(h0));
    // compareFlexure sets exactly one of design and check, chosen by f.design, so this branch
    // follows that choice.
    if (r.design) {
        const j::FlexureDesign& d = *r.design;
        // Mf ≥ γ0Md keeps the compression zone in the flange; otherwise the zone enters the web.
        if (s.tee)
            line("翼缘判别（第5.2.3条）：Mf(kN·m)＝" + figure(d.Mf, 2) +
                 (d.zone == j::Zone::Flange ? " ≥ γ0Md，" : " ＜ γ0Md，") + zoneText(d.zone));
        line("界限受压区高度ξb·h0(mm)＝" + figure(d.xb, 2) + "（第5.2.1条）");
        // When the single-reinforced x would exceed ξb·h0, x is fixed at ξb·h0 and compression
        // steel is designed. Only then are compression bar counts listed below.
        if (d.compressionDesigned) {
            line("单筋截面x＞ξb·h0（第5.2.2-3式），取x＝ξb·h0，按双筋截面设计受压钢筋");
            if (d.givenCompressionShort)
                line("已配受压钢筋不足，改按计算所需受压钢筋配置");
            line("受压区高度x(mm)＝" + figure(d.x, 2));
            line("所需受压钢筋A′s(mm2)＝" + figure(d.AsPrimeRequired, 2) + "（第5.2.2-1式）");
        } else {
            line("受压区高度x(mm)＝" + figure(d.x, 2) + "（第5.2.2-1式" + (s.tee && d.zone == j::Zone::Web ? "、第5.2.3-2式" : "") +
                 "）  x≤ξb·h0");
        }
        if (d.aboutCompressionSteel)
            line("x＜2a′s，对受压钢筋合力点取矩（第5.2.4-2式）");
        // The formula cited follows the case used: the moment about the compression steel, a T
        // with the zone in the web, or the rectangular formula.
        line("所需受拉钢筋As(mm2)＝" + figure(d.As, 2) +
             (d.aboutCompressionSteel ? "（第5.2.4-2式）" : s.tee && d.zone == j::Zone::Web ? "（第5.2.3-3式）" : "（第5.2.2-2式）"));
        line("配筋率ρ＝100As/(b·h0)(%)＝" + figure(d.rho, 4) + "  最小配筋率ρmin(%)＝" + figure(d.rhoMin, 4) +
             "（第9.1.12条）");
        // Below ρmin the report gives As,min in addition to the computed As.
        if (d.rho >= d.rhoMin) {
            line("ρ≥ρmin，满足最小配筋率要求");
        } else {
            line("ρ＜ρmin，按最小配筋率配筋：As,min(mm2)＝" + figure(d.AsMin, 2));
        }
        sink.appendLine("");
        line("受拉钢筋可选根数（直径mm：根数）：");
        line(barCountsText(d.tensionBars));
        if (d.compressionDesigned) {
            line("受压钢筋可选根数（直径mm：根数）：");
            line(barCountsText(d.compressionBars));
        }
    } else {
        const j::FlexureCheck& k = *r.check;
        if (s.tee)
            line(std::string("翼缘判别（第5.2.3-1式）：fsd·As") +
                 (k.zone == j::Zone::Flange ? " ≤ fcd·b′f·h′f＋f′sd·A′s，" : " ＞ fcd·b′f·h′f＋f′sd·A′s，") +
                 zoneText(k.zone));
        line("受压区高度x(mm)＝" + figure(k.x, 2) + "（第5.2.2-2式" + (s.tee && k.zone == j::Zone::Web ? "、第5.2.3-3式" : "") + "）");
        line("界限受压区高度ξb·h0(mm)＝" + figure(k.xb, 2) + "（第5.2.1条）");
        // For an over-reinforced section Mu is computed with x fixed at ξb·h0, as the line states.
        if (k.overReinforced)
            line("x＞ξb·h0，超筋截面，取x＝ξb·h0计算Mu（第5.2.7条）");
        if (k.aboutCompressionSteel)
            line("x＜2a′s，对受压钢筋合力点取矩：Mu＝fsd·As·(h0－a′s)（第5.2.4-2式）");
        line("抗弯承载力Mu(kN·m)＝" + figure(k.Mu, 2) +
             (k.aboutCompressionSteel ? "" : s.tee && k.zone == j::Zone::Web ? "（第5.2.3-2式）" : "（第5.2.2-1式）"));
        // passed decides both the comparison sign and the verdict.
        line(std::string("γ0Md") + (k.passed ? "≤" : "＞") + "Mu，" + (k.passed ? "满足" : "不满足"));
        line("配筋率ρ＝100As/(b·h0)(%)＝" + figure(k.rho, 4) + "  最小配筋率ρmin(%)＝" + figure(k.rhoMin, 4) +
             "（第9.1.12条）  " + (k.rho >= k.rhoMin ? "满足" : "不满足"));
    }

    heading(sink, "－－－－－－－－1985年规范（JTJ 023-85）对照－－－－－－－－");
    line("混凝土" + form.concrete1985 + "  钢筋" + form.steel1985 + "  Mj(kN·m)＝" + numberText(c.Md) +
         "（取γ0Md）");
    // A stopped 1985 side prints its reason and the no-result note in place of figures.
    if (r.old.stopped) {
        line(*r.old.stopped);
        line("无1985年规范对照结果");
    } else if (f.design) {
        line("受压区高度x(mm)＝" + figure(r.old.x, 2));
        line("受拉钢筋面积Ag(mm2)＝" + figure(r.old.Ag, 2));
        // A′g is printed only when the 1985 design needed compression steel.
        if (r.old.AgPrime > 0)
            line("受压钢筋面积A′g(mm2)＝" + figure(r.old.AgPrime, 2));
    } else {
        line("受压区高度x(mm)＝" + figure(r.old.x, 2));
        line("抗弯承载力MP(kN·m)＝" + figure(r.old.MP, 2));
    }
    // The ratio is printed to three decimals, and only when compareFlexure formed it.
    if (r.ratio)
        line(std::string(f.design ? "比值As(2018)/Ag(1985)＝" : "比值Mu(2018)/MP(1985)＝") + figure(*r.ratio, 3));
    sink.appendLine("");
}

}  // namespace rcwindows

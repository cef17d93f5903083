/*
 * Runs the current-code shear design and, beside it, the 1985 shear calculation of the same
 * member, then writes both to the report. compareShear turns the current form into a ShearCase and
 * designs it. It converts that case into the 1985 window's text form and runs
 * designShearReinforcement, keeping its rows in oldRows. writeShearReport prints the inputs, the
 * 2018 steps with their clauses, then the 1985 figures converted from cm to mm.
 */
#include "shearcomparison.h"

#include "currentcodefigures.h"
#include "numbertext.h"
#include "runfailure.h"

namespace rcwindows {

namespace j = rcdesign::jtg3362;
using common::numberText;

namespace {

// The 1985 calculation reads its lengths in m from texts, as its window's
// fields hold them.
ShearForm form1985(const ShearComparisonForm& form, const j::ShearCase& c)
{
    // Combo1 to Combo5 carry the 1985 grades, the stirrup legs and the diameter as the 1985 window
    // lists them.
    ShearForm f;
    f.Combo1 = form.concrete1985;
    f.Combo2 = form.bentSteel1985;
    f.Combo3 = form.stirrupSteel1985;
    f.Combo4 = form.legs;
    f.Combo5 = form.diameter;
    // Values follow the Text order; lengths in mm are divided by 1000, e.g. b = 200 mm becomes 0.2
    // m, while L stays in m and shears stay in kN.
    const double values[9] = {c.L, c.V0, c.Vm, c.b / 1000, c.h / 1000, c.P, c.a1 / 1000, c.a2 / 1000, c.asPrime / 1000};
    for (std::size_t i = 0; i < 9; ++i)
        f.Text[i] = numberText(common::checked(values[i]));
    // The slab flag passes through, so the 1985 concrete share takes the same ×1.25.
    f.solidSlab = c.solidSlab;
    return f;
}

}  // namespace

ShearComparison compareShear(const ShearComparisonForm& form)
{
    ShearComparison r;
    // shearCase and designShear run outside the try, so their refusals leave compareShear.
    r.input = j::shearCase(form.current);
    r.design = j::designShear(r.input);
    // The 2018 result stands whatever becomes of the 1985 one.
    try {
        // The 1985 run fills oldRows as well as returning its outcome.
        r.old = designShearReinforcement(form1985(form, r.input), r.oldRows);
    } catch (const common::RunFailure&) {
        // Only RunFailure is caught; the 2018 result stays valid and the report prints a failure
        // line instead.
        r.oldFailed = true;
    }
    return r;
}

std::string bentRowText(long row, const j::BentRow& r)
{
    // The first character numberText returns is dropped, as in the report's row lines.
    return "第" + numberText(static_cast<double>(row)).substr(1) + "排 Asb(mm2)＝" + figure(r.Asb, 2) + "  " +
           barCountsText(r.bars);
}

void writeShearReport(common::ReportSink& sink, const ShearComparisonForm& form, const ShearComparison& r)
{
    const j::ShearForm& f = form.current;
    const j::ShearCase& c = r.input;
    const j::ShearDesign& d = r.design;
    auto line = [&](const std::string& text) { sink.appendLine(kIndent + text); };

    reportTitle(sink, "～～～～～～斜截面抗剪承载力计算（JTG 3362-2018）～～～～～～");
    line(c.solidSlab ? "截面形式：实心板（α3＝1.0，下限值×1.25）" : "截面形式：T形或空心板（α3＝1.1）");
    line("混凝土强度等级：" + f.concrete + "  fcu,k(MPa)＝" + numberText(c.fcuk) + "  ftd(MPa)＝" + numberText(c.ftd) +
         "（表3.1.4）");
    line("弯起钢筋：" + f.bentSteel + "  fsd(MPa)＝" + numberText(c.fsdBent) + "（表3.2.3-1）");
    line("箍筋：" + f.stirrupSteel + "  fsv(MPa)＝" + numberText(c.fsv) + "（表3.2.3-1注，不大于330）  肢数＝" +
         form.legs + "  直径(mm)＝" + form.diameter);
    line("计算跨径L(m)＝" + numberText(c.L));
    line("支点剪力γ0V0(kN)＝" + numberText(c.V0));
    line("跨中剪力γ0Vl/2(kN)＝" + numberText(c.Vm));
    line(std::string(c.solidSlab ? "板宽度" : "腹板宽度") + "b(mm)＝" + numberText(c.b));
    line("截面高度h(mm)＝" + numberText(c.h));
    line("纵向受拉钢筋配筋率P(%)＝" + numberText(c.P));
    line("跨中主筋合力点至受拉边缘a1(mm)＝" + numberText(c.a1));
    line("支点主筋合力点至受拉边缘a2(mm)＝" + numberText(c.a2));
    line("受压钢筋合力点至受压边缘a′s(mm)＝" + numberText(c.asPrime));

    heading(sink, "－－－－－－－－计算结果（JTG 3362-2018）－－－－－－－－");
    line("跨中有效高度h0＝h－a1(mm)＝" + numberText(d.h0m) + "  支点有效高度h0＝h－a2(mm)＝" + numberText(d.h0s));
    // 满足 is printed without a test because compareShear refuses a section over this limit before
    // any report.
    line("截面尺寸上限（第5.2.11条，支点h0）0.51×10^-3·√fcu,k·b·h0(kN)＝" + figure(d.upper, 2) +
         " ≥ γ0V0，满足");
    line(std::string("抗剪配筋下限（第5.2.12条，跨中h0") + (c.solidSlab ? "，实心板×1.25" : "") +
         "）0.50×10^-3·α2·ftd·b·h0(kN)＝" + figure(d.lower, 2) + (d.detailingOnly ? " ≥ γ0V0" : " ＜ γ0V0"));
    // A member needing only detailing stirrups gets the fixed verdict line and no stirrup or
    // bent-row figures.
    if (d.detailingOnly) {
        line(j::kShearDetailingOnly);
    } else {
        line("距支点h/2处剪力V′(kN)＝" + figure(d.Vp, 2) + "（支点至跨中按直线变化）");
        // The bent share is recomputed here as 0.4·V′, since the design keeps only the 0.6 share.
        line("混凝土与箍筋承担0.6V′(kN)＝" + figure(d.Vcs, 2) + "  弯起钢筋承担0.4V′(kN)＝" +
             figure(0.4 * d.Vp, 2) + "（第5.2.13条）");
        line("箍筋间距（第5.2.13-1式，α1＝1.0，α3＝" + numberText(d.alpha3) + "，ξ＝0.6）：");
        line("P(%)＝" + numberText(d.P) + "（P＞2.5时取2.5）  h0(mm)＝" + numberText(d.h0) +
             "（跨中与支点平均）  Asv(mm2)＝" + figure(d.Asv, 2));
        line("箍筋间距Sv(mm)＝" + figure(d.Sv, 2));
        const bool ratioOk = d.rhoSv >= d.rhoSvMin;
        line("配箍率ρsv＝100Asv/(Sv·b)(%)＝" + figure(d.rhoSv, 4) + (ratioOk ? " ≥" : " ＜") +
             numberText(d.rhoSvMin) + "（第9.3.12、9.3.13条）" + (ratioOk ? "满足" : "不满足，应减小箍筋间距"));
        // Both limits are tested, e.g. h = 800 gives h/2 = 400: Sv = 350 passes, Sv = 450 fails
        // both.
        line("Sv" + std::string(d.Sv <= c.h / 2 ? "≤" : "＞") + "h/2(mm)＝" + numberText(c.h / 2) + "，Sv" +
             (d.Sv <= 400 ? "≤" : "＞") + "400mm（第9.3.12、9.3.13条）" +
             (d.Sv <= c.h / 2 && d.Sv <= 400 ? "满足" : "不满足，箍筋间距应取其较小者"));
        line("支座中心向跨径方向一倍梁高范围内，箍筋间距不大于100mm（第9.3.12、9.3.13条）");
        line("箍筋直径不小于8mm且不小于主钢筋直径的1/4（第9.3.12、9.3.13条）");
        line("弯起钢筋（第5.2.13条，θs＝45°，Asb＝1333.33·Vsb/(fsd·sinθs)）：");
        line("需设弯起钢筋区段长度Lw(mm)＝" + figure(d.Lw, 2) + "  排距h0－a′s(mm)＝" + numberText(d.sb) +
             "  排数＝" + numberText(static_cast<double>(d.rows)));
        // Bent rows are numbered from 1 up to d.rows.
        for (long i = 1; i <= d.rows; ++i) {
            line("第" + numberText(static_cast<double>(i)).substr(1) + "排 Vsb(kN)＝" + figure(d.row[i].Vsb, 2) +
                 "  Asb(mm2)＝" + figure(d.row[i].Asb, 2));
            line("      " + barCountsText(d.row[i].bars));
        }
    }

    heading(sink, "－－－－－－－－1985年规范（JTJ 023-85）对照－－－－－－－－");
    line("混凝土" + form.concrete1985 + "  弯起钢筋" + form.bentSteel1985 + "  箍筋" + form.stirrupSteel1985 +
         "  Q＝γ0V");
    // The failure test comes first, since r.old holds nothing usable after a failed run.
    if (r.oldFailed) {
        line("1985年规范的计算出错（如弯起钢筋超过20排），无对照结果");
    } else if (r.old.outcome == ShearDesignResult::Outcome::SectionTooSmall) {
        line("1985年规范截面尺寸上限（跨中h0）不满足：不符合要求，请增大截面面积！无对照结果");
    } else if (r.old.outcome == ShearDesignResult::Outcome::ConcreteAlone) {
        line("1985年规范：不需要进行配筋计算，仅按设计规范配置构造钢筋即可！");
    } else {
        // The 1985 figures are in cm: ×10 turns Sv into mm (15.5 cm → 155 mm), and ×100 turns cm²
        // into mm².
        line("箍筋间距Sv(mm)＝" + figure(r.old.Sv * 10, 2));
        // With nr 0 or less, no rows are printed.
        for (double i = 1; i <= r.old.nr; ++i)
            line("第" + numberText(i).substr(1) + "排弯起钢筋面积(mm2)＝" + figure(r.oldRows.Aw[i] * 100, 2));
    }
    sink.appendLine("");
}

}  // namespace rcwindows

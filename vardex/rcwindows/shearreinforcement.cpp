#include "shearreinforcement.h"

#include <algorithm>
#include <cmath>

#include "fieldnumber.h"
#include "materialgrades.h"
#include "numbertext.h"
#include "rounding.h"

namespace rcwindows {

using common::checked;
using common::divide;
using common::squareRoot;

namespace {

// The bent-up bars lie at θ = π/4, with the truncated π.
constexpr double kTheta = common::kPi / 4;
constexpr std::size_t kD24 = 6, kD28 = 8, kD30 = 9, kD32 = 10;

// The numbers of the form, in cm, kN and MPa.
struct ShearData {
    double R, Rl;   // concrete grade number and tensile strength
    double Rgw;     // bent-up bar strength
    double Rgk;     // stirrup strength
    double nk, ak;  // stirrup legs and the area of one leg, cm²
    double Lh;      // half the span
    double Q0, Qm;
    double b, h, p;
    double aPrime;
    double h0m, h0s;  // effective depths at mid-span and at the support
    double Qmax;      // the largest support shear the section may take
    double Qc;        // the shear the concrete alone carries
};

ShearData readForm(const ShearForm& form)
{
    auto number = [&form](int field) { return common::fieldNumber(form.Text[field - 1]); };
    auto cm = [&number](int field) { return checked(number(field) * 100); };
    const rcdesign::ConcreteGrade concrete = rcdesign::concreteGrade(form.Combo1);
    ShearData d{};
    d.R = concrete.R;
    d.Rl = concrete.Rl;
    d.Rgw = rcdesign::steelGrade(form.Combo2).Rg;
    d.Rgk = rcdesign::steelGrade(form.Combo3).Rg;
    d.nk = common::fieldNumber(form.Combo4);
    d.ak = checked(rcdesign::stirrupLegArea(common::fieldNumber(form.Combo5)) * 10000);
    d.Lh = checked(number(1) * 50);
    d.Q0 = number(2);
    d.Qm = number(3);
    d.b = cm(4);
    d.h = cm(5);
    d.p = std::min(number(6), 3.5);
    d.aPrime = cm(9);
    d.h0m = checked(d.h - cm(7));
    d.h0s = checked(d.h - cm(8));
    d.Qmax = checked(0.051 * squareRoot(d.R) * d.b * d.h0m);
    d.Qc = checked(0.038 * d.Rl * d.b * d.h0s);
    if (form.solidSlab)
        d.Qc = checked(1.25 * d.Qc);
    return d;
}

// The stirrups and rows that the run reports.
struct ShearDesign {
    double ak, Sv;  // leg area (cm², cut to 4 decimals) and spacing (cm, cut to 3)
    double nr;      // number of bent-up rows; 0 or less for none
};

// Over the length Lw from the support the shear exceeds Qcs, the share of the
// concrete and the stirrups; bent-up rows a spacing sb = h0m − a' apart take
// the rest: the first 40 % of the shear Q′ at h/2 from the support, the next
// ones the excess over Qcs where they stand.
ShearDesign design(const ShearData& d, BentUpRows& rows)
{
    const double dQ = checked(divide(checked((d.Q0 - d.Qm) * d.h), d.Lh) / 2);
    const double Qp = checked(d.Q0 - dQ);  // Q′
    const double Qcs = checked(0.6 * Qp);
    const double x1 = divide(checked(d.Lh * (d.Qc - d.Qm)), checked(d.Q0 - d.Qm));
    const double x2 = checked(divide(checked(x1 * (Qcs - d.Qm)), checked(d.Qc - d.Qm)) - x1);
    const double sb = checked(d.h0m - d.aPrime);
    const double Lw = checked(d.Lh - x2 - x1);
    // Kept as a double: a huge row count fails at the first row beyond the
    // tables instead of becoming an integer.
    const double nr = common::Int(checked(divide(checked(Lw - d.h / 2), d.h0s) + 1.5));

    auto area = [&](double Qw) {
        // A row beyond the zone where the shear exceeds Qcs needs no bent-up
        // steel: its area is 0, never negative.
        const double Aw = divide(divide(divide(Qw, d.Rgw), std::sin(kTheta)), 0.06);
        return Aw > 0 ? Aw : 0.0;
    };
    rows.Qw[1L] = checked(0.4 * Qp);
    rows.Aw[1L] = area(rows.Qw[1L]);
    for (double i = 2; i <= nr; ++i) {
        rows.Qw[i] = divide(checked(checked(d.Q0 - Qcs) * (Lw - (i - 1) * sb)), Lw);
        rows.Aw[i] = area(rows.Qw[i]);
    }

    // Ⅱ级 bars of 28 mm and more count at 3.2/3.4 of their area, and no Ⅱ级
    // bars of 24 or 30 mm are used.
    const bool gradeII = d.Rgw == 340;
    for (double i = 1; i <= nr; ++i) {
        for (std::size_t s = 0; s < kBentUpSizes; ++s) {
            const double A = rcdesign::kBars[s].area;
            double n = common::Int(checked(rows.Aw[i] / A + 0.9));
            if (gradeII && (s == kD28 || s == kD32))
                n = common::Int(checked(3.4 * rows.Aw[i] / A / 3.2 + 0.9));
            if (gradeII && (s == kD24 || s == kD30))
                n = 0;
            rows.count[s][i] = n;
        }
        // The report shows each area cut to four decimals, and the table keeps it so.
        rows.Aw[i] = checked(common::cutTo(rows.Aw[i], 4));
    }

    const double h0 = (d.h0m + d.h0s) / 2;
    const double Sv = checked(divide(divide(checked(0.0033 * (2 + d.p) * squareRoot(d.R) * d.nk * d.ak * d.Rgk *
                                                    d.b * h0 * h0),
                                            Qp),
                                     Qp));
    return {checked(common::cutTo(d.ak, 4)), checked(common::cutTo(Sv, 3)), nr};
}

void appendDesignData(const ShearForm& form, common::ReportSink& report)
{
    const std::string indent(7, ' ');
    report.appendLine("");
    report.appendLine("       ～～～～～～～受弯构件斜截面强度计算～～～～～～～");
    report.appendLine("");
    report.appendLine("                     《设计资料》");
    report.appendLine("");
    const std::pair<const char*, const std::string*> echoes[] = {
        {"混凝土标号=", &form.Combo1},         {"弯起钢筋等级=", &form.Combo2},
        {"箍筋强度等级=", &form.Combo3},       {"箍筋肢数=", &form.Combo4},
        {"箍筋直径(mm)=", &form.Combo5},       {"梁的计算跨径(m)=", &form.Text[0]},
        {"梁的支点剪力(KN)=", &form.Text[1]},  {"梁的跨中剪力(KN)=", &form.Text[2]},
        {form.Label9.c_str(), &form.Text[3]},  {"梁的截面高度(m)=", &form.Text[4]},
        {"受拉筋配筋率(%)=", &form.Text[5]},   {"跨中主筋保护层(m)=", &form.Text[6]},
        {"支点主筋保护层(m)=", &form.Text[7]}, {"受压筋保护层(m)=", &form.Text[8]},
    };
    for (const auto& [label, text] : echoes)
        report.appendLine(indent + label + *text);
    report.appendLine("");
    report.appendLine("                     《计算结果》");
}

void appendDesign(const ShearDesign& result, const ShearData& d, const BentUpRows& rows,
                  common::ReportSink& report)
{
    using common::numberText;
    const std::string three(3, ' ');
    report.appendLine("");
    report.appendLine("          －－－－－－－箍筋计算结果－－－－－－－");
    report.appendLine("");
    report.appendLine("       肢数  " + three + "单肢面积(cm2)  " + three + "间距(cm)");
    report.appendLine(std::string(7, ' ') + numberText(d.nk) + std::string(8, ' ') + numberText(result.ak) +
                      std::string(11, ' ') + numberText(result.Sv));
    report.appendLine("");
    report.appendLine("          －－－－－－－弯起钢筋计算结果－－－－－－－");
    report.appendLine("");
    report.appendLine("       排数" + three + "面积(cm2)" + three + "D12" + three +
                      "D14  D16  D18  D20  D22  D24  D25  D28  D30  D32");
    for (double i = 1; i <= result.nr; ++i) {
        std::string line = std::string(7, ' ') + numberText(i) + std::string(5, ' ') +
                           common::formatMask(rows.Aw[i], "0##.0000") + std::string(4, ' ') +
                           common::formatMask(rows.count[0][i], "0##");
        for (std::size_t s = 1; s < kBentUpSizes; ++s)
            line += three + numberText(rows.count[s][i]);
        report.appendLine(line);
    }
}

}  // namespace

namespace {

// What the run decides before it designs. A negative width, steel ratio or
// number of stirrup legs, or main steel beyond the compression face, would be
// designed into a negative stirrup spacing or leg count, or judged by
// negative limits.
ShearDesignResult::Outcome outcome(const ShearData& d)
{
    const bool impossible = d.b < 0 || d.h0m < 0 || d.h0s < 0 || d.nk < 0 || d.p < 0;
    if (impossible || d.Q0 > d.Qmax)
        return ShearDesignResult::Outcome::SectionTooSmall;
    if (d.Q0 < d.Qc)
        return ShearDesignResult::Outcome::ConcreteAlone;
    return ShearDesignResult::Outcome::Designed;
}

}  // namespace

ShearDesignResult designShearReinforcement(const ShearForm& form, BentUpRows& rows)
{
    const ShearData d = readForm(form);
    ShearDesignResult r{outcome(d)};
    if (r.outcome == ShearDesignResult::Outcome::Designed) {
        const ShearDesign result = design(d, rows);
        r.nk = d.nk;
        r.ak = result.ak;
        r.Sv = result.Sv;
        r.nr = result.nr;
    }
    return r;
}

void runShearReinforcement(const ShearForm& form, BentUpRows& rows, common::ReportSink& report,
                           const std::function<void()>& noReinforcementNeeded)
{
    const ShearData d = readForm(form);
    switch (outcome(d)) {
    case ShearDesignResult::Outcome::SectionTooSmall:
        throw common::InputRejected("不符合要求，请增大截面面积！", "");
    case ShearDesignResult::Outcome::ConcreteAlone:
        noReinforcementNeeded();
        appendDesignData(form, report);
        report.appendLine("       不需要进行配筋计算，仅按设计规范配置构造钢筋即可！");
        report.appendLine("");
        return;
    case ShearDesignResult::Outcome::Designed:
        break;
    }
    const ShearDesign result = design(d, rows);
    appendDesignData(form, report);
    appendDesign(result, d, rows, report);
}

}  // namespace rcwindows

/*
 * Checks the crack width and deflection of a reinforced concrete beam or slab to JTG 3362-2018
 * from the texts of a window's fields, then turns the results into field texts and a report.
 * crackAndDeflection looks up the three list entries, then reads and range-checks each field in
 * window order, throwing FieldRejected for the first bad field. It fills a CrackDeflectionResult
 * with the inputs and the results of crackWidth and deflection. resultTexts and
 * writeCrackDeflectionReport only format that result, and the report also needs the same form it
 * was built from. Both share the masks below, so the fields and the report show the same digits.
 */
#include "crackdeflectionrun.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "fieldnumber.h"
#include "fieldrejected.h"
#include "jtg3362/materials.h"
#include "numbertext.h"
#include "reportparts.h"

namespace rcwindows {

namespace {

using namespace rcdesign::jtg3362;
using common::maskedNumberText;
using common::numberText;
using loads::report::kIndent;

// Title of every refusal this run raises.
const char* const kTitle = "输入出错";

// [[noreturn]] lets callers use a parsed value right after a failed check, as the txtn check does
// when it reads d->size().
[[noreturn]] void refuse(const char* field, const char* message)
{
    throw common::FieldRejected(field, message, kTitle);
}

// The one number a field holds when it lies in the field's range (ok), else
// the field's refusal.
template <typename InRange>
double number(const std::string& text, const char* field, const char* message, InRange ok)
{
    // No number, or a number outside ok, gives the same refusal carrying the field name, the
    // message and the shared title.
    const std::optional<double> x = common::exactFieldNumber(text);
    if (!x || !ok(*x))
        refuse(field, message);
    return *x;
}

// The numbers of a field holding one or more separated by blanks (ASCII or
// the full-width blank of Chinese input).
std::optional<std::vector<double>> numbers(std::string text)
{
    // Each full-width blank is turned into an ASCII blank first, so the split only has to look for
    // space and tab.
    static const std::string wide = "\xE3\x80\x80";
    for (std::size_t at = text.find(wide); at != std::string::npos; at = text.find(wide, at))
        text.replace(at, wide.size(), " ");
    std::vector<double> values;
    std::size_t start = 0;
    while (true) {
        start = text.find_first_not_of(" \t", start);
        if (start == std::string::npos)
            break;
        const std::size_t end = text.find_first_of(" \t", start);
        // When no separator follows, end is npos and substr takes the rest of the text; start then
        // becomes npos and the next search ends the loop. One bad token rejects the whole field.
        const std::optional<double> x = common::exactNumber(text.substr(start, end - start));
        if (!x)
            return std::nullopt;
        values.push_back(*x);
        start = end;
    }
    // A field holding only blanks counts as having no numbers.
    if (values.empty())
        return std::nullopt;
    return values;
}

// Refusal messages, one per field, each stating the range its check below enforces.
const char* const kB = "腹板宽度b须为大于0的数（mm）。";
const char* const kH = "梁高h须为大于0的数（mm）。";
const char* const kBf = "翼缘宽度b′f须为不小于b的数（mm）。";
const char* const kHf = "翼缘厚度h′f须为大于0且小于h的数（mm）。";
const char* const kAs = "钢筋面积As须为大于0的数（mm²）。";
const char* const kD = "钢筋直径d须为大于0的数（mm），几种直径以空格分开。";
const char* const kN = "钢筋根数n须为正整数，以空格分开，个数与直径d相同。";
const char* const kC = "净保护层c须为不小于0的数（mm）。";
const char* const kAsDepth = "钢筋重心至受拉边as须为大于0且小于h的数（mm）。";
const char* const kMs = "频遇组合Ms须为大于0的数（kN·m）。";
const char* const kMl = "准永久组合Ml须为不小于0且不大于Ms的数（kN·m）。";
const char* const kMG = "永久作用MG须为不小于0且不大于Ms的数（kN·m）。";
const char* const kL = "计算跨径l须为大于0的数（m）。";

std::string mm(double x) { return numberText(x) + "mm"; }

// Masks of the results, shared by the fields and the report.
constexpr const char* kStress = "0.00";     // σss, MPa
constexpr const char* kRatio = "0.0000";    // ρte, C2, γ
constexpr const char* kWidth = "0.0000";    // Wcr, mm
constexpr const char* kLimit = "0.00";      // crack width limit, mm
constexpr const char* kMoment = "0.00";     // kN·m
constexpr const char* kStiffness = "0.0";   // kN·m²
constexpr const char* kEta = "0.000";       // ηθ, αEs
constexpr const char* kLength = "0.00";     // deflections, depths, mm
constexpr const char* kWhole = "0";         // I0, Icr mm⁴; W0, S0 mm³

// N·mm² as kN·m² (1 kN·m² = 10⁹ N·mm²).
double kNm2(double Nmm2) { return Nmm2 / 1e9; }

std::string verdict(bool ok) { return ok ? "满足" : "不满足"; }

}  // namespace

CrackDeflectionResult crackAndDeflection(const CrackDeflectionForm& f)
{
    const std::optional<Concrete> concreteClass = concrete(f.cbohnt);
    const std::optional<Steel> bars = steel(f.cbogj);
    const std::optional<double> limit = crackWidthLimit(f.cbohj);
    // An unknown list entry fails the run before any field is read or refused.
    if (!concreteClass || !bars || !limit)
        throw common::RunFailure("no such list entry");

    // In the order of the fields on the window.
    const auto positive = [](double x) { return x > 0; };
    const double b = number(f.txtb, "txtb", kB, positive);
    const double h = number(f.txth, "txth", kH, positive);
    double bf = 0, hf = 0;
    if (f.tee) {
        // bf and hf stay 0 for a rectangular section and are read only for a T-section; b′f is
        // checked against the b already read and h′f against h.
        bf = number(f.txtbf, "txtbf", kBf, [b](double x) { return x >= b; });
        hf = number(f.txthf, "txthf", kHf, [h](double x) { return x > 0 && x < h; });
    }
    const double As = number(f.txtasl, "txtasl", kAs, positive);
    const std::optional<std::vector<double>> d = numbers(f.txtd);
    // Every diameter must be above 0, and d is read before n because n must have as many entries
    // as d.
    if (!d || !std::all_of(d->begin(), d->end(), positive))
        refuse("txtd", kD);
    const std::optional<std::vector<double>> n = numbers(f.txtn);
    // Whole means at least 1 with no fractional part, so 2.0 passes and 2.5 does not.
    const auto whole = [](double x) { return x >= 1 && x == std::floor(x); };
    if (!n || n->size() != d->size() || !std::all_of(n->begin(), n->end(), whole))
        refuse("txtn", kN);
    const double c = number(f.txtc, "txtc", kC, [](double x) { return x >= 0; });
    const double as = number(f.txtas, "txtas", kAsDepth, [h](double x) { return x > 0 && x < h; });
    const double Ms = number(f.txtms, "txtms", kMs, positive);
    // Ml and MG are limited by the Ms already read, so Ms must be parsed before them.
    const auto upToMs = [Ms](double x) { return x >= 0 && x <= Ms; };
    const double Ml = number(f.txtml, "txtml", kMl, upToMs);
    const double MG = number(f.txtmg, "txtmg", kMG, upToMs);
    const double l = number(f.txtl, "txtl", kL, positive);

    // Value-initialized, so members not set below start at zero.
    CrackDeflectionResult r{};
    // Effective depth: h = 800 and as = 60 give h0 = 740 mm.
    const double h0 = h - as;
    r.barSizes = static_cast<int>(d->size());
    // The aggregate order must follow CrackInput's members; the report later reads the equivalent
    // diameter back from crackInput.d.
    r.crackInput = {b, as, h0, As, equivalentDiameter(*d, *n), f.chkhj, c, bars->plain, f.chkhy, f.slab,
                    bars->Es, Ms, Ml};
    r.crack = crackWidth(r.crackInput);
    r.crackLimit = *limit;
    // A width equal to the limit passes.
    r.crackOk = r.crack.Wcr <= r.crackLimit;
    const BeamSection section{f.tee, b, h, bf, hf, h0, As, bars->Es, concreteClass->Ec, concreteClass->ftk};
    // Deflection uses Ms and MG, while the crack width uses Ms and Ml.
    r.deflectionInput = {section, concreteClass->fcuk, Ms, MG, l};
    r.deflection = deflection(r.deflectionInput);
    return r;
}

CrackDeflectionTexts resultTexts(const CrackDeflectionResult& r)
{
    const DeflectionResult& d = r.deflection;
    // The order must follow CrackDeflectionTexts' members; stiffnesses go from N·mm² to kN·m²
    // first, so 2.5e13 becomes 25000.
    return {maskedNumberText(r.crack.sigmaSs, kStress),
            maskedNumberText(r.crack.rhoTe, kRatio),
            maskedNumberText(r.crack.Wcr, kWidth),
            maskedNumberText(r.crackLimit, kLimit),
            verdict(r.crackOk),
            maskedNumberText(d.uncracked.Mcr, kMoment),
            maskedNumberText(kNm2(d.B0), kStiffness),
            maskedNumberText(kNm2(d.B), kStiffness),
            maskedNumberText(d.eta, kEta),
            maskedNumberText(d.fLive, kLength),
            maskedNumberText(d.liveLimit, kLength),
            verdict(d.liveOk),
            maskedNumberText(d.camber, kLength)};
}

void writeCrackDeflectionReport(common::ReportSink& report, const CrackDeflectionForm& f,
                                const CrackDeflectionResult& r)
{
    namespace part = loads::report;
    const auto line = [&](const std::string& text) { report.appendLine(kIndent + text); };
    const auto masked = [](double x, const char* mask) { return maskedNumberText(x, mask); };
    const CrackInput& ci = r.crackInput;
    const CrackResult& cr = r.crack;
    const DeflectionInput& di = r.deflectionInput;
    const BeamSection& s = di.section;
    const DeflectionResult& d = r.deflection;

    // The inputs come from the result, but the list entries and the d and n texts come from the
    // form as typed, so f must be the form r was built from.
    part::heading(report, "～～～～～～裂缝宽度与挠度验算（JTG 3362-2018）～～～～～～");
    line("－－－－－－－－输入数据－－－－－－－－");
    report.appendLine("");
    if (s.tee)
        line("截面：T形（翼缘受压）  b＝" + mm(s.b) + "  h＝" + mm(s.h) + "  b′f＝" + mm(s.bf) + "  h′f＝" +
             mm(s.hf));
    else
        line("截面：矩形  b＝" + mm(s.b) + "  h＝" + mm(s.h));
    line("混凝土：" + f.cbohnt + "  Ec＝" + numberText(s.Ec) + "MPa  ftk＝" + numberText(s.ftk) + "MPa");
    // Plain bars take precedence over the epoxy label when both flags are set.
    line("受拉钢筋：" + f.cbogj + (ci.plainBars ? "（光圆）" : ci.epoxyCoated ? "（环氧涂层）" : "") +
         "  Es＝" + numberText(s.Es) + "MPa  As＝" + numberText(s.As) + "mm²");
    line("钢筋直径d＝" + f.txtd + "mm  根数n＝" + f.txtn + (ci.weldedSkeleton ? "  焊接骨架" : ""));
    line("净保护层c＝" + mm(ci.c) + "  as＝" + mm(ci.as) + "  h0＝h－as＝" + mm(s.h0));
    line(std::string("构件：") + (ci.slab ? "板" : "梁") + "  环境类别：" + f.cbohj);
    line("频遇组合Ms＝" + numberText(ci.Ms) + "kN·m  准永久组合Ml＝" + numberText(ci.Ml) + "kN·m  永久作用MG＝" +
         numberText(di.MG) + "kN·m");
    line("计算跨径l＝" + numberText(di.l) + "m");

    part::heading(report, "－－－－－－－－裂缝宽度（第6.4节）－－－－－－－－");
    line("σss＝Ms/(0.87·As·h0)＝" + masked(cr.sigmaSs, kStress) + "MPa（式6.4.4-2）");
    line("ρte＝As/(2·as·b)＝" + masked(cr.rhoTeComputed, kRatio) + "（第6.4.5条，b为腹板宽度）");
    // A clamp line appears only when crackWidth limited ρte; the value printed above is the one
    // computed before clamping.
    if (cr.rhoClamp == RatioClamp::Upper)
        line("ρte＞0.1，取ρte＝0.1（第6.4.5条）");
    else if (cr.rhoClamp == RatioClamp::Lower)
        line("ρte＜0.01，取ρte＝0.01（第6.4.5条）");
    line("C1＝" + numberText(cr.C1) + (ci.plainBars ? "（光圆钢筋）" : ci.epoxyCoated ? "（环氧涂层带肋钢筋）" : "（带肋钢筋）") +
         "  C2＝1＋0.5·Ml/Ms＝" + masked(cr.C2, kRatio) + "  C3＝" + numberText(cr.C3) +
         (ci.slab ? "（板式受弯构件）" : "（其他受弯构件）") + "（第6.4.3条）");
    if (cr.coverCapped)
        line("c＝" + mm(ci.c) + "＞50mm，按c＝50mm计（第6.4.3条）");
    // The equivalent diameter is printed only when more than one bar size was given.
    if (r.barSizes > 1)
        line("换算直径de＝Σn·d²/Σn·d＝" + masked(ci.d, kLength) + "mm（表6.4.3）");
    if (ci.weldedSkeleton)
        line("焊接骨架：d＝1.3×" + masked(ci.d, kLength) + "＝" + masked(cr.d, kLength) + "mm（表6.4.3）");
    line("Wcr＝C1·C2·C3·(σss/Es)·(c＋d)/(0.36＋1.7ρte)＝" + masked(cr.Wcr, kWidth) + "mm（式6.4.3-1）");
    line("裂缝宽度限值（表6.4.2，" + f.cbohj + "类环境）＝" + masked(r.crackLimit, kLimit) + "mm");
    // The comparison sign and the verdict both follow crackOk, so they always agree.
    line("Wcr" + std::string(r.crackOk ? "≤" : "＞") + "限值，" + verdict(r.crackOk) + "要求");

    part::heading(report, "－－－－－－－－挠度与预拱度（第6.5节）－－－－－－－－");
    line("换算截面：I0、W0、S0按混凝土全截面" + std::string(s.tee ? "（计入受压翼缘）" : "") +
         "加(αEs－1)·As（置于h0处）计算，Icr按受压区混凝土加αEs·As计算，αEs＝Es/Ec");
    line("αEs＝" + masked(d.uncracked.alphaEs, kEta) + "  y0＝" + masked(d.uncracked.y0, kLength) +
         "mm（自受压边）  I0＝" + masked(d.uncracked.I0, kWhole) + "mm⁴");
    line("W0＝I0/(h－y0)＝" + masked(d.uncracked.W0, kWhole) + "mm³  S0＝" + masked(d.uncracked.S0, kWhole) +
         "mm³");
    line("γ＝2·S0/W0＝" + masked(d.uncracked.gamma, kRatio) + "（式6.5.2-8）");
    line("Mcr＝γ·ftk·W0＝" + masked(d.uncracked.Mcr, kMoment) + "kN·m（式6.5.2-3）");
    line("开裂截面：x＝" + masked(d.cracked.x, kLength) + "mm" +
         (s.tee ? (d.cracked.inWeb ? "＞h′f（受压区进入腹板）" : "≤h′f（按宽b′f的矩形）") : "") + "  Icr＝" +
         masked(d.cracked.Icr, kWhole) + "mm⁴");
    line("B0＝0.95·Ec·I0＝" + masked(kNm2(d.B0), kStiffness) + "kN·m²  Bcr＝Ec·Icr＝" +
         masked(kNm2(d.Bcr), kStiffness) + "kN·m²（第6.5.2条）");
    // Which stiffness formula is named follows deflection's belowCracking flag, not a comparison
    // made here.
    if (d.belowCracking)
        line("Ms＜Mcr，B＝B0＝" + masked(kNm2(d.B), kStiffness) + "kN·m²（式6.5.2-2）");
    else
        line("Ms≥Mcr，B＝B0/[(Mcr/Ms)²＋(1－(Mcr/Ms)²)·B0/Bcr]＝" + masked(kNm2(d.B), kStiffness) +
             "kN·m²（式6.5.2-1）");
    line("f＝5/48·M·l²/B（第6.5.1条），各项挠度均用频遇组合Ms的刚度B");
    line("Ms的短期挠度f(Ms)＝" + masked(d.fMs, kLength) + "mm");
    line("长期增长系数ηθ＝" + masked(d.eta, kEta) + "（第6.5.3条）");
    line("汽车和人群长期挠度fQ＝ηθ·f(Ms－MG)＝" + masked(d.fLive, kLength) + "mm" +
         (d.liveOk ? "≤" : "＞") + "l/600＝" + masked(d.liveLimit, kLength) + "mm，" + verdict(d.liveOk) +
         "要求（第6.5.3条）");
    line("频遇组合长期挠度fl＝ηθ·f(Ms)＝" + masked(d.fLong, kLength) + "mm" + (d.camberNeeded ? "＞" : "≤") +
         "l/1600＝" + masked(d.camberLimit, kLength) + "mm（第6.5.5条）");
    // The camber line follows deflection's camberNeeded flag; without it the report says no camber
    // is needed.
    if (d.camberNeeded)
        line("应设预拱度＝ηθ·[f(MG)＋½·f(Ms－MG)]＝" + masked(d.camber, kLength) + "mm");
    else
        line("可不设预拱度");
    report.appendLine("");
}

}  // namespace rcwindows

#include "shear.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rcdesign::jtg3362 {

using common::checked;
using common::divide;
using common::squareRoot;

namespace {

// sin θs of the bent-up bars, θs = 45°.
constexpr double kSin45 = std::numbers::sqrt2 / 2;

}  // namespace

ShearCase shearCase(const ShearForm& f)
{
    const std::optional<Concrete> concrete = jtg3362::concrete(f.concrete);
    const std::optional<Steel> bent = steel(f.bentSteel);
    const std::optional<Steel> stirrup = steel(f.stirrupSteel);
    if (!concrete || !bent || !stirrup)
        throw common::RunFailure("grade not in the tables");
    ShearCase c;
    c.solidSlab = f.solidSlab;
    c.fcuk = concrete->fcuk;
    c.ftd = concrete->ftd;
    c.fsdBent = bent->fsd;
    c.fsv = stirrupStrength(*stirrup);
    c.plainStirrups = stirrup->plain;
    c.legs = f.legs;
    c.d = f.d;
    c.L = fieldValue(f.L, "txtl", "计算跨径L(m)应大于0！", [](double v) { return v > 0; });
    c.Vm = fieldValue(f.Vm, "txtvm", "跨中剪力γ0Vl/2(kN)应不小于0！", [](double v) { return v >= 0; });
    c.V0 = fieldValue(f.V0, "txtv0", "支点剪力γ0V0(kN)应大于跨中剪力γ0Vl/2！", [&](double v) { return v > c.Vm; });
    c.b = fieldValue(f.b, "txtb", "腹板或板宽度b(mm)应大于0！", [](double v) { return v > 0; });
    c.h = fieldValue(f.h, "txth", "截面高度h(mm)应大于0且小于计算跨径L！",
                     [&](double v) { return v > 0 && v < c.L * 1000; });
    c.P = fieldValue(f.P, "txtp", "纵向受拉钢筋配筋率P(%)应不小于0！", [](double v) { return v >= 0; });
    auto cover = [&](double v) { return v >= 0 && v < c.h; };
    c.a1 = fieldValue(f.a1, "txta1", "跨中主筋合力点至受拉边缘的距离a1(mm)应不小于0且小于截面高度h！", cover);
    c.a2 = fieldValue(f.a2, "txta2", "支点主筋合力点至受拉边缘的距离a2(mm)应不小于0且小于截面高度h！", cover);
    c.asPrime = fieldValue(f.asPrime, "txtasy",
                           "受压钢筋合力点至受压边缘的距离a′s(mm)应不小于0且小于跨中有效高度h－a1！",
                           [&](double v) { return v >= 0 && v < c.h - c.a1; });
    return c;
}

ShearDesign designShear(const ShearCase& c)
{
    ShearDesign r;
    r.h0m = c.h - c.a1;
    r.h0s = c.h - c.a2;
    const double sqrtFcuk = std::sqrt(c.fcuk);

    // 5.2.11 at the support; 5.2.12 with the mid-span depth.
    r.upper = checked(0.51e-3 * sqrtFcuk * c.b * r.h0s);
    if (c.V0 > r.upper)
        throw common::InputRejected(kShearSectionTooSmall, "");
    r.lower = checked(0.50e-3 * c.ftd * c.b * r.h0m * (c.solidSlab ? 1.25 : 1.0));
    if (c.V0 <= r.lower) {
        r.detailingOnly = true;
        return r;
    }

    // V′ at h/2 from the support on the linear envelope; 60 % of it to the
    // concrete and the stirrups (5.2.13 item 1).
    const double Lh = checked(500 * c.L);
    r.Vp = checked(c.V0 - divide(checked((c.V0 - c.Vm) * (c.h / 2)), Lh));
    r.Vcs = 0.6 * r.Vp;

    // 5.2.13-1 with α1 = 1 and ξ = 0.6 (the 0.6 is the share in Vcs).
    r.alpha3 = c.solidSlab ? 1.0 : 1.1;
    r.P = std::min(c.P, 2.5);
    r.h0 = (r.h0m + r.h0s) / 2;
    r.Asv = checked(c.legs * barArea(c.d));
    r.Sv = divide(checked(r.alpha3 * r.alpha3 * 0.2e-6 * (2 + 0.6 * r.P) * sqrtFcuk * r.Asv * c.fsv * c.b * r.h0 *
                          r.h0),
                  checked(r.Vcs * r.Vcs));
    r.rhoSv = checked(100 * divide(r.Asv, checked(r.Sv * c.b)));
    r.rhoSvMin = c.plainStirrups ? 0.14 : 0.11;

    // Bent-up rows (5.2.13 items 3–6) over the length Lw from the support
    // where the shear exceeds Vcs, sb = h0m − a′s apart: the first row takes
    // 0.4·V′, each next one the excess over Vcs where it stands.
    r.Lw = checked(Lh * divide(c.V0 - r.Vcs, c.V0 - c.Vm));
    r.sb = r.h0m - c.asPrime;
    const double rows = std::floor(checked(divide(r.Lw - c.h / 2, r.h0s) + 1.5));
    if (rows > kMaxBentRows)
        throw common::RunFailure("more bent-up rows than the table holds");
    r.rows = std::max(0L, static_cast<long>(rows));
    for (long i = 1; i <= r.rows; ++i) {
        BentRow& row = r.row[i];
        // A row past the length Lw takes no shear and needs no bars.
        row.Vsb = i == 1 ? 0.4 * r.Vp : std::max(0.0, checked((c.V0 - r.Vcs) * divide(r.Lw - (i - 1) * r.sb, r.Lw)));
        row.Asb = checked(1333.33 * row.Vsb / (c.fsdBent * kSin45));  // 5.2.13-2
        row.bars = barCounts(row.Asb);
    }
    return r;
}

}  // namespace rcdesign::jtg3362

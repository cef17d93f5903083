// The current-code windows' runs: the 1985 result beside the JTG 3362-2018
// one, from the 1985 calculations, and the defaults of the 1985 lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "comparisongrades.h"
#include "flexurecomparison.h"
#include "shearcomparison.h"

namespace rcwindows {
namespace {

// The tolerance is relative to the expected value, so an expected zero would demand an exact
// match.
void expectNear(double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-4 * std::abs(expected)); }

// F2: b 300, h 600, as 60, C30, HRB400, γ0Md 250; 1985: 30号, Ⅱ级 both.
FlexureComparisonForm rectangleF2()
{
    FlexureComparisonForm form;
    rcdesign::jtg3362::FlexureForm& f = form.current;
    f.concrete = "C30", f.tensionSteel = "HRB400", f.compressionSteel = "HRB400";
    // Commas chain the assignments into one statement.
    f.b = 300, f.h = 600, f.as = 60, f.asPrime = 40, f.AsPrime = 0, f.Md = 250;
    form.shape = "矩形";
    form.concrete1985 = "30号", form.steel1985 = "Ⅱ级";
    return form;
}

TEST(FlexureComparison, DesignBesideThe1985Design)
{
    const FlexureComparison r = compareFlexure(rectangleF2());
    // The form is in design mode by default, so the design result is expected; the next test turns
    // design off and expects the check result instead.
    ASSERT_TRUE(r.design);
    expectNear(r.design->As, 1589.35);
    ASSERT_FALSE(r.old.stopped);
    // 1985: x = 54 − √(54² − 2500·250/(17.5·30)) cm; Ag 19.24 cm² as it rounds.
    expectNear(r.old.x, 124.61);
    // 19.24 cm² is 1924 mm², and the rounding makes an exact comparison possible.
    EXPECT_DOUBLE_EQ(r.old.Ag, 1924.0);
    ASSERT_TRUE(r.ratio);
    // The ratio puts the 2018 steel area over the 1985 one.
    expectNear(*r.ratio, 1589.3548 / 1924.0);  // 0.826
}

TEST(FlexureComparison, CheckBesideThe1985Check)
{
    FlexureComparisonForm form = rectangleF2();
    form.current.design = false;
    // 5·π·20²/4 ≈ 1570.8 mm².
    form.current.As = 5 * std::numbers::pi * 20 * 20 / 4;  // 5Φ20
    const FlexureComparison r = compareFlexure(form);
    ASSERT_TRUE(r.check);
    expectNear(r.check->Mu, 247.464);
    // Mu 247.464 is below the 250 demand, so the 2018 check fails.
    EXPECT_FALSE(r.check->passed);
    expectNear(r.old.x, 101.73);
    // MP is compared exactly because it comes out rounded to two decimals.
    EXPECT_DOUBLE_EQ(r.old.MP, 208.99);
    ASSERT_TRUE(r.ratio);
    expectNear(*r.ratio, 247.464 / 208.99);  // 1.184
}

TEST(FlexureComparison, The1985SizeLimitLeavesThe2018ResultStanding)
{
    // 300 kN·m: the 1985 limit Ra·B·h0²/2/1250 is 17.5·30·54²/2500 = 612.4
    // kN·m at 30号, at 15号 (Ra 8.5) 297.4: the 1985 run stops.
    FlexureComparisonForm form = rectangleF2();
    form.concrete1985 = "15号";
    // 300 lies between the 15号 limit of 297.4 and the 30号 limit of 612.4, so only the 1985 run
    // stops.
    form.current.Md = 300;
    const FlexureComparison r = compareFlexure(form);
    ASSERT_TRUE(r.old.stopped);
    EXPECT_NE(r.old.stopped->find("截面尺寸需增大1！"), std::string::npos);
    // With no 1985 figure there is no ratio, yet the 2018 design below still exists.
    EXPECT_FALSE(r.ratio);
    ASSERT_TRUE(r.design);
    EXPECT_GT(r.design->As, 0);

    common::ReportLines report;
    writeFlexureReport(report, form, r);
    // The stop message is written with a seven-blank indent and a 1985 prefix.
    const std::string stop = std::string(7, ' ') + "1985年规范：截面尺寸需增大1！";
    EXPECT_NE(std::find(report.lines.begin(), report.lines.end(), stop), report.lines.end());
}

ShearComparisonForm tBeam()
{
    ShearComparisonForm form;
    rcdesign::jtg3362::ShearForm& f = form.current;
    f.concrete = "C30", f.bentSteel = "HRB400", f.stirrupSteel = "HPB300";
    f.legs = 2, f.d = 10;
    f.L = 19.5, f.V0 = 594.65, f.Vm = 169.42, f.b = 180, f.h = 1300, f.P = 1.608, f.a1 = 124.5, f.a2 = 52.9,
    f.asPrime = 48;
    // Legs and diameter go in twice, as numbers in the current form and as list texts for the 1985
    // run.
    form.legs = "2", form.diameter = "10";
    form.concrete1985 = "30号", form.bentSteel1985 = "Ⅲ级", form.stirrupSteel1985 = "Ⅰ级";
    return form;
}

TEST(ShearComparison, The1985UpperLimitUsesTheMidSpanDepth)
{
    // 1985: 0.051·√30·18·117.55 = 591.1 < 594.65: no 1985 figure; 2018 designs.
    const ShearComparison r = compareShear(tBeam());
    EXPECT_EQ(r.old.outcome, ShearDesignResult::Outcome::SectionTooSmall);
    expectNear(r.design.Sv, 353.0283);
}

TEST(ShearComparison, The1985DesignBeside)
{
    // γ0V0 500: 1985 Q′ = 500 − 330.58·130/975/2 = 477.961 kN,
    // Sv = 0.0033·(2 + 1.608)·√30·2·0.785398·240·18·121.13²/Q′² cm.
    ShearComparisonForm form = tBeam();
    form.current.V0 = 500;
    const ShearComparison r = compareShear(form);
    ASSERT_EQ(r.old.outcome, ShearDesignResult::Outcome::Designed);
    // 500 − 330.58·130/975/2 = 500 − 22.039 = 477.961 kN, the same Q′ as in the comment above.
    const double Qp = 500 - (500 - 169.42) * 130 / 975 / 2;
    const double Sv = 0.0033 * 3.608 * std::sqrt(30.0) * 2 * 0.78539815 * 240 * 18 * 121.13 * 121.13 / (Qp * Qp);
    EXPECT_NEAR(r.old.Sv, Sv, 0.002);  // the 1985 run cuts to 0.001 cm
    EXPECT_GT(r.old.nr, 0);
}

TEST(ShearComparison, DeckSlabNeedsDetailingOnlyInBoth)
{
    ShearComparisonForm form = tBeam();
    rcdesign::jtg3362::ShearForm& f = form.current;
    // Marking the section as a solid slab raises the concrete's share in the 2018 design.
    f.solidSlab = true;
    f.d = 8, form.diameter = "8";
    f.L = 2, f.V0 = 60.518, f.Vm = 20, f.b = 1000, f.h = 140, f.P = 1.09, f.a1 = 36, f.a2 = 36, f.asPrime = 30;
    const ShearComparison r = compareShear(form);
    EXPECT_TRUE(r.design.detailingOnly);  // 90.35 ≥ 60.518
    EXPECT_EQ(r.old.outcome, ShearDesignResult::Outcome::ConcreteAlone);  // 86.45 > 60.518
}

TEST(ComparisonGrades, DefaultsOfThe1985Lists)
{
    // Current grades with no 1985 grade of the same strength map to the next lower one: C35 to
    // 30号, C80 to 60号.
    const std::pair<const char*, const char*> concrete[] = {{"C25", "25号"}, {"C30", "30号"}, {"C35", "30号"},
                                                            {"C40", "40号"}, {"C45", "40号"}, {"C50", "50号"},
                                                            {"C55", "50号"}, {"C60", "60号"}, {"C80", "60号"}};
    for (const auto& [current, old] : concrete)
        EXPECT_EQ(concrete1985For(current), old) << current;
    EXPECT_EQ(steel1985For("HPB300"), "Ⅰ级");
    for (const char* grade : {"HRB400", "HRBF400", "RRB400", "HRB500"})
        EXPECT_EQ(steel1985For(grade), "Ⅲ级") << grade;
}

}  // namespace
}  // namespace rcwindows

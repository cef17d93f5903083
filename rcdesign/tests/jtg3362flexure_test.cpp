/*
 * Checks the jtg3362 flexure routines against worked cases, and checks the form validation that
 * feeds them. Design cases pass a section, materials and moment to designFlexure, then compare the
 * zone, depth x, required steel and ratio. Check cases pass a given As to checkFlexure and compare
 * x, Mu and the verdict. Refusal cases start from goodForm, alter one field and expect flexureCase
 * to throw FieldRefused naming that field. The rectangle and tGirder helpers build the sections
 * that all three groups share.
 */
#include "jtg3362/flexure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace rcdesign::jtg3362 {
namespace {

// Expected values are the worked cases of the current-code rules (§9.1),
// exact arithmetic of 5.2.2–5.2.4 and 5.2.7; matched to 1e-4 relative.
void expectNear(double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-4 * std::abs(expected)); }

// C30 with HRB400 on both sides: fcd 13.8, ftd 1.39, fsd = f′sd = 330, ξb 0.53.
constexpr FlexureMaterials kC30Hrb400{13.8, 1.39, 330, 330, 0.53};
// The published deck slab, 2004-era steel: fsd = f′sd = 280, ξb 0.56.
constexpr FlexureMaterials kDeckSlab{13.8, 1.39, 280, 280, 0.56};

// Fields not set here keep FlexureSection's defaults. With asPrime and AsPrime left at 0 the
// section carries no given compression steel, and h0 is h − as, e.g. 600 − 60 = 540 for F2.
FlexureSection rectangle(double b, double h, double as, double asPrime = 0, double AsPrime = 0)
{
    FlexureSection s;
    s.b = b, s.h = h, s.as = as, s.asPrime = asPrime, s.AsPrime = AsPrime;
    return s;
}
// The T girder of F4: b′f 1600, h′f 110, b 180, h 1300, as 121 (h0 1179).
FlexureSection tGirder()
{
    FlexureSection s = rectangle(180, 1300, 121);
    s.tee = true, s.bf = 1600, s.hf = 110;
    return s;
}

// One design case holds the inputs, then the expected zone, x and As in mm, the required A′s (0
// when none is designed) and rho as a percent of b·h0, e.g. F2: 100·1589.35/(300·540) = 0.98108.
struct DesignCase {
    const char* name;
    FlexureSection section;
    FlexureMaterials materials;
    double Md;
    Zone zone;
    double x, As, AsPrime, rho;
};

class Jtg3362FlexureDesign : public testing::TestWithParam<DesignCase> {};

TEST_P(Jtg3362FlexureDesign, MatchesWorkedCase)
{
    const DesignCase& c = GetParam();
    const FlexureDesign r = designFlexure(c.section, c.materials, c.Md);
    EXPECT_EQ(r.zone, c.zone);
    expectNear(r.x, c.x);
    expectNear(r.As, c.As);
    expectNear(r.AsPrimeRequired, c.AsPrime);
    // A′s counts as designed exactly when the worked case needs any, so the flag and the area are
    // checked together.
    EXPECT_EQ(r.compressionDesigned, c.AsPrime > 0);
    expectNear(r.rho, c.rho);
}

// F3 traced: A′s = (300 − 284.38)e6/(330·420) = 112.70 and As = (13.8·250·243.8 + 330·112.70)/330
// = 2661.5. F4 stays in the flange at 2200 because that is below Mf = 2729.97, and enters the web
// at 3200. F2_gamma0_1_1 uses 275, which is 1.1 times F2's 250.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, Jtg3362FlexureDesign,
    testing::Values(
        DesignCase{"F1_deck_slab", rectangle(1000, 140, 40), kDeckSlab, 21.47, Zone::Rectangle, 17.0036, 838.034, 0,
                   0.838034},
        DesignCase{"F2_rectangle", rectangle(300, 600, 60), kC30Hrb400, 250, Zone::Rectangle, 126.688, 1589.35, 0,
                   0.98108},
        DesignCase{"F2_gamma0_1_1", rectangle(300, 600, 60), kC30Hrb400, 275, Zone::Rectangle, 141.566, 1776.0, 0,
                   1.09630},
        // Single steel at ξb·h0 = 243.8 resists 284.38 < 300: A′s designed.
        DesignCase{"F3_compression_steel", rectangle(250, 500, 40, 40), kC30Hrb400, 300, Zone::Rectangle, 243.8,
                   2661.52, 112.70, 2.3144},
        DesignCase{"F4_T_flange", tGirder(), kC30Hrb400, 2200, Zone::Flange, 87.78, 5873.1, 0, 2.7675},
        DesignCase{"F4_T_web", tGirder(), kC30Hrb400, 3200, Zone::Web, 304.75, 8825.9, 0, 4.1589}),
    [](const auto& info) { return std::string(info.param.name); });

// Here xb = 0.53·540 = 286.2, and 45·1.39/330 = 0.19 % falls under 0.20 %, so the floor governs
// for C30 with HRB400. Each bar count is the fewest bars of one size that cover As; for the first
// size, 14·113.1 = 1583.4 falls short of 1589.35 and 15 suffice. No A′s is designed, so
// compressionBars stays empty.
TEST(Jtg3362FlexureDesignDetails, LimitsMinimumSteelAndBarCounts)
{
    const FlexureDesign r = designFlexure(rectangle(300, 600, 60), kC30Hrb400, 250);
    expectNear(r.xb, 286.2);
    EXPECT_DOUBLE_EQ(r.rhoMin, 0.20);
    const BarCounts bars{15, 11, 8, 7, 6, 5, 4, 3, 2, 2};
    EXPECT_EQ(r.tensionBars, bars);
    EXPECT_EQ(r.compressionBars, BarCounts{});

    // 45·1.39/280 = 0.2234 % governs over 0.20 %.
    expectNear(designFlexure(rectangle(1000, 140, 40), kDeckSlab, 21.47).rhoMin, 0.223393);
    // The T's flange moment with h′f fully compressed: 13.8·1600·110·(1179 − 55).
    expectNear(designFlexure(tGirder(), kC30Hrb400, 2200).Mf, 2729.9712);

    // A light moment: ρ below ρmin, the bars cover As,min = 0.2 %·b·h0 = 324.
    const FlexureDesign light = designFlexure(rectangle(300, 600, 60), kC30Hrb400, 20);
    EXPECT_LT(light.rho, light.rhoMin);
    expectNear(light.AsMin, 324);
    EXPECT_EQ(light.tensionBars[0], 3);  // 3·113.1 ≥ 324
}

TEST(Jtg3362FlexureDesignDetails, GivenCompressionSteel)
{
    // A′s given and enough: x from the quadratic with M′ = f′sd·A′s·(h0 − a′s).
    // 1000 mm² of F3's section: M′ = 330·1000·420 = 138.6 kN·m,
    // x = 460 − √(460² − 2·161.4e6/(13.8·250)) = 124.32 ≥ 80, As = (13.8·250·x + 330000)/330.
    const FlexureDesign given = designFlexure(rectangle(250, 500, 40, 40, 1000), kC30Hrb400, 300);
    const double x = 460 - std::sqrt(460.0 * 460 - 2 * 161.4e6 / (13.8 * 250));
    expectNear(given.x, x);
    expectNear(given.As, (13.8 * 250 * x + 330000) / 330);
    EXPECT_FALSE(given.compressionDesigned);

    // A′s given but too little for 300 kN·m (x > ξb·h0): replaced by 112.70.
    const FlexureDesign short_ = designFlexure(rectangle(250, 500, 40, 40, 50), kC30Hrb400, 300);
    EXPECT_TRUE(short_.givenCompressionShort);
    expectNear(short_.AsPrimeRequired, 112.7035);

    // A′s given and x < 2a′s: moments about A′s, As = M/(fsd·(h0 − a′s)).
    const FlexureDesign shallow = designFlexure(rectangle(250, 500, 40, 40, 941), kC30Hrb400, 100);
    EXPECT_TRUE(shallow.aboutCompressionSteel);
    expectNear(shallow.As, 100e6 / (330 * 420.0));
}

// One check case holds the given As and moment, then the expected zone, x, Mu in kN·m and the
// verdicts. In every case passed agrees with Mu ≥ Md, e.g. F2c fails at 247.464 < 250.
struct CheckCase {
    const char* name;
    FlexureSection section;
    FlexureMaterials materials;
    double As, Md;
    Zone zone;
    double x, Mu;
    bool passed, aboutCompressionSteel;
};

class Jtg3362FlexureCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(Jtg3362FlexureCheck, MatchesWorkedCase)
{
    const CheckCase& c = GetParam();
    const FlexureCheck r = checkFlexure(c.section, c.materials, c.As, c.Md);
    EXPECT_EQ(r.zone, c.zone);
    expectNear(r.x, c.x);
    expectNear(r.Mu, c.Mu);
    EXPECT_EQ(r.passed, c.passed);
    EXPECT_EQ(r.aboutCompressionSteel, c.aboutCompressionSteel);
    // None of these cases reaches ξb·h0, so Mu comes from the actual x; the over-reinforced path
    // is tested separately below.
    EXPECT_FALSE(r.overReinforced);
}

// F2c traced: x = 330·1570.8/(13.8·300) = 125.21 and Mu = 4140·125.21·(540 − 62.6) = 247.46 kN·m.
// F3c1: x = 330·(1256 − 941)/(13.8·250) = 30.13 < 80, so Mu is taken about A′s: 330·1256·420 =
// 174.08 kN·m.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, Jtg3362FlexureCheck,
    testing::Values(
        CheckCase{"F1c_deck_slab", rectangle(1000, 140, 38.1), kDeckSlab, 1078, 21.47, Zone::Rectangle, 21.8725,
                  27.4565, true, false},
        CheckCase{"F1c_exact_7_bars", rectangle(1000, 140, 38.1), kDeckSlab, 7 * std::numbers::pi * 14 * 14 / 4,
                  21.47, Zone::Rectangle, 21.8637, 27.4468, true, false},
        CheckCase{"F2c_5_bars_20", rectangle(300, 600, 60), kC30Hrb400, 5 * std::numbers::pi * 20 * 20 / 4, 250,
                  Zone::Rectangle, 125.208, 247.464, false, false},
        CheckCase{"F3c1_zone_below_2as", rectangle(250, 500, 40, 40, 941), kC30Hrb400, 1256, 300, Zone::Rectangle,
                  30.1304, 174.0816, false, true},
        CheckCase{"F3c2_compression_steel", rectangle(250, 500, 40, 40, 402.1), kC30Hrb400, 2945.2, 300,
                  Zone::Rectangle, 243.253, 339.702, true, false},
        CheckCase{"F4c_T_flange", tGirder(), kC30Hrb400, 6836.1, 2200, Zone::Flange, 102.170, 2544.478, true, false},
        CheckCase{"F4c_T_web", tGirder(), kC30Hrb400, 8042, 3200, Zone::Web, 200.604, 2960.365, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Jtg3362FlexureCheckDetails, OverReinforcedTakesMuAtTheLimit)
{
    // F2's section with 4000 mm²: x = 330·4000/(13.8·300) = 318.84 > 286.2,
    // Mu = 13.8·300·286.2·(540 − 143.1) = 470.27 kN·m.
    const FlexureCheck r = checkFlexure(rectangle(300, 600, 60), kC30Hrb400, 4000, 250);
    EXPECT_TRUE(r.overReinforced);
    expectNear(r.x, 330 * 4000 / (13.8 * 300));
    expectNear(r.Mu, 13.8 * 300 * 286.2 * (540 - 143.1) / 1e6);
    // rho is reported in percent, 100·4000/(300·540) = 2.469.
    expectNear(r.rho, 100 * 4000 / (300 * 540.0));
}

// The refusals name the field that holds the value outside its range.
struct RefusalCase {
    const char* name;
    void (*change)(FlexureForm&);
    const char* field;
};

// This is the baseline the refusal cases alter. tee is left unset, so the section stays a
// rectangle until a case sets it. h0 here is 540, the value the asPrime_at_h0 case steps onto.
FlexureForm goodForm()
{
    FlexureForm f;
    f.concrete = "C30", f.tensionSteel = "HRB400", f.compressionSteel = "HRB400";
    f.b = 300, f.h = 600, f.bf = 1600, f.hf = 110, f.as = 60, f.asPrime = 40, f.AsPrime = 0, f.Md = 250, f.As = 1570;
    return f;
}

class Jtg3362FlexureRefusal : public testing::TestWithParam<RefusalCase> {};

// If flexureCase returns, FAIL ends the test; an exception other than FieldRefused escapes the
// catch and fails it too.
TEST_P(Jtg3362FlexureRefusal, NamesTheField)
{
    FlexureForm f = goodForm();
    GetParam().change(f);
    try {
        flexureCase(f);
        FAIL() << "accepted";
    } catch (const FieldRefused& refused) {
        EXPECT_EQ(refused.field(), GetParam().field);
        EXPECT_EQ(refused.title(), "输入出错");
    }
}

// C25 is refused with HRB400 tension steel. With HPB300 it is refused only once A′s is given,
// since the boundary test accepts an unused HRB400 compression grade at AsPrime 0. h0_zero sets as
// equal to h, and the flange cases bound bf by b = 300 and hf by h = 600.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Jtg3362FlexureRefusal,
    testing::Values(
        RefusalCase{"C25_with_HRB400", [](FlexureForm& f) { f.concrete = "C25"; }, "cbohnt"},
        RefusalCase{"C25_with_given_HRB500_compression",
                    [](FlexureForm& f) { f.concrete = "C25", f.tensionSteel = "HPB300", f.compressionSteel = "HRB500",
                                         f.AsPrime = 200; },
                    "cbohnt"},
        RefusalCase{"C75_no_xib", [](FlexureForm& f) { f.concrete = "C75"; }, "cbohnt"},
        RefusalCase{"C80_no_xib", [](FlexureForm& f) { f.concrete = "C80"; }, "cbohnt"},
        RefusalCase{"b_zero", [](FlexureForm& f) { f.b = 0; }, "txtb"},
        RefusalCase{"b_not_a_number", [](FlexureForm& f) { f.b.reset(); }, "txtb"},
        RefusalCase{"as_zero", [](FlexureForm& f) { f.as = 0; }, "txtas"},
        RefusalCase{"h0_zero", [](FlexureForm& f) { f.as = 600; }, "txtas"},
        RefusalCase{"asPrime_negative", [](FlexureForm& f) { f.asPrime = -1; }, "txtasy"},
        RefusalCase{"asPrime_at_h0", [](FlexureForm& f) { f.asPrime = 540; }, "txtasy"},
        RefusalCase{"AsPrime_negative", [](FlexureForm& f) { f.AsPrime = -1; }, "txtasyl"},
        RefusalCase{"Md_negative", [](FlexureForm& f) { f.Md = -0.01; }, "txtmd"},
        RefusalCase{"T_flange_narrower_than_web", [](FlexureForm& f) { f.tee = true, f.bf = 299; }, "txtbf"},
        RefusalCase{"T_flange_zero", [](FlexureForm& f) { f.tee = true, f.hf = 0; }, "txthf"},
        RefusalCase{"T_flange_whole_height", [](FlexureForm& f) { f.tee = true, f.hf = 600; }, "txthf"},
        RefusalCase{"check_As_zero", [](FlexureForm& f) { f.design = false, f.As = 0; }, "txtasl"}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero is accepted for Md and asPrime while −0.01 and −1 are refused, so those lower bounds are
// inclusive. C25 with HPB300 takes fsd 250 and ξb 0.58.
TEST(Jtg3362FlexureForm, AcceptsTheBoundaries)
{
    // C25 with HPB300 and an HRB400 compression list left unused; A′s 0, γ0Md 0.
    FlexureForm f = goodForm();
    f.concrete = "C25", f.tensionSteel = "HPB300", f.Md = 0, f.asPrime = 0;
    const FlexureCase c = flexureCase(f);
    EXPECT_DOUBLE_EQ(c.materials.fsd, 250);
    EXPECT_DOUBLE_EQ(c.materials.xib, 0.58);
    EXPECT_FALSE(c.section.tee);
    // A check reads As.
    f.design = false;
    EXPECT_DOUBLE_EQ(flexureCase(f).As, 1570);
}

}  // namespace
}  // namespace rcdesign::jtg3362

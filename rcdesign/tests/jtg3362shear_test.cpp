#include "jtg3362/shear.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rcdesign::jtg3362 {
namespace {

// Expected values: the worked cases of the current-code rules (§9.2), exact
// arithmetic of 5.2.11–5.2.13; matched to 1e-4 relative.
void expectNear(double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-4 * std::abs(expected)); }

// The 19.5 m T beam: C30, HRB400 bent bars, HPB300 stirrups, 2 legs of 10 mm.
ShearForm tBeam()
{
    ShearForm f;
    f.concrete = "C30", f.bentSteel = "HRB400", f.stirrupSteel = "HPB300";
    f.legs = 2, f.d = 10;
    f.L = 19.5, f.V0 = 594.65, f.Vm = 169.42, f.b = 180, f.h = 1300, f.P = 1.608, f.a1 = 124.5, f.a2 = 52.9,
    f.asPrime = 48;
    return f;
}

TEST(Jtg3362Shear, TBeamStirrupsAndBentRows)
{
    const ShearDesign r = designShear(shearCase(tBeam()));
    expectNear(r.upper, 627.053);  // with h0s 1247.1
    expectNear(r.lower, 147.055);  // with h0m 1175.5
    EXPECT_FALSE(r.detailingOnly);
    expectNear(r.Vp, 566.3013);
    expectNear(r.Vcs, 339.7808);
    expectNear(r.h0, 1211.3);
    expectNear(r.Asv, 157.0796);
    expectNear(r.Sv, 353.0283);
    expectNear(r.rhoSv, 0.247194);
    EXPECT_DOUBLE_EQ(r.rhoSvMin, 0.14);
    expectNear(r.Lw, 5843.84);
    expectNear(r.sb, 1127.5);
    ASSERT_EQ(r.rows, 5);
    const double Asb[] = {1294.334, 1175.338, 894.359, 613.379, 332.400};
    for (long i = 1; i <= 5; ++i)
        expectNear(r.row[i].Asb, Asb[i - 1]);
    EXPECT_EQ(r.row[1L].bars, (BarCounts{12, 9, 7, 6, 5, 4, 3, 3, 2, 2}));
}

TEST(Jtg3362Shear, PIsCappedAndSlabsTakeAlpha3One)
{
    // P 3.0 counts as 2.5; a solid slab's α3 = 1.0 divides Sv by 1.1².
    ShearForm f = tBeam();
    const double Sv = designShear(shearCase(f)).Sv;
    f.P = 3.0;
    expectNear(designShear(shearCase(f)).Sv, Sv * (2 + 0.6 * 2.5) / (2 + 0.6 * 1.608));
    f.P = 1.608;
    f.solidSlab = true;
    expectNear(designShear(shearCase(f)).Sv, Sv / 1.21);
}

TEST(Jtg3362Shear, DeckSlabNeedsDetailingOnly)
{
    ShearForm f;
    f.solidSlab = true;
    f.concrete = "C30", f.bentSteel = "HRB400", f.stirrupSteel = "HPB300";
    f.legs = 2, f.d = 8;
    f.L = 2, f.V0 = 60.518, f.Vm = 20, f.b = 1000, f.h = 140, f.P = 1.09, f.a1 = 36, f.a2 = 36, f.asPrime = 30;
    const ShearDesign r = designShear(shearCase(f));
    expectNear(r.lower, 1.25 * 0.50e-3 * 1.39 * 1000 * 104);  // 90.35
    EXPECT_TRUE(r.detailingOnly);
    EXPECT_EQ(r.rows, 0);
}

TEST(Jtg3362Shear, UpperLimitUsesTheSupportDepth)
{
    // 627.05 at the support passes; with a2 = a1 (h0 1175.5) the limit is 591.05 < 594.65.
    ShearForm f = tBeam();
    f.a2 = 124.5;
    try {
        designShear(shearCase(f));
        FAIL() << "accepted";
    } catch (const common::InputRejected& refused) {
        EXPECT_EQ(refused.text(), kShearSectionTooSmall);
        EXPECT_EQ(refused.title(), "");
    }
}

TEST(Jtg3362Shear, RowsPastTheLengthTakeNoSteelAndTooManyRowsFail)
{
    // Main steel low at mid-span (a1 30) and high at the support (a2 400):
    // rows 1270 apart, Lw = 9750·(440 − 0.6·V′)/340 = 5437.06 with
    // V′ = 440 − 340·650/9750; six rows, the sixth 912.9 past Lw.
    ShearForm f = tBeam();
    f.V0 = 440, f.Vm = 100, f.a1 = 30, f.a2 = 400, f.asPrime = 0;
    const ShearDesign r = designShear(shearCase(f));
    const double Vp = 440 - 340 * 650 / 9750.0;
    expectNear(r.Lw, 9750 * (440 - 0.6 * Vp) / 340);
    ASSERT_EQ(r.rows, 6);
    for (long i = 2; i <= 5; ++i)
        expectNear(r.row[i].Asb, 1333.33 * (440 - 0.6 * Vp) * (r.Lw - (i - 1) * 1270) / r.Lw / (330 * std::sqrt(0.5)));
    EXPECT_EQ(r.row[6L].Vsb, 0);
    EXPECT_EQ(r.row[6L].Asb, 0);
    EXPECT_EQ(r.row[6L].bars, BarCounts{});
    // A shear nearly even along the span asks for bent bars far beyond
    // mid-span: more rows than the table holds.
    f = tBeam();
    f.Vm = 590;
    EXPECT_THROW(designShear(shearCase(f)), common::RunFailure);
}

struct RefusalCase {
    const char* name;
    void (*change)(ShearForm&);
    const char* field;
};

class Jtg3362ShearRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Jtg3362ShearRefusal, NamesTheField)
{
    ShearForm f = tBeam();
    GetParam().change(f);
    try {
        shearCase(f);
        FAIL() << "accepted";
    } catch (const FieldRefused& refused) {
        EXPECT_EQ(refused.field(), GetParam().field);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, Jtg3362ShearRefusal,
    testing::Values(RefusalCase{"L_zero", [](ShearForm& f) { f.L = 0; }, "txtl"},
                    RefusalCase{"L_not_a_number", [](ShearForm& f) { f.L.reset(); }, "txtl"},
                    RefusalCase{"b_zero", [](ShearForm& f) { f.b = 0; }, "txtb"},
                    RefusalCase{"h_reaching_the_span", [](ShearForm& f) { f.h = 19500; }, "txth"},
                    RefusalCase{"h0_midspan_zero", [](ShearForm& f) { f.a1 = 1300; }, "txta1"},
                    RefusalCase{"h0_support_zero", [](ShearForm& f) { f.a2 = 1300; }, "txta2"},
                    RefusalCase{"P_negative", [](ShearForm& f) { f.P = -0.1; }, "txtp"},
                    RefusalCase{"asPrime_negative", [](ShearForm& f) { f.asPrime = -1; }, "txtasy"},
                    RefusalCase{"asPrime_at_h0", [](ShearForm& f) { f.asPrime = 1175.5; }, "txtasy"},
                    RefusalCase{"Vm_negative", [](ShearForm& f) { f.Vm = -1; }, "txtvm"},
                    RefusalCase{"V0_equal_to_Vm", [](ShearForm& f) { f.V0 = 169.42; }, "txtv0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rcdesign::jtg3362

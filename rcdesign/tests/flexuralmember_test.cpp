#include "flexuralmember.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runfailure.h"

namespace rcdesign {
namespace {

constexpr double pi = 3.1415926;

// Sections used below (lengths in m).
FlexuralInput rectangle(double M)  // 0.3 × 0.6, a = 0.05: h0 = 55 cm
{
    FlexuralInput in{"25号", "Ⅱ级", "Ⅱ级"};
    in.kind = SectionKind::Rectangle;
    in.B = 0.3;
    in.H = 0.6;
    in.a = 0.05;
    in.M = M;
    return in;
}

FlexuralInput tBeam(double M)  // flange 1.6 × 0.11, web 0.18, height 1.3, a = 0.1: h0 = 120 cm
{
    FlexuralInput in{"30号", "Ⅱ级", "Ⅱ级"};
    in.kind = SectionKind::T;
    in.B1 = 1.6;
    in.H1 = 0.11;
    in.B = 0.18;
    in.H = 1.3;
    in.a = 0.1;
    in.M = M;
    return in;
}

FlexuralInput iSection(double M)  // upper flange 0.5 × 0.1, lower 0.6 × 0.12, web 0.2, height 1.0, h0 = 95 cm
{
    FlexuralInput in{"30号", "Ⅱ级", "Ⅱ级"};
    in.kind = SectionKind::I;
    in.B1 = 0.5;
    in.H1 = 0.1;
    in.B2 = 0.6;
    in.H2 = 0.12;
    in.B = 0.2;
    in.H = 1.0;
    in.a = 0.05;
    in.M = M;
    return in;
}

FlexuralInput withCompressionBars(FlexuralInput in, double n, double d, double a)
{
    in.nPrime = n;
    in.dPrime = d;
    in.aPrime = a;
    return in;
}

FlexuralInput withTensionBars(FlexuralInput in, double n, double d)
{
    in.n = n;
    in.d = d;
    return in;
}

// --- Prepare -----------------------------------------------------------------

TEST(Prepare, HeaderValuesInCentimetres)
{
    const FlexuralSection s = prepare(rectangle(150));
    EXPECT_DOUBLE_EQ(s.H, 60);
    EXPECT_DOUBLE_EQ(s.B, 30);
    EXPECT_EQ(s.BI, 0);
    EXPECT_EQ(s.HI, 0);
    EXPECT_EQ(s.MJ, 150);
    EXPECT_DOUBLE_EQ(s.h0, 55);
    EXPECT_EQ(s.s, 1);
    EXPECT_EQ(s.Ra, 14.5);
    EXPECT_EQ(s.Rg, 340);
    EXPECT_EQ(s.xijg, 0.55);
    EXPECT_EQ(s.muMin, 0.0015);
}

TEST(Prepare, CompressionFlangeFollowsTheSignOfTheMoment)
{
    // Positive: the upper flange.
    FlexuralSection s = prepare(iSection(800));
    EXPECT_DOUBLE_EQ(s.BI, 50);
    EXPECT_DOUBLE_EQ(s.HI, 10);
    // Negative: the lower flange, the moment's magnitude, and the sign kept for MP.
    s = prepare(iSection(-800));
    EXPECT_DOUBLE_EQ(s.BI, 60);
    EXPECT_DOUBLE_EQ(s.HI, 12);
    EXPECT_EQ(s.MJ, 800);
    EXPECT_EQ(s.s, -1);
    // Zero counts as positive: upper flange, positive sign.
    s = prepare(iSection(0));
    EXPECT_DOUBLE_EQ(s.BI, 50);
    EXPECT_EQ(s.s, 1);
    EXPECT_EQ(s.MJ, 0);
    // A T section has no lower flange, whatever its hidden fields still hold.
    FlexuralInput t = iSection(-800);
    t.kind = SectionKind::T;
    s = prepare(t);
    EXPECT_EQ(s.BI, 0);
    EXPECT_EQ(s.HI, 0);
    // A rectangle reads its flange fields as they are.
    FlexuralInput r = iSection(-800);
    r.kind = SectionKind::Rectangle;
    EXPECT_DOUBLE_EQ(prepare(r).BI, 60);
}

TEST(Prepare, GivenCompressionSteel)
{
    // Four D25: 4 × π × 1.25² cm².
    EXPECT_DOUBLE_EQ(prepare(withCompressionBars(rectangle(150), 4, 25, 0.04)).AgPrime, 4 * pi * 1.5625);
}

TEST(Prepare, OverflowFails)
{
    FlexuralInput in = rectangle(150);
    in.H = 1e307;  // 1e309 cm
    EXPECT_THROW(prepare(in), common::RunFailure);
}

// --- Size limit --------------------------------------------------------------

TEST(SectionSize, StopsAboveTheLimit)
{
    // Rectangle: Mmax/1250 = 14.5 × 0.5 × 30 × 55² / 1250 = 526.35 kN·m.
    EXPECT_NO_THROW(checkSectionSize(prepare(rectangle(526.3))));
    try {
        checkSectionSize(prepare(rectangle(526.4)));
        FAIL() << "no stop";
    } catch (const common::InputRejected& stop) {
        EXPECT_EQ(stop.text(), "截面尺寸需增大1！");
        EXPECT_EQ(stop.title(), "出错啦");
    }
    // T beam: 17.5 × (0.5 × 18 × 120² + 142 × 11 × 114.5) / 1250 = 4318.286 kN·m.
    EXPECT_NO_THROW(checkSectionSize(prepare(tBeam(4318.2))));
    EXPECT_THROW(checkSectionSize(prepare(tBeam(4318.3))), common::InputRejected);
    // An unmatched concrete grade has Ra = 0: any moment is too much.
    FlexuralInput unmatched = rectangle(1);
    unmatched.concrete = "25 号";
    EXPECT_THROW(checkSectionSize(prepare(unmatched)), common::InputRejected);
}

// --- Design ------------------------------------------------------------------

struct DesignCase {
    std::string name;
    FlexuralInput input;
    double AGL, AGZ;
    BarCounts tension, compression;
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

class Design : public testing::TestWithParam<DesignCase> {};

TEST_P(Design, AreasAndBarCounts)
{
    const DesignCase& c = GetParam();
    const FlexuralSection s = prepare(c.input);
    checkSectionSize(s);
    const FlexuralDesign d = design(s);
    EXPECT_DOUBLE_EQ(d.AGL, c.AGL);
    EXPECT_DOUBLE_EQ(d.AGZ, c.AGZ);
    EXPECT_EQ(d.tensionBars, c.tension);
    EXPECT_EQ(d.compressionBars, c.compression);
}

const BarCounts none{};

INSTANTIATE_TEST_SUITE_P(
    Branches, Design,
    testing::Values(
        // The worked example: zone in the web of the rectangle, x = 55 − √(3025 − 2500·150/14.5/30)
        // = 8.4927, AGL = 14.5·30·x/340 = 10.8656. Ⅱ级: D24 and D30 none, D28, D32, D34 at 3.4/3.2.
        DesignCase{"RectangleExample", rectangle(150), 10.87, 0, {10, 8, 6, 5, 4, 3, 0, 3, 2, 0, 2, 2}, none},
        // Zone in the flange: 1500 < Mf = 17.5·160·11·114.5/1250 = 2821.3; x = 120 − √(14400 −
        // 2500·1500/17.5/160) = 5.7165, AGL = 17.5·160·x/340 = 47.077.
        DesignCase{"TZoneInFlange", tBeam(1500), 47.08, 0, {42, 31, 24, 19, 15, 13, 0, 10, 9, 0, 7, 6}, none},
        // Zone in the web: Mf' = 17.5·142·11·114.5/1250 = 2503.9; x = 120 − √(14400 −
        // 2500·(3500 − Mf')/17.5/18) = 39.413 ≤ 66; AGL = (17.5·18·x + 17.5·142·11)/340 = 116.912.
        DesignCase{"TZoneInWeb", tBeam(3500), 116.91, 0, {104, 76, 59, 46, 38, 31, 0, 24, 21, 0, 16, 14}, none},
        // x = 38.7 > 0.55·55: compression steel at x = 30.25, a' = 4 cm:
        // Ag' = (1250·480 − 14.5·30·30.25·39.875)/340/51 = 4.3425, AGL = 14.5·30·30.25/340 + Ag'.
        DesignCase{"CompressionSteelNeeded", withCompressionBars(rectangle(480), 0, 0, 0.04), 43.04, 4.34,
                   {39, 28, 22, 17, 14, 12, 0, 9, 8, 0, 6, 6}, {4, 3, 3, 2, 2, 2, 0, 1, 1, 0, 1, 1}},
        // Two D20 given at a' = 4 cm: x = 4.945 < 2a', so the lesser of A1 = 47.077 (no
        // compression steel, x0 = 5.7165) and A2 = 1250·1500/340/116 = 47.541.
        DesignCase{"GivenBarsBelowZoneA1", withCompressionBars(tBeam(1500), 2, 20, 0.04), 47.08, 6.28,
                   {42, 31, 24, 19, 15, 13, 0, 10, 9, 0, 7, 6}, {6, 4, 4, 3, 2, 2, 0, 2, 1, 0, 1, 1}},
        // a' = 2.6 cm: x = 4.935 < 5.2 ≤ x0, A2 = 1250·1500/340/117.4 = 46.974 is the lesser.
        DesignCase{"GivenBarsBelowZoneA2", withCompressionBars(tBeam(1500), 2, 20, 0.026), 46.97, 6.28,
                   {42, 31, 24, 19, 15, 13, 0, 10, 9, 0, 7, 6}, {6, 4, 4, 3, 2, 2, 0, 2, 1, 0, 1, 1}},
        // a' = 2 cm: x = 4.9314 ≥ 4, AGL = (340·6.2832 + 17.5·160·x)/340 = 46.895.
        DesignCase{"GivenBarsInZone", withCompressionBars(tBeam(1500), 2, 20, 0.02), 46.9, 6.28,
                   {42, 31, 24, 19, 15, 13, 0, 10, 9, 0, 7, 6}, {6, 4, 4, 3, 2, 2, 0, 2, 1, 0, 1, 1}},
        // A rectangle whose four given D25 (19.635 cm², M' = 340·19.635·51/1250 = 272.4) alone carry
        // the moment: the zone is as wide as the section. x0 = 8.4927, A1 = 10.866,
        // A2 = 1250·150/340/51 = 10.813.
        DesignCase{"RectangleGivenBarsCarryTheMoment", withCompressionBars(rectangle(150), 4, 25, 0.04), 10.81,
                   19.63, {10, 8, 6, 5, 4, 3, 0, 3, 2, 0, 2, 2}, {18, 13, 10, 8, 7, 6, 0, 4, 4, 0, 3, 3}},
        // A negative moment on the I section: lower flange 60 × 12 in compression, zone in it:
        // x = 95 − √(9025 − 2500·800/17.5/60) = 10.6185, AGL = 17.5·60·x/340 = 32.792.
        DesignCase{"INegativeMoment", iSection(-800), 32.79, 0, {29, 22, 17, 13, 11, 9, 0, 7, 6, 0, 5, 4}, none},
        // A T under a negative moment is a rectangle of the web's width: x = 95 − √(9025 −
        // 2500·300/17.5/20) = 12.0413, AGL = 17.5·20·x/340 = 12.395.
        DesignCase{"TNegativeMoment",
                   [] {
                       FlexuralInput in = iSection(-300);
                       in.kind = SectionKind::T;
                       return in;
                   }(),
                   12.4, 0, {11, 9, 7, 5, 4, 4, 0, 3, 3, 0, 2, 2}, none}),
    [](const testing::TestParamInfo<DesignCase>& info) { return info.param.name; });

TEST(DesignMinimumSteel, SlabOfOneMetre)
{
    // A 1.0 × 0.5 slab, a = 3 cm, "20号" with "Ⅰ级", 20 kN·m: x = 47 − √(2209 − 2500·20/11/100)
    // = 0.4861, AGL = 11·100·x/240 = 2.228, μ = 0.00047 < 0.0015: AGL = 0.0015·47·100 = 7.05.
    // Ⅰ级 bars: every size counted, D22 and D24 with 0.9, no 3.4/3.2.
    FlexuralInput in = rectangle(20);
    in.concrete = "20号";
    in.tensionSteel = in.compressionSteel = "Ⅰ级";
    in.B = 1.0;
    in.H = 0.5;
    in.a = 0.03;
    const FlexuralDesign d = design(prepare(in));
    EXPECT_DOUBLE_EQ(d.AGL, 7.05);
    EXPECT_EQ(d.tensionBars, (BarCounts{7, 5, 4, 3, 3, 2, 2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(d.compressionBars, none);
}

TEST(DesignBarCounts, ExactMultiplesAndTheStrongerSteels)
{
    // A tiny moment on a 1.0 × 0.66 slab with h0 = 62.8 and "Ⅲ级" (μmin 0.001): AGL = 6.28.
    // D20: Int(6.28/3.142 + 1) = Int(2.9987) = 2; D22: Int(6.28/3.801 + 0.9) = Int(2.552) = 2.
    // Ⅲ级 drops D24 and D30 but has no 3.4/3.2 rule: D28 Int(1.02 + 1) = 2.
    FlexuralInput in = rectangle(1);
    in.concrete = "20号";
    in.tensionSteel = in.compressionSteel = "Ⅲ级";
    in.B = 1.0;
    in.H = 0.66;
    in.a = 0.032;
    const FlexuralDesign d = design(prepare(in));
    EXPECT_DOUBLE_EQ(d.AGL, 6.28);
    EXPECT_EQ(d.tensionBars, (BarCounts{6, 5, 4, 3, 2, 2, 0, 2, 2, 0, 1, 1}));
    EXPECT_EQ(d.compressionBars, none);
}

TEST(DesignFailures, ZeroStrengthsAndWidths)
{
    // An unmatched tension grade: Rg = 0 divides.
    FlexuralInput in = rectangle(150);
    in.tensionSteel = "Ⅱ";
    EXPECT_THROW(design(prepare(in)), common::RunFailure);
    // An unmatched compression grade is harmless until compression steel is sized.
    in = rectangle(150);
    in.compressionSteel = "";
    EXPECT_DOUBLE_EQ(design(prepare(in)).AGL, 10.87);
    in.M = 480;
    EXPECT_THROW(design(prepare(in)), common::RunFailure);
    // A zero web width.
    in = rectangle(150);
    in.B = 0;
    EXPECT_THROW(design(prepare(in)), common::RunFailure);
}

// --- Impossible sections ------------------------------------------------------

TEST(ImpossibleSection, RefusesWhatWouldDesignNegativeSteel)
{
    // B .3, H .06, a .08, M .5: h0 = −2 cm passes the size limit (Mmax/1250 =
    // 14.5 × 0.5 × 30 × 4 / 1250 = 0.696) and the formulas give
    // AGL = 14.5 × 30 × (−2 − √(4 − 2500 × .5 / 14.5 / 30)) / 340 = −3.92.
    FlexuralInput belowCover = rectangle(0.5);
    belowCover.H = 0.06;
    belowCover.a = 0.08;
    ASSERT_NO_THROW(checkSectionSize(prepare(belowCover)));

    const struct {
        const char* name;
        void (*change)(FlexuralInput&);
        bool design, check;  // refused in design mode, in check mode
    } cases[] = {
        {"worked example", [](FlexuralInput&) {}, false, false},
        {"h0 < 0", [](FlexuralInput& in) { in = rectangle(0.5), in.H = 0.06, in.a = 0.08; }, true, true},
        {"h0 = 0", [](FlexuralInput& in) { in.a = in.H; }, true, true},
        {"h0 = 0, all empty", [](FlexuralInput& in) { in = FlexuralInput{"25号", "Ⅱ级", "Ⅱ级"}; }, true, true},
        {"h0 a hair above 0", [](FlexuralInput& in) { in.a = 0.5999; }, false, false},
        {"no cover", [](FlexuralInput& in) { in.a = 0; }, false, false},
        {"B < 0", [](FlexuralInput& in) { in.B = -0.3; }, true, true},
        {"H < 0 above a lower a", [](FlexuralInput& in) { in.H = -0.1, in.a = -0.7; }, true, true},
        {"B1 < 0", [](FlexuralInput& in) { in.B1 = -1; }, true, true},
        {"H1 < 0", [](FlexuralInput& in) { in.H1 = -0.1; }, true, true},
        {"B2 < 0", [](FlexuralInput& in) { in.B2 = -1; }, true, true},
        {"H2 < 0", [](FlexuralInput& in) { in.H2 = -0.1; }, true, true},
        {"n' < 0", [](FlexuralInput& in) { in.nPrime = -2, in.dPrime = 20; }, true, true},
        {"n < 0, read by the check only", [](FlexuralInput& in) { in.n = -4, in.d = 20; }, false, true},
        {"negative moment", [](FlexuralInput& in) { in.M = -150; }, false, false},
        {"negative diameters", [](FlexuralInput& in) { in.d = -20, in.dPrime = -20; }, false, false},
        // Steel outside the section.
        {"a < 0", [](FlexuralInput& in) { in.a = -0.05; }, true, true},
        {"a' < 0", [](FlexuralInput& in) { in.aPrime = -0.1; }, true, true},
        // a' = 70 cm beyond h0 = 55 cm under 480 kN·m: the required Ag' came
        // out negative and was taken as none, and the design reported 38.70 cm²
        // of tension steel where the section needs 43.04 and 4.34 cm².
        {"a' beyond h0", [](FlexuralInput& in) { in.M = 480, in.aPrime = 0.7; }, true, true},
        {"a' a hair beyond h0", [](FlexuralInput& in) { in.a = 0.1, in.aPrime = 0.5001; }, true, true},
        {"a' = h0 (a failure of the run)", [](FlexuralInput& in) { in.a = 0.1, in.aPrime = 0.5; }, false, false},
        // The compression flange 1.0 × 1.2 m of a T with a 0.3 m web, h0 = 55 cm,
        // 30 kN·m (within Mmax = 14.5·(0.5·30·55² + 70·120·(55 − 60))/1250 = 39.15),
        // 64 D32 (514.72 cm² at 320 MPa, below 14.5·100·120/320 = 543.75: zone in
        // the flange): x = 113.59 > 2·h0 and MP = 14.5·100·x·(55 − x/2)/1250 =
        // −236.72, reported as reaching the moment.
        {"flange thicker than 2·h0", [](FlexuralInput& in) {
             in.kind = SectionKind::T, in.B1 = 1.0, in.H1 = 1.2, in.M = 30, in.n = 64, in.d = 32; }, true, true},
        {"flange reaching below the steel", [](FlexuralInput& in) { in.kind = SectionKind::T, in.a = 0.1, in.H1 = 0.5001; },
         true, true},
        {"flange down to the steel", [](FlexuralInput& in) { in.kind = SectionKind::T, in.a = 0.1, in.H1 = 0.5; }, false,
         false},
        // The lower flange is compressed by a negative moment, except in a T.
        {"lower flange below the steel, negative moment", [](FlexuralInput& in) { in.M = -150, in.H2 = 0.6; },
         true, true},
        {"lower flange below the steel, positive moment", [](FlexuralInput& in) { in.H2 = 0.6; }, false, false},
        {"T, lower flange below the steel, negative moment",
         [](FlexuralInput& in) { in.kind = SectionKind::T, in.M = -150, in.H2 = 0.6; }, false, false},
        {"upper flange below the steel, negative moment", [](FlexuralInput& in) { in.M = -150, in.H1 = 0.6; },
         false, false},
    };
    for (const auto& c : cases) {
        FlexuralInput in = rectangle(150);
        c.change(in);
        EXPECT_EQ(impossibleSection(in, false), c.design) << c.name;
        EXPECT_EQ(impossibleSection(in, true), c.check) << c.name;
    }
}

TEST(ImpossibleSection, WhatItLetsThroughNeverDesignsNegativeSteel)
{
    // Every combination of awkward values: shallow depths, compression steel
    // or flanges below the tension steel (refused), flanges narrower than the
    // web, many given bars, moments of both signs. Each run that is not
    // refused either stops or reports areas, counts and ratios of at least 0
    // and a resisting moment with the sign of the moment.
    const double depths[] = {1e-4, 0.02, 0.55};  // h0, m (H = h0 + 0.05)
    const double widths[] = {0.01, 0.3};
    const double flanges[] = {0, 0.005, 1.2};
    const double thicknesses[] = {0, 0.1, 2};
    const double givenBars[] = {0, 2, 40};
    const double aPrimes[] = {0, 0.03, 0.7};
    const double moments[] = {-300, -0.01, 0.01, 40, 300};
    int completed = 0;
    for (double h0 : depths)
        for (double B : widths)
            for (double BI : flanges)
                for (double HI : thicknesses)
                    for (double nPrime : givenBars)
                        for (double aPrime : aPrimes)
                            for (double M : moments) {
                                FlexuralInput in{"25号", "Ⅱ级", "Ⅰ级"};
                                in.kind = SectionKind::I;
                                in.B = B, in.H = h0 + 0.05, in.a = 0.05;
                                in.B1 = in.B2 = BI, in.H1 = in.H2 = HI;
                                in = withCompressionBars(in, nPrime, 22, aPrime);
                                in = withTensionBars(in, 3, 25);
                                in.M = M;
                                if (impossibleSection(in, true))
                                    continue;
                                try {
                                    const FlexuralSection s = prepare(in);
                                    checkSectionSize(s);
                                    const FlexuralDesign d = design(s);
                                    const FlexuralCheck c = check(s);
                                    ++completed;
                                    const std::string where = "h0 " + std::to_string(h0) + " B " + std::to_string(B) +
                                                              " BI " + std::to_string(BI) + " HI " +
                                                              std::to_string(HI) + " n' " + std::to_string(nPrime) +
                                                              " a' " + std::to_string(aPrime) + " M " +
                                                              std::to_string(M);
                                    EXPECT_GE(d.AGL, 0) << where;
                                    EXPECT_GE(d.AGZ, 0) << where;
                                    for (std::size_t k = 0; k < d.tensionBars.size(); ++k) {
                                        EXPECT_GE(d.tensionBars[k], 0) << where;
                                        EXPECT_GE(d.compressionBars[k], 0) << where;
                                    }
                                    EXPECT_GE(c.U, 0) << where;
                                    EXPECT_GE(c.MP * (M < 0 ? -1 : 1), 0) << where;
                                } catch (const common::InputRejected&) {
                                } catch (const common::RunFailure&) {
                                }
                            }
    EXPECT_GT(completed, 250);
}

// --- Check -------------------------------------------------------------------

struct CheckCase {
    std::string name;
    FlexuralInput input;
    double MP, U;
    bool passed, overReinforced;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Check : public testing::TestWithParam<CheckCase> {};

TEST_P(Check, ResistingMomentAndRatio)
{
    const CheckCase& c = GetParam();
    const FlexuralSection s = prepare(c.input);
    checkSectionSize(s);
    int warnings = 0;
    const FlexuralCheck r = check(s, [&warnings] { ++warnings; });
    EXPECT_DOUBLE_EQ(r.MP, c.MP);
    EXPECT_NEAR(r.U, c.U, 1e-15);
    EXPECT_EQ(r.passed, c.passed);
    EXPECT_EQ(r.overReinforced, c.overReinforced);
    EXPECT_EQ(warnings, c.overReinforced ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, Check,
    testing::Values(
        // Four D20 (12.566 cm²) in the rectangle: x = 340·AGL/14.5/30 = 9.822 in the web;
        // MP = 14.5·30·x·(55 − x/2)/1250 = 171.207.
        CheckCase{"RectangleZoneInWeb", withTensionBars(rectangle(150), 4, 20), 171.21, 4 * pi / 30 / 55, true,
                  false},
        // Eight D25 in the T beam: x = 340·39.27/17.5/160 = 4.7685 in the flange;
        // MP = 17.5·160·x·(120 − x/2)/1250 = 1256.30 < 1500.
        CheckCase{"TZoneInFlange", withTensionBars(tBeam(1500), 8, 25), 1256.3, 8 * pi * 1.5625 / 18 / 120, false,
                  false},
        // Ten D32 (80.425 cm², at 320 MPa): x = 59.16 > 0.55·55 warns; MP with x = 30.25 is
        // 14.5·30·30.25·(55 − 15.125)/1250 = 419.76 < 450 (with x = 59.16 it would be 523.33).
        CheckCase{"OverReinforced", withTensionBars(rectangle(450), 10, 32), 419.76, 10 * pi * 2.56 / 30 / 55, false,
                  true},
        // Four D20 under two given D20 at 5 cm in the T beam: x = 0.763 < 2a': moments about the
        // compression steel, MP = 340·12.566·115/1250 = 393.08, U over the flange width 160.
        CheckCase{"TZoneShallowerThan2a",
                  withCompressionBars(withTensionBars(tBeam(300), 4, 20), 2, 20, 0.05), 393.08, 4 * pi / 160 / 120,
                  true, false},
        // Symmetric reinforcement of the rectangle: x = 0 over the section width; MP about the
        // compression steel, 340·12.566·51/1250 = 174.32.
        CheckCase{"RectangleSymmetric",
                  withCompressionBars(withTensionBars(rectangle(150), 4, 20), 4, 20, 0.04), 174.32, 4 * pi / 30 / 55,
                  true, false},
        // Three D28 in "Ⅰ级" stay at 240 MPa: x = 240·18.4726/14.5/30 = 10.1918, MP = 177.00.
        CheckCase{"LargeBarsWeakSteel",
                  [] {
                      FlexuralInput in = withTensionBars(rectangle(100), 3, 28);
                      in.tensionSteel = "Ⅰ级";
                      return in;
                  }(),
                  177, 3 * pi * 1.96 / 30 / 55, true, false},
        // The same bars in "Ⅱ级" work at 320 MPa: x = 13.589, MP = 227.96.
        CheckCase{"LargeBarsStrongSteel", withTensionBars(rectangle(100), 3, 28), 227.96, 3 * pi * 1.96 / 30 / 55, true,
                  false},
        // A negative moment on the I section, six D25: x = 340·29.452/17.5/60 = 9.537 in the
        // lower flange, MP = −(17.5·60·x·(95 − x/2))/1250 = −722.85, |MP| < 800.
        CheckCase{"INegativeMoment", withTensionBars(iSection(-800), 6, 25), -722.85, 6 * pi * 1.5625 / 20 / 95, false,
                  false}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// The current-code flexure window runs this calculation beside its own with
// a given area in place of bars, and shows the zone depth: 0.3 × 0.6 m,
// h0 54 cm, 30号 (Ra 17.5), Ⅱ级 (Rg 340), Mj 250.
TEST(ZoneDepthAndGivenArea, RectangleOfTheComparison)
{
    FlexuralInput in = rectangle(250);
    in.concrete = "30号";
    in.a = 0.06;
    const FlexuralSection s = prepare(in);
    // x = 54 − √(54² − 2500·250/(17.5·30)) = 12.461; Ag = 17.5·30·x/340 = 19.24 cm².
    const double x = 54 - std::sqrt(54.0 * 54 - 2500.0 * 250 / (17.5 * 30));
    const FlexuralDesign d = design(s);
    EXPECT_NEAR(d.x, x, 1e-9);
    EXPECT_DOUBLE_EQ(d.AGL, 19.24);

    // 15.708 cm² given as an area: x = 340·15.708/(17.5·30) = 10.173 cm, not
    // capped for the diameter; MP = 17.5·30·x·(54 − x/2)/1250 = 208.99.
    FlexuralSection given = s;
    given.AgGiven = 15.708;
    const FlexuralCheck c = check(given);
    EXPECT_NEAR(c.x, 340 * 15.708 / (17.5 * 30), 1e-9);
    EXPECT_DOUBLE_EQ(c.MP, 208.99);
    EXPECT_NEAR(c.U, 15.708 / (30 * 54), 1e-12);
}

TEST(CheckWarning, ShownBeforeALaterFailure)
{
    // h0 = 0: every x exceeds ξjg·h0 = 0, so the warning comes, then U divides by h0.
    FlexuralInput in = withTensionBars(rectangle(0), 4, 20);
    in.a = 0.6;
    std::vector<std::string> events;
    try {
        check(prepare(in), [&events] { events.push_back("warning"); });
    } catch (const common::RunFailure&) {
        events.push_back("failure");
    }
    EXPECT_EQ(events, (std::vector<std::string>{"warning", "failure"}));
}

TEST(CheckFailures, ZeroStrengths)
{
    FlexuralInput in = withTensionBars(rectangle(150), 4, 20);
    in.tensionSteel = "2级";
    EXPECT_THROW(check(prepare(in)), common::RunFailure);
    // A large bar of an unmatched grade is not lifted to 320 MPa.
    in.d = 28;
    EXPECT_THROW(check(prepare(in)), common::RunFailure);
}

}  // namespace
}  // namespace rcdesign

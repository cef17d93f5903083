#include <gtest/gtest.h>

#include "constructionstress.h"
#include "runfailure.h"

namespace stelvan {
namespace {

// Expected stresses come from solving the balance of first moments about the
// neutral axis by bisection and taking I and σ = M·y/I from that axis, cut to
// three decimals by hand.
struct Case {
    const char* name;
    Allowables allowed;
    StressInput in;
    double sigmaH, sigmaG, sigmaGPrime;
    bool passed;
};

constexpr Allowables k25II{11000, 10, 185000};  // "25号", "Ⅱ级"

const Case kCases[] = {
    // 0.3 × 0.6 m, 4 Φ20 (12.566 cm²) at 5 cm, M = 80: x = 0.17681 m, I = 0.0023028 m⁴.
    // With no compression steel σg′ is the stress a bar at a′ = 0 would have.
    {"RectangleTensionSteelOnly", k25II, {Member::Rectangle, 12.566, 0, 5, 0, 0.6, 0.3, 0, 0, 80},
     6142.519, 129645.216, 61425.191, true},
    // The same with 4 cm² of compression steel at 4 cm: x = 0.16881 m.
    {"RectangleBothSteels", k25II, {Member::Rectangle, 12.566, 4, 5, 4, 0.6, 0.3, 0, 0, 80},
     5690.355, 128489.523, 43420.417, true},
    // A deep axis from heavy tension steel puts σg′ above σg; an allowable
    // steel stress between the two fails on the compression steel alone.
    {"CompressionSteelAloneFails", {11000, 10, 22000}, {Member::Rectangle, 80, 20, 5, 4, 0.6, 0.3, 0, 0, 80},
     2714.151, 21514.167, 23602.919, false},
    // T, 1.6 m flange 0.2 m thick, web 0.2 × 1.0 m, 12.566 cm² at 6 cm,
    // M = 300: x = 0.11391 m within the flange; σg beyond [σg].
    {"TeeAxisInTheFlange", k25II, {Member::T, 12.566, 0, 6, 0, 1.0, 0.2, 0.2, 1.6, 300},
     3649.586, 264669.214, 0, false},
    // The flange 0.15 m thick and 30 cm² of steel under 600 kN·m: the axis
    // at 0.17095 m lies in the web.
    {"TeeAxisInTheWeb", {11000, 10, 210000}, {Member::T, 30, 0, 6, 0, 1.0, 0.2, 0.15, 1.6, 600},
     5027.089, 226155.158, 0, false},
    // A narrower, thinner flange and 60 cm²: x = 0.37673 m.
    {"TeeAxisInTheWebDeep", k25II, {Member::T, 60, 0, 6, 0, 1.0, 0.2, 0.10, 0.8, 600},
     7779.364, 116314.007, 0, true},
    // bi = 2, n·Ag = 0.25 m², h0 = 1.5 m: x = (−0.25 + √(0.0625 + 1.5)) / 2 = 0.5
    // exactly, at the flange's underside; I = 2·0.5³/3 + 0.25·1² = 1/3.
    {"TeeAxisAtTheFlangeUnderside", {17500, 8, 185000}, {Member::T, 312.5, 0, 50, 0, 2.0, 0.5, 0.5, 2.0, 100},
     150, 2400, 0, true},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ConstructionStress : public testing::TestWithParam<Case> {};

TEST_P(ConstructionStress, MatchesTheHandCalculation)
{
    const Case& c = GetParam();
    const Stresses s = constructionStress(c.allowed, c.in);
    EXPECT_NEAR(s.sigmaH, c.sigmaH, 1e-6);
    EXPECT_NEAR(s.sigmaG, c.sigmaG, 1e-6);
    EXPECT_NEAR(s.sigmaGPrime, c.sigmaGPrime, 1e-6);
    EXPECT_EQ(s.passed, c.passed);
}

INSTANTIATE_TEST_SUITE_P(Sections, ConstructionStress, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A sound rectangle and a sound T, each case changing one input.
const StressInput kRectangle{Member::Rectangle, 12.566, 4, 5, 4, 0.6, 0.3, 0, 0, 80};
const StressInput kTee{Member::T, 12.566, 0, 6, 0, 1.0, 0.2, 0.2, 1.6, 300};

TEST(ConstructionStressFailures, MeaninglessInputsAreRefusedWithTheInputMessage)
{
    const struct {
        const char* what;
        StressInput in;
        void (*change)(StressInput&);
    } cases[] = {
        {"no member type", kRectangle, [](StressInput& in) { in.member = Member::None; }},
        {"empty fields", StressInput{Member::Rectangle}, [](StressInput&) {}},
        // h = 0.03, a = 5 cm: h0 = −0.02 m. With 1 kN·m the old run found
        // x = −0.00582 m, I = 1.0905e-5 m⁴ and every stress within its
        // allowable (σg′ = −42017 kPa): "通过！" for a section with no depth.
        {"h0 < 0", kRectangle, [](StressInput& in) { in.h = 0.03, in.M = 1; }},
        {"h0 = 0", kRectangle, [](StressInput& in) { in.h = 0.05; }},
        {"T, h0 < 0", kTee, [](StressInput& in) { in.h = 0.05; }},
        {"a < 0, steel outside the section", kRectangle, [](StressInput& in) { in.a = -5; }},
        {"no tension steel", kRectangle, [](StressInput& in) { in.Ag = 0; }},
        {"negative tension steel", kRectangle, [](StressInput& in) { in.Ag = -12.566; }},
        {"zero width", kRectangle, [](StressInput& in) { in.b = 0; }},
        {"negative width", kRectangle, [](StressInput& in) { in.b = -0.3; }},
        {"T, negative web width", kTee, [](StressInput& in) { in.b = -0.2; }},
        // A hogging moment compresses the other face: the old run gave the
        // magnitudes of the sagging stresses (128489.524 within 185000 for
        // −80 kN·m) while the 4 cm² at the top then carries the tension.
        {"hogging moment", kRectangle, [](StressInput& in) { in.M = -80; }},
        {"T, hogging moment", kTee, [](StressInput& in) { in.M = -300; }},
        {"negative compression steel", kRectangle, [](StressInput& in) { in.AgPrime = -4; }},
        {"negative a′", kRectangle, [](StressInput& in) { in.aPrime = -4; }},
        {"T, zero flange width", kTee, [](StressInput& in) { in.bi = 0; }},
        {"T, negative flange width", kTee, [](StressInput& in) { in.bi = -1.6; }},
        {"T, negative flange thickness", kTee, [](StressInput& in) { in.hi = -0.2; }},
    };
    for (const auto& c : cases) {
        StressInput in = c.in;
        c.change(in);
        try {
            constructionStress(k25II, in);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const common::InputRejected& rejected) {
            EXPECT_EQ(rejected.text(), "请检查输入的原始数据后再试试") << c.what;
            EXPECT_EQ(rejected.title(), "问题提示") << c.what;
        }
    }
}

TEST(ConstructionStressFailures, BoundaryInputsAreStillChecked)
{
    const struct {
        const char* what;
        StressInput in;
        void (*change)(StressInput&);
    } cases[] = {
        {"no moment", kRectangle, [](StressInput& in) { in.M = 0; }},
        {"no cover", kRectangle, [](StressInput& in) { in.a = 0; }},
        {"h0 a hair above 0", kRectangle, [](StressInput& in) { in.h = 0.0501; }},
        {"no compression steel", kRectangle, [](StressInput& in) { in.AgPrime = 0, in.aPrime = 0; }},
        // A T reads neither Ag′ nor a′, a rectangle neither flange field.
        {"T, negative compression steel fields", kTee, [](StressInput& in) { in.AgPrime = -4, in.aPrime = -4; }},
        {"rectangle, negative flange fields", kRectangle, [](StressInput& in) { in.hi = -1, in.bi = -1; }},
        {"T, no flange thickness", kTee, [](StressInput& in) { in.hi = 0; }},
    };
    for (const auto& c : cases) {
        StressInput in = c.in;
        c.change(in);
        EXPECT_NO_THROW(constructionStress(k25II, in)) << c.what;
    }
    // No moment, no stress: every stress 0 and the check passes.
    StressInput unloaded = kRectangle;
    unloaded.M = 0;
    const Stresses s = constructionStress(k25II, unloaded);
    EXPECT_EQ(s.sigmaH, 0);
    EXPECT_EQ(s.sigmaG, 0);
    EXPECT_EQ(s.sigmaGPrime, 0);
    EXPECT_TRUE(s.passed);
}

TEST(ConstructionStressFailures, RunTimeErrorsFailTheRun)
{
    const struct {
        const char* what;
        Allowables allowed;
        StressInput in;
    } cases[] = {
        // "60号" has no modular ratio: x = 0 and I = 0.
        {"no modular ratio", allowables("60号", "Ⅱ级"), {Member::Rectangle, 12.566, 0, 5, 0, 0.6, 0.3, 0, 0, 80}},
        {"overflow", k25II, {Member::Rectangle, 12.566, 0, 5, 0, 0.6, 0.3, 0, 0, 1e306}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(constructionStress(c.allowed, c.in), common::RunFailure) << c.what;
}

TEST(ConstructionStressAllowables, ComeFromTheGradeTables)
{
    const Allowables a = allowables("25号", "Ⅱ级");
    EXPECT_EQ(a.sigmaH, 11000);
    EXPECT_EQ(a.n, 10);
    EXPECT_EQ(a.sigmaG, 185000);
    const Allowables b = allowables("15号", "5号");
    EXPECT_EQ(b.sigmaH, 6500);
    EXPECT_EQ(b.n, 15);
    EXPECT_EQ(b.sigmaG, 160000);
    const Allowables none = allowables("5号", "");
    EXPECT_EQ(none.sigmaH, 0);
    EXPECT_EQ(none.n, 0);
    EXPECT_EQ(none.sigmaG, 0);
}

}  // namespace
}  // namespace stelvan

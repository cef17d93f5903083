/*
 * Tests for the strip footing calculator's three calculations: width, effective depth and steel
 * area. Each is checked against its formula written out, a worked number and the text shown for
 * it. The steel area uses the load, width and ratio k kept from the last accepted depth run, and a
 * later width run replaces the load, so several tests call one footing in order. A refused input
 * must throw InputRejected with a fixed text and title, and neither a refused nor an overflowing
 * call may change the kept values.
 */
#include <gtest/gtest.h>

#include "runfailure.h"
#include "stripfooting.h"

namespace ferrow {
namespace {

// Absolute tolerance for comparing a result with the same formula written out in the test.
constexpr double kTol = 1e-9;

// Every rejection answers "数据有误" titled "提示".
template <typename Call>
void expectWrongData(Call call)
{
    // The call must throw: returning normally reaches FAIL, and an exception of any other type,
    // such as RunFailure, escapes the catch and fails the test.
    try {
        call();
        FAIL() << "expected the data to be rejected";
    } catch (const common::InputRejected& rejected) {
        EXPECT_EQ(rejected.text(), "数据有误");
        EXPECT_EQ(rejected.title(), "提示");
    }
}

TEST(StripFootingWidth, IsTheLoadOverTheNetCapacity)
{
    StripFooting footing;
    // Rn = 180 − 20 × 1.5 = 150 kPa.
    const double B = footing.width(200, 180, 1.5, 20);
    // B = F / Rn = 200 / 150 = 1.3333…, and resultText rounds it to three decimals.
    EXPECT_NEAR(B, 200.0 / 150.0, kTol);
    EXPECT_EQ(resultText(B), "1.333");
}

TEST(StripFootingWidth, RejectsNoLoadAndANetCapacityThatIsNotPositive)
{
    const struct {
        double F, R, d, gamma;
    } cases[] = {
        {200, 30, 1.5, 20},   // Rn = 0
        {200, 20, 1.5, 20},   // Rn = −10 would give B < 0
        {0, 180, 1.5, 20},    // no load
        {-200, 180, 1.5, 20}, // a negative load would give B < 0
    };
    // A fresh footing for each case, so that no case depends on what an earlier one kept.
    for (const auto& c : cases) {
        StripFooting footing;
        expectWrongData([&] { footing.width(c.F, c.R, c.d, c.gamma); });
    }
}

TEST(StripFootingWidth, FailsWhenTheWidthOverflows)
{
    StripFooting footing;
    // Rn = 1e-300 − 0 × 0 is positive, so the data passes, but 1e300 / 1e-300 exceeds the largest
    // double: a run failure rather than a rejection.
    EXPECT_THROW(footing.width(1e300, 1e-300, 0, 0), common::RunFailure);
}

TEST(StripFootingDepth, ShowsTheLeastDepthBelow175)
{
    StripFooting footing;
    // k = 1 − 0.37/1.5 = 0.75333; h0 = 0.75333 × 200 / 0.14 / 10 = 107.619 mm.
    const double h0 = footing.effectiveDepth(200, 0.37, 1.5, "C20");
    EXPECT_NEAR(h0, (1 - 0.37 / 1.5) * 200 / 0.14 / 10, kTol);
    // Below 175 mm the text shows the least depth, 175, instead of 107.619.
    EXPECT_EQ(depthText(h0), "175");
}

TEST(StripFootingDepth, UsesTheStrengthOfEachGrade)
{
    const struct {
        const char* grade;
        double fc;
    } grades[] = {{"C15", 7.5}, {"C20", 10}, {"C25", 12.5}, {"C30", 15}};
    for (const auto& g : grades) {
        StripFooting footing;
        // Only the divisor fc changes with the grade: C20 with F 600 gives 0.75333 × 600 / 0.14 /
        // 10 = 322.857.
        EXPECT_NEAR(footing.effectiveDepth(600, 0.37, 1.5, g.grade), (1 - 0.37 / 1.5) * 600 / 0.14 / g.fc, kTol)
            << g.grade;
    }
    // The grade lookup is exact: an unlisted grade, a trailing blank or lower case gives strength
    // 0.
    EXPECT_EQ(concreteStrength("C35"), 0);
    EXPECT_EQ(concreteStrength("C20 "), 0);
    EXPECT_EQ(concreteStrength("c20"), 0);
}

TEST(StripFootingDepth, ShowsDepthsFrom175WithTheMask)
{
    // 174.9999 still counts as below 175. Exactly 175 switches to the mask, which writes it as
    // 175.0.
    EXPECT_EQ(depthText(174.9999), "175");
    EXPECT_EQ(depthText(175), "175.0");
    // F = 600, a = 0.37, b = 1.5, C15: h0 = 430.476190…
    EXPECT_EQ(depthText(430.4761904761905), "430.476");
}

TEST(StripFootingDepth, AnUnknownGradeIsRefusedEvenAfterAKnownOne)
{
    // Typed after a C20 run, "C35" or "12" used to keep the strength of C20.
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    for (const char* grade : {"C35", "12", "", "C20 ", "c20", "C 20"})
        expectWrongData([&] { footing.effectiveDepth(900, 0.5, 2.0, grade); });
    // Nothing of the refused clicks stays: the steel works with the C20 depth's
    // F 200, b 1.5 and k = 0.75333.
    const double k = 1 - 0.37 / 1.5;
    EXPECT_NEAR(footing.steelArea(300, 310), 1e7 * 1.5 * (200 * k * k / 72) / 310 / 300, 1e-9);
}

TEST(StripFootingDepth, RejectsImpossibleFootings)
{
    const struct {
        const char* what;
        double F, a, b;
    } cases[] = {
        {"no width", 200, 0.37, 0},
        {"negative wall, no width", 200, -0.37, 0},
        {"negative width", 200, 0, -1.5},
        {"negative wall", 200, -0.37, 1.5},
        {"as wide as the wall", 200, 1.5, 1.5},
        {"narrower than the wall", 200, 2.0, 1.5},
        {"no load", 0, 0.37, 1.5},
        {"negative load", -200, 0.37, 1.5},
    };
    // A fresh footing for each case, with a grade that is known, so that only F, a or b can cause
    // the rejection.
    for (const auto& c : cases) {
        StripFooting footing;
        expectWrongData([&] { footing.effectiveDepth(c.F, c.a, c.b, "C20"); });
    }
    // A wall of no thickness is a footing: k = 1, h0 = 200 / 0.14 / 10.
    StripFooting footing;
    EXPECT_NEAR(footing.effectiveDepth(200, 0, 1.5, "C20"), 200 / 0.14 / 10, kTol);
}

TEST(StripFootingSteel, UsesTheLoadAndRatioOfTheLastDepth)
{
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    // Mr = 200 × 0.75333² / 72 = 1.57642; As = 10^7 × 1.5 × 1.57642 / 310 / 300.
    const double k = 1 - 0.37 / 1.5;
    const double As = footing.steelArea(300, 310);
    // Worked: k² = 0.567511 and Mr = 1.57642, so As = 1e7 × 1.5 × 1.57642 / 93000 = 254.261.
    EXPECT_NEAR(As, 1e7 * 1.5 * (200 * k * k / 72) / 310 / 300, 1e-9);
    EXPECT_EQ(resultText(As), "254.261");
}

TEST(StripFootingSteel, TakesTheLoadOfALaterWidthCalculation)
{
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    footing.width(400, 180, 1.5, 20);
    const double k = 1 - 0.37 / 1.5;
    // Only F is replaced, now 400. b and k stay those of the depth run, so Mr is twice that for F
    // 200.
    EXPECT_NEAR(footing.steelArea(300, 210), 1e7 * 1.5 * (400 * k * k / 72) / 210 / 300, 1e-9);
}

TEST(StripFootingSteel, IsZeroBeforeAnyDepthCalculation)
{
    StripFooting footing;
    // Before any depth run k and b are 0, so As = 0, and resultText writes it as 0.0.
    EXPECT_EQ(resultText(footing.steelArea(300, 310)), "0.0");
    footing.width(200, 180, 1.5, 20);  // sets F, but k and b stay 0
    EXPECT_EQ(resultText(footing.steelArea(300, 310)), "0.0");
}

TEST(StripFootingSteel, RejectsADepthOrStrengthThatIsNotPositive)
{
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    // Each pair has a depth or a strength that is zero or negative.
    const double cases[][2] = {{0, 310}, {-300, 310}, {300, 0}, {300, -310}, {-300, -310}};
    for (const auto& c : cases)
        expectWrongData([&] { footing.steelArea(c[0], c[1]); });
}

// The case: F 200, a .37, b 1.5, then b −1.5 refused, then h0 300 gave
// As = −254.261. Every refused or failed click, of any button, leaves the
// values of the last good one.
TEST(StripFootingSteel, ARefusedClickKeepsNothingItRead)
{
    const double k = 1 - 0.37 / 1.5;
    const double good = 1e7 * 1.5 * (200 * k * k / 72) / 310 / 300;  // 254.261
    const struct {
        const char* what;
        void (*click)(StripFooting&);
    } refused[] = {
        {"negative width", [](StripFooting& f) { f.effectiveDepth(200, 0.37, -1.5, "C20"); }},
        {"no wider than the wall", [](StripFooting& f) { f.effectiveDepth(400, 3.0, 3.0, "C20"); }},
        {"negative wall", [](StripFooting& f) { f.effectiveDepth(400, -0.37, 3.0, "C20"); }},
        {"negative load", [](StripFooting& f) { f.effectiveDepth(-200, 0.37, 1.5, "C20"); }},
        {"unknown grade", [](StripFooting& f) { f.effectiveDepth(400, 0.37, 3.0, "C35"); }},
        {"width, no capacity", [](StripFooting& f) { f.width(400, 30, 1.5, 20); }},
        {"width, negative load", [](StripFooting& f) { f.width(-400, 180, 1.5, 20); }},
        {"steel, no depth", [](StripFooting& f) { f.steelArea(0, 310); }},
    };
    for (const auto& r : refused) {
        StripFooting footing;
        // Each refused click runs on a footing that holds the good C20 depth, so the check after
        // it compares against the value that was kept.
        footing.effectiveDepth(200, 0.37, 1.5, "C20");
        expectWrongData([&] { r.click(footing); });
        // Both the number and its text must match the result from before the refused click.
        EXPECT_NEAR(footing.steelArea(300, 310), good, 1e-9) << r.what;
        EXPECT_EQ(resultText(footing.steelArea(300, 310)), "254.261") << r.what;
    }
    // A width that overflows fails the run and keeps its load no more.
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    EXPECT_THROW(footing.width(1e300, 1e-300, 0, 0), common::RunFailure);
    // The overflow is not a rejection, yet the steel area still uses F 200 and not the load of
    // 1e300.
    EXPECT_NEAR(footing.steelArea(300, 310), good, 1e-9);
}

}  // namespace
}  // namespace ferrow

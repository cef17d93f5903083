#include <gtest/gtest.h>

#include "runfailure.h"
#include "stripfooting.h"

namespace ferrow {
namespace {

constexpr double kTol = 1e-9;

// Every rejection answers "数据有误" titled "提示".
template <typename Call>
void expectWrongData(Call call)
{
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
    EXPECT_NEAR(B, 200.0 / 150.0, kTol);
    EXPECT_EQ(resultText(B), "1.333");
}

TEST(StripFootingWidth, RejectsANetCapacityThatIsNotPositive)
{
    StripFooting footing;
    expectWrongData([&] { footing.width(200, 30, 1.5, 20); });  // Rn = 0
    expectWrongData([&] { footing.width(200, 20, 1.5, 20); });  // Rn = −10 would give B < 0
}

TEST(StripFootingWidth, FailsWhenTheWidthOverflows)
{
    StripFooting footing;
    EXPECT_THROW(footing.width(1e300, 1e-300, 0, 0), common::RunFailure);
}

TEST(StripFootingDepth, ShowsTheLeastDepthBelow175)
{
    StripFooting footing;
    // k = 1 − 0.37/1.5 = 0.75333; h0 = 0.75333 × 200 / 0.14 / 10 = 107.619 mm.
    const double h0 = footing.effectiveDepth(200, 0.37, 1.5, "C20");
    EXPECT_NEAR(h0, (1 - 0.37 / 1.5) * 200 / 0.14 / 10, kTol);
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
        EXPECT_NEAR(footing.effectiveDepth(600, 0.37, 1.5, g.grade), (1 - 0.37 / 1.5) * 600 / 0.14 / g.fc, kTol)
            << g.grade;
    }
    EXPECT_EQ(concreteStrength("C35"), 0);
    EXPECT_EQ(concreteStrength("C20 "), 0);
    EXPECT_EQ(concreteStrength("c20"), 0);
}

TEST(StripFootingDepth, ShowsDepthsFrom175WithTheMask)
{
    EXPECT_EQ(depthText(174.9999), "175");
    EXPECT_EQ(depthText(175), "175.0");
    // F = 600, a = 0.37, b = 1.5, C15: h0 = 430.476190…
    EXPECT_EQ(depthText(430.4761904761905), "430.476");
}

TEST(StripFootingDepth, AnUnknownGradeKeepsTheLastStrength)
{
    StripFooting footing;
    expectWrongData([&] { footing.effectiveDepth(200, 0.37, 1.5, "C35"); });  // no grade yet
    footing.effectiveDepth(200, 0.37, 1.5, "C25");
    // k = 0.75, h0 = 0.75 × 900 / 0.14 / 12.5 = 385.714 mm with the strength of C25.
    EXPECT_NEAR(footing.effectiveDepth(900, 0.5, 2.0, "C35"), 0.75 * 900 / 0.14 / 12.5, kTol);
}

TEST(StripFootingDepth, RejectsAFootingNoWiderThanItsWall)
{
    StripFooting footing;
    expectWrongData([&] { footing.effectiveDepth(200, 0.37, 0, "C20"); });
    expectWrongData([&] { footing.effectiveDepth(200, -0.37, 0, "C20"); });
    expectWrongData([&] { footing.effectiveDepth(200, 1.5, 1.5, "C20"); });
    expectWrongData([&] { footing.effectiveDepth(200, 2.0, 1.5, "C20"); });
}

TEST(StripFootingSteel, UsesTheLoadAndRatioOfTheLastDepth)
{
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    // Mr = 200 × 0.75333² / 72 = 1.57642; As = 10^7 × 1.5 × 1.57642 / 310 / 300.
    const double k = 1 - 0.37 / 1.5;
    const double As = footing.steelArea(300, 310);
    EXPECT_NEAR(As, 1e7 * 1.5 * (200 * k * k / 72) / 310 / 300, 1e-9);
    EXPECT_EQ(resultText(As), "254.261");
}

TEST(StripFootingSteel, TakesTheLoadOfALaterWidthCalculation)
{
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    footing.width(400, 180, 1.5, 20);
    const double k = 1 - 0.37 / 1.5;
    EXPECT_NEAR(footing.steelArea(300, 210), 1e7 * 1.5 * (400 * k * k / 72) / 210 / 300, 1e-9);
}

TEST(StripFootingSteel, IsZeroBeforeAnyDepthCalculation)
{
    StripFooting footing;
    EXPECT_EQ(resultText(footing.steelArea(300, 310)), "0.0");
    footing.width(200, 180, 1.5, 20);  // sets F, but k and b stay 0
    EXPECT_EQ(resultText(footing.steelArea(300, 310)), "0.0");
}

TEST(StripFootingSteel, RejectsZeroDepthOrStrength)
{
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    expectWrongData([&] { footing.steelArea(0, 310); });
    expectWrongData([&] { footing.steelArea(300, 0); });
}

TEST(StripFootingSteel, ARejectedDepthStillLeavesItsLoadAndWidth)
{
    // The depth reads F, a and b before it checks them: a rejected click
    // changes the load and width the steel area works with, but not k.
    StripFooting footing;
    footing.effectiveDepth(200, 0.37, 1.5, "C20");
    expectWrongData([&] { footing.effectiveDepth(400, 3.0, 3.0, "C20"); });
    const double k = 1 - 0.37 / 1.5;
    EXPECT_NEAR(footing.steelArea(300, 310), 1e7 * 3.0 * (400 * k * k / 72) / 310 / 300, 1e-9);
}

}  // namespace
}  // namespace ferrow

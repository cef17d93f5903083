// Combinations of action effects to JTG D60-2015: the published textbook
// check and the favourable actions worked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "currentcodecombinations.h"
#include "runfailure.h"

using namespace loads;
using testing::Contains;

namespace {

// The results as the textbook prints them, to three decimals.
double printed(double x) { return std::round(x * 1000) / 1000; }

}  // namespace

TEST(CurrentCodeCombinations, PublishedShearAtTheQuarterOfA30mSpan)
{
    // γ0 = 1.1, SG = 187.01, SQ = 261.76, μ = .19, SR = 57.20, ST = 41.50.
    const struct {
        const char* what;
        double SR;
        double ST;
        double Sud;
        double Sfd;
        double Sqd;
    } cases[] = {
        {"all actions", 57.20, 41.50, 840.553, 426.322, 347.794},
        {"no temperature gradient", 57.20, 0, 792.621, 393.122, 314.594},
        {"no crowd", 0, 41.50, 774.487, 403.442, 324.914},
    };
    for (const auto& c : cases) {
        // The braced list fills ActionInput in the order SG, SQ, μ, SR, ST, γ0, the order the
        // comment above names them.
        const ActionCombinations r = actionCombinations({187.01, 261.76, 0.19, c.SR, c.ST, 1.1});
        // Rounding to three decimals first lets an exact comparison with the printed figures hold
        // despite floating-point residue.
        EXPECT_EQ(printed(r.Sud), c.Sud) << c.what;
        EXPECT_EQ(printed(r.Sfd), c.Sfd) << c.what;
        EXPECT_EQ(printed(r.Sqd), c.Sqd) << c.what;
        // Dead load and vehicle effect share a sign in every case here, so γG stays 1.2.
        EXPECT_EQ(r.gammaG, 1.2) << c.what;
    }
}

// The sign of the vehicle effect sets the adverse direction. A permanent action of the other sign
// takes γG = 1.0, and a variable one is left out. With no vehicle effect the sign of SR + ST
// decides, and with no variable effect at all everything is counted at γG = 1.2.
TEST(CurrentCodeCombinations, FavourableActionsAndSafetyClass)
{
    const struct {
        const char* what;
        ActionInput in;
        double gammaG;
        bool crowd;
        bool temperature;
        double Sud;
        double Sfd;
    } cases[] = {
        // Hogging dead load under a sagging vehicle effect: γG = 1.0.
        {"permanent against the vehicle", {-100, 50, 0.2, 10, 5, 1.0}, 1.0, true, true,
         -100 + 1.4 * 1.2 * 50 + 1.05 * 15, -100 + 35 + 4 + 4},
        // A temperature effect of the other sign relieves the section: left out.
        {"temperature against the vehicle", {100, 50, 0.2, 10, -5, 0.9}, 1.2, true, false,
         0.9 * (120 + 84 + 10.5), 100 + 35 + 4},
        {"crowd against the vehicle", {100, -50, 0, 10, -5, 1.1}, 1.0, false, true,
         1.1 * (100 - 70 - 5.25), 100 - 35 - 4},
        // No vehicle effect: SR + ST gives the direction.
        {"no vehicle, crowd decides", {100, 0, 0.3, 10, -4, 1.0}, 1.2, true, false, 120 + 10.5, 104},
        {"no vehicle, temperature decides", {100, 0, 0.3, 2, -4, 1.0}, 1.0, false, true, 100 - 4.2, 96.8},
        {"dead load only", {-80, 0, 0, 0, 0, 1.1}, 1.2, true, true, 1.1 * -96, -80},
    };
    for (const auto& c : cases) {
        const ActionCombinations r = actionCombinations(c.in);
        EXPECT_EQ(r.gammaG, c.gammaG) << c.what;
        EXPECT_EQ(r.crowdCounted, c.crowd) << c.what;
        EXPECT_EQ(r.temperatureCounted, c.temperature) << c.what;
        EXPECT_NEAR(r.Sud, c.Sud, 5e-5) << c.what;
        EXPECT_NEAR(r.Sfd, c.Sfd, 5e-5) << c.what;
    }
}

TEST(CurrentCodeCombinations, RefusedInputsNameTheField)
{
    try {
        // A μ outside 0 to 0.45 is refused, and the exception carries the field's index as an int
        // together with the message for the user.
        actionCombinations({187.01, 261.76, -0.01, 57.2, 41.5, 1.1});
        ADD_FAILURE() << "μ below 0 is not refused";
    } catch (const FieldRejected& refused) {
        EXPECT_EQ(refused.field(), static_cast<int>(ActionField::mu));
        EXPECT_EQ(refused.text(), "冲击系数μ：取值范围 0 ≤ μ ≤ 0.45，请检查输入的数据！");
    }
    try {
        // The factored sum 1.2·1e308 + 1.666·1e308 exceeds the largest double, and the refusal is
        // charged to SG.
        actionCombinations({1e308, 1e308, 0.19, 0, 0, 1.1});
        ADD_FAILURE() << "an effect of 1e308 is not refused";
    } catch (const FieldRejected& refused) {
        EXPECT_EQ(refused.field(), static_cast<int>(ActionField::SG));
    }
    // actionInput parses a field's text: a non-number is refused, while ST accepts −1e6, so its
    // range reaches at least that far below zero.
    EXPECT_THROW(actionInput(ActionField::ST, "abc"), FieldRejected);
    EXPECT_EQ(actionInput(ActionField::ST, "-1000000"), -1e6);
}

// Under JTG D60-2004 the accompanying effects take ψc·1.4, with ψc of 0.8 for one, 0.7 for two and
// 0 for none. The Sfd and Sqd slots then hold the short-term and long-term combinations.
TEST(CurrentCodeCombinations, To2004TheCombinationFactorFollowsTheAccompanyingActions)
{
    // SG = 100, SQ = 50, μ = .2, γ0 = 1.0. Basic: 1.2·100 + 1.4·1.2·50 = 204
    // plus ψc·1.4·(SR + ST); short-term SG + .7SQ + 1.0SR + .8ST, long-term
    // SG + .4SQ + .4SR + .8ST.
    const struct {
        const char* what;
        double SR;
        double ST;
        int accompanying;
        double psiC;
        double Sud;
        double Ssd;
        double Sld;
    } cases[] = {
        {"crowd alone", 10, 0, 1, 0.80, 204 + 0.8 * 1.4 * 10, 100 + 35 + 10, 100 + 20 + 4},
        {"temperature alone", 0, 20, 1, 0.80, 204 + 0.8 * 1.4 * 20, 100 + 35 + 16, 100 + 20 + 16},
        {"crowd and temperature", 10, 20, 2, 0.70, 204 + 0.7 * 1.4 * 30, 100 + 35 + 10 + 16, 100 + 20 + 4 + 16},
        {"vehicle alone", 0, 0, 0, 0, 204, 135, 120},
        // A crowd against the vehicle is left out: the temperature goes alone.
        {"favourable crowd", -10, 20, 1, 0.80, 204 + 0.8 * 1.4 * 20, 100 + 35 + 16, 100 + 20 + 16},
    };
    for (const auto& c : cases) {
        // The edition follows γ0 in ActionInput; the other tests omit it and get the 2015 factors.
        const ActionCombinations r = actionCombinations({100, 50, 0.2, c.SR, c.ST, 1.0, Edition::D60_2004});
        EXPECT_EQ(r.accompanying, c.accompanying) << c.what;
        EXPECT_EQ(r.psiC, c.psiC) << c.what;
        EXPECT_NEAR(r.Sud, c.Sud, 5e-5) << c.what;
        EXPECT_NEAR(r.Sfd, c.Ssd, 5e-5) << c.what;
        EXPECT_NEAR(r.Sqd, c.Sld, 5e-5) << c.what;
    }

    // The report heading carries the edition, and the factor lines print 1 rather than 1.0, so
    // trailing zeros are dropped.
    const ActionInput in{100, 50, 0.2, 10, 20, 1.0, Edition::D60_2004};
    common::ReportLines report;
    writeCombinationReport(report, in, actionCombinations(in));
    const std::string indent(7, ' ');
    EXPECT_EQ(report.lines.at(1), indent + "～～～～～～作用组合计算（JTG D60-2004）～～～～～～");
    for (const char* line : {
             "组合系数ψc＝ 0.7（其他可变作用两种）",
             "短期效应组合系数：汽车 0.7  人群 1  温度梯度 0.8",
             "长期效应组合系数：汽车 0.4  人群 0.4  温度梯度 0.8",
             // 204 + .98·30 = 233.4; 100 + 35 + 10 + 16 = 161; 100 + 20 + 4 + 16 = 140.
             "基本组合Sud＝ 233.4",
             "作用短期效应组合Ssd＝ 161",
             "作用长期效应组合Sld＝ 140",
         })
        EXPECT_THAT(report.lines, Contains(indent + line));
}

// Positive values follow ＝ with a blank and negative ones put the minus sign in its place. The
// favourable ST is listed with its reason, and γG is marked as favourable.
TEST(CurrentCodeCombinations, ReportNamesTheFactorsUsed)
{
    const ActionInput in{-100, 50, 0.2, 10, -5, 1.0};
    common::ReportLines report;
    writeCombinationReport(report, in, actionCombinations(in));
    const std::string indent(7, ' ');
    for (const char* line : {
             "温度梯度效应ST＝-5（有利，不计入）",
             "人群荷载效应SR＝ 10",
             "永久作用分项系数γG＝ 1（有利）",
             "频遇值系数：汽车 0.7  人群 0.4  温度梯度 0.8",
             // −100 + 1.4·1.2·50 + 1.05·10 = −5.5; −100 + 35 + 4 = −61; −100 + 20 + 4 = −76.
             "基本组合Sud＝-5.5",
             "频遇组合Sfd＝-61",
             "准永久组合Sqd＝-76",
         })
        EXPECT_THAT(report.lines, Contains(indent + line));
}

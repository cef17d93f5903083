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
        const ActionCombinations r = actionCombinations({187.01, 261.76, 0.19, c.SR, c.ST, 1.1});
        EXPECT_EQ(printed(r.Sud), c.Sud) << c.what;
        EXPECT_EQ(printed(r.Sfd), c.Sfd) << c.what;
        EXPECT_EQ(printed(r.Sqd), c.Sqd) << c.what;
        EXPECT_EQ(r.gammaG, 1.2) << c.what;
    }
}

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

TEST(CurrentCodeCombinations, RefusedAndFailingInputs)
{
    EXPECT_THROW(actionCombinations({187.01, 261.76, -0.01, 57.2, 41.5, 1.1}), common::InputRejected);
    EXPECT_THROW(actionCombinations({1e308, 1e308, 0.19, 0, 0, 1.1}), common::RunFailure);
}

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
             "频遇值系数：汽车 .7  人群 .4  温度梯度 .8",
             // −100 + 1.4·1.2·50 + 1.05·10 = −5.5; −100 + 35 + 4 = −61; −100 + 20 + 4 = −76.
             "基本组合Sud＝-5.5",
             "频遇组合Sfd＝-61",
             "准永久组合Sqd＝-76",
         })
        EXPECT_THAT(report.lines, Contains(indent + line));
}

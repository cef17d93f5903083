#include "platemethod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbertext.h"

namespace distribution {
namespace {

using common::InputRejected;
using common::ReportLines;
using common::RunFailure;

// The five-beam T deck of the ordinate tests with a 7 m carriageway.
PlateMethodInput tDeck() { return {{5, 19.5, 1.6, 0.0413, 0.00162, 0.0052, 0.05}, 7, 0.75}; }

TEST(PlateMethod, RefusesUnusableInputsBeforeWritingAnything)
{
    const struct {
        const char* what;
        void (*change)(PlateMethodInput&);
    } cases[] = {
        {"N = 0", [](PlateMethodInput& in) { in.plate.N = 0; }},
        {"L = 0", [](PlateMethodInput& in) { in.plate.L = 0; }},
        {"LB = 0", [](PlateMethodInput& in) { in.plate.LB = 0; }},
        {"JX = 0", [](PlateMethodInput& in) { in.plate.JX = 0; }},
        {"JY = 0", [](PlateMethodInput& in) { in.plate.JY = 0; }},
        {"DX = 0", [](PlateMethodInput& in) { in.plate.DX = 0; }},
        {"DX < 0", [](PlateMethodInput& in) { in.plate.DX = -0.05; }},
        {"LB < 0", [](PlateMethodInput& in) { in.plate.LB = -1.6; }},
        {"N = 2.5", [](PlateMethodInput& in) { in.plate.N = 2.5; }},
        {"N = -3", [](PlateMethodInput& in) { in.plate.N = -3; }},
    };
    for (const auto& c : cases) {
        PlateMethodInput in = tDeck();
        c.change(in);
        ReportLines report;
        try {
            orthotropicPlateMethod(in, true, report);
            ADD_FAILURE() << c.what << " was not refused";
        } catch (const InputRejected& e) {
            EXPECT_EQ(e.text(), "请输入N、L、LB、JX及JY的数值、即不能为零！") << c.what;
            EXPECT_EQ(e.title(), "输入出错") << c.what;
        }
        EXPECT_TRUE(report.lines.empty()) << c.what;
    }
}

// The echo is 16 lines; each beam adds one. What was written before a failure stays.
TEST(PlateMethod, AFailureKeepsWhatWasWrittenBeforeIt)
{
    PlateMethodInput in = tDeck();
    in.plate.N = 16;
    in.plate.LB = 0.5;
    ReportLines report;
    EXPECT_THROW(orthotropicPlateMethod(in, true, report), RunFailure);
    ASSERT_EQ(report.lines.size(), 16u + 15u);
    EXPECT_EQ(report.lines.back(), "      15" + std::string(17, ' ') + " 3.25");

    // Failures where the ordinates begin: α = 1.04; 1951 load points.
    for (const auto change : {+[](PlateMethodInput& p) { p.plate.JTXY = 0.1; },
                              +[](PlateMethodInput& p) { p.plate.DX = 8.0 / 1950; }}) {
        in = tDeck();
        change(in);
        report.lines.clear();
        EXPECT_THROW(orthotropicPlateMethod(in, true, report), RunFailure);
        EXPECT_EQ(report.lines.size(), 16u + 5u + 1u);
    }

    in = tDeck();
    in.RB = 1.2;  // the middle of the sidewalk lies 0.1 m outside the plate
    for (const bool detailed : {false, true}) {
        report.lines.clear();
        EXPECT_THROW(orthotropicPlateMethod(in, detailed, report), RunFailure);
        // the ordinate table: four heading lines, the beam numbers, two lines per point
        EXPECT_EQ(report.lines.size(), 16u + 5u + 1u + (detailed ? 5u + 2u * 161u : 0u) + 1u) << detailed;
    }
}

TEST(PlateMethod, ReportWithAndWithoutTheOrdinateTable)
{
    ReportLines brief, detailed;
    orthotropicPlateMethod(tDeck(), false, brief);
    orthotropicPlateMethod(tDeck(), true, detailed);
    ASSERT_EQ(brief.lines.size(), 16u + 5u + 1u + 1u + 5u + 5u + 1u);
    ASSERT_EQ(detailed.lines.size(), brief.lines.size() + 5u + 2u * 161u);
    EXPECT_EQ(brief.lines[8], "     行车道宽度(m)XB= 7  ( 2横向布置车道数)");
    EXPECT_EQ(detailed.lines[26], "     梁号 1     梁号 2     梁号 3     梁号 4     梁号 5     ");
    // Point 1 at the edge: η from the independent strip solution, cut to four decimals.
    EXPECT_EQ(detailed.lines[27], "      1    -4");
    EXPECT_EQ(detailed.lines[28], "      .5881      .3483      .1558      .0115     -.1039     ");
    // Point 82 lies at 0.05 m, computed as 0.0499999…
    EXPECT_EQ(detailed.lines[27 + 2 * 81], "      82     .05");
    // Coefficients of beam 1 from the independent solution and placement.
    EXPECT_EQ(brief.lines[28], "      1    -3.2         .47969            .26197           .29393              .43284");
}

// The load point coordinates of the detailed table are cut to two decimals,
// steadied against float noise. Each point is a whole number of 5 mm steps
// from the edge, so its coordinate in mm and the cent below it are exact
// integers here.
TEST(PlateMethod, LoadPointCoordinatesAreCutToWholeCents)
{
    const struct {
        double N, LB;
    } decks[] = {
        {5, 1.25},  // B = 3.125: every point lies on a half cent, -3.125 reads -3.13
        {4, 1.1},   // B = 2.2: every point lies on a whole cent, -2.2 built as -2.2000000000000002
        {5, 1.6},   // B = 4: 0.05 built as 0.0499999…
    };
    for (const auto& d : decks) {
        PlateMethodInput in = tDeck();
        in.plate.N = d.N;
        in.plate.LB = d.LB;
        in.XB = d.N * d.LB - 1.5;
        ReportLines report;
        orthotropicPlateMethod(in, true, report);
        const long edgeMm = std::lround(d.N * d.LB / 2 * 1000);
        const long NP = 2 * edgeMm / 50 + 1;
        const std::size_t first = 16 + static_cast<std::size_t>(d.N) + 1 + 5;
        ASSERT_GT(report.lines.size(), first + 2 * NP) << d.LB;
        for (long j = 1; j <= NP; ++j) {
            const long mm = (j - 1) * 50 - edgeMm;
            const long cents = mm >= 0 ? mm / 10 : -((-mm + 9) / 10);  // Int towards minus infinity
            const std::string line = report.lines[first + 2 * static_cast<std::size_t>(j - 1)];
            EXPECT_EQ(line, "     " + common::numberText(static_cast<double>(j)) + "    " +
                                common::numberText(static_cast<double>(cents) / 100))
                << d.LB << " point " << j;
        }
    }
    ReportLines report;
    PlateMethodInput in = tDeck();
    in.plate.LB = 1.25;
    in.XB = 4.75;
    orthotropicPlateMethod(in, true, report);
    EXPECT_EQ(report.lines[27], "      1    -3.13");
}

// Cells are padded to their width; a number text that fills its cell is kept
// and parted by one blank, so later columns stay under their headings.
TEST(PlateMethod, CoefficientRows)
{
    EXPECT_EQ(coefficientRow(2, -1.6, {0.25, 0.125, 0.5, 0}),
              "      2    -1.6         .25               .125             .5                  0");
    // a negative coefficient is cut downwards at the fifth decimal
    EXPECT_EQ(coefficientRow(1, 1.6, {-0.000001, 0, 0, -0.123456}),
              "      1     1.6        -1E-05             0                0                  -.12346");
    // two wide beams share more than the whole of a load; -4.000000000000001 is -4
    EXPECT_EQ(coefficientRow(1, -4.000000000000001, {1.2345678, 1.0254321, 1.000019, 1.5}),
              "      1    -4           1.23456           1.02543          1.00001             1.5");
    EXPECT_EQ(coefficientRow(12345, -123456.789012, {-1.23456789, -12.3456789, 0, 0}),
              "      12345 -123456.78901 -1.23457          -12.34568         0                   0");
}

}  // namespace
}  // namespace distribution

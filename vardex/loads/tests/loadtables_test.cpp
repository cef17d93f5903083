/*
 * Checks the 1989 one-lane effect tables. For each load class and effect an EffectTable holds rows
 * over span ranges (lo, hi]; at picks the row whose range holds L, and rowAt evaluates a chosen
 * row. oneLaneEffects gathers a class's three effects, calling the given callback once for each
 * table whose span limit L passes and giving 0 for that effect. Expected values come from the
 * tables' own formulas, from a hand-worked influence-line check, and from the failures on zero and
 * overflowing spans.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loadtables.h"
#include "runfailure.h"

using namespace loads;

namespace {

// Trailer100 and Trailer120 are left out of the table loops; the worked examples check them as
// Trailer80's effects times 1.25 and 1.5.
constexpr LoadClass kAllClasses[] = {LoadClass::Vehicle10,  LoadClass::Vehicle15,  LoadClass::Vehicle20,
                                     LoadClass::VehicleSuper20, LoadClass::Crawler50, LoadClass::Trailer80};
constexpr Effect kAllEffects[] = {Effect::MidSpanMoment, Effect::QuarterSpanMoment, Effect::SupportShear};

// Pairs the effects with the number of callbacks, one per table whose limit the span passes.
struct Run {
    OneLaneEffects effects;
    int messages;
};

Run effectsAt(LoadClass load, double L)
{
    int messages = 0;
    // The callback takes no arguments and only counts, so a test sees how many tables were passed,
    // not which.
    const OneLaneEffects e = oneLaneEffects(load, L, [&messages] { ++messages; });
    return {e, messages};
}

void expectEffects(const Run& run, double mid, double quarter, double shear, int messages)
{
    // An absolute 1e-9 suffices because the expected figures are the tables' own formulas
    // evaluated directly.
    EXPECT_NEAR(run.effects.midSpanMoment, mid, 1e-9);
    EXPECT_NEAR(run.effects.quarterSpanMoment, quarter, 1e-9);
    EXPECT_NEAR(run.effects.supportShear, shear, 1e-9);
    EXPECT_EQ(run.messages, messages);
}

// Values of every row of every table, hand-computed from the tables' own
// formulas by an independent script: the middle of each range and its upper
// end (which belongs to the range: at the shared ends neighbouring rows
// differ in the last digits of their rounded coefficients, so the value tells
// which row was taken). Open last ranges at their lower end (included), a
// little above it and far out.
struct TableCase {
    LoadClass load;
    Effect effect;
    std::vector<std::pair<double, double>> spanAndValue;
};

// Crawler50's mid-span rows stop at 104.5 and its shear rows at 109, while Trailer80 is checked
// out to 500 m because its last row is open.
const TableCase kTableCases[] = {
    {LoadClass::Vehicle10, Effect::MidSpanMoment,
     {{4.0, 100.0}, {8, 200}, {9.0, 237.5}, {10, 275.0}, {14.0, 455.0}, {18, 635}, {28.0, 1260.0}, {38, 1885.0},
      {42.0, 2205.0}, {46, 2525}, {47.0, 2612.5}, {48, 2700.0}, {52.0, 3080.0}, {56, 3460}, {66.0, 4585.0},
      {76, 5710.0}, {80.0, 6230.0}, {84, 6750}}},
    {LoadClass::Vehicle10, Effect::QuarterSpanMoment,
     {{2.665, 49.96875}, {5.33, 99.9375}, {10.4, 242.55200000000002}, {15.47, 385.1711}, {15.735, 395.0625},
      {16, 405.0}, {24.0, 780.1200000000001}, {32, 1155.16}, {34.665, 1294.9125}, {37.33, 1434.8249999999998},
      {47.33, 2091.2679}, {57.33, 2747.5678999999996}, {60.0, 2937.5}, {62.67, 3127.7375},
      {72.67, 3971.8945999999996}, {82.67, 4815.6946}}},
    {LoadClass::Vehicle10, Effect::SupportShear,
     {{2.0, 100.0}, {4, 100.0}, {7.8, 124.35897435897436}, {11.6, 132.75862068965517}, {13.8, 143.47826086956522},
      {16, 151.25}, {22.0, 178.1818181818182}, {28, 193.57142857142856}, {30.0, 199.33333333333331}, {32, 204.375},
      {39.5, 232.0253164556962}, {47, 250.85106382978722}, {49.0, 256.1224489795918}, {51, 260.98039215686276},
      {58.5, 285.2136752136752}, {66, 303.93939393939394}, {73.5, 321.9047619047619}, {81, 336.5432098765432}}},
    {LoadClass::Vehicle15, Effect::MidSpanMoment,
     {{4.0, 130.0}, {8, 260.0}, {9.0, 310.0}, {10, 360}, {14.0, 610.0}, {18, 860.0}, {28.0, 1735.0}, {38, 2610.0},
      {42.0, 3060.0}, {46, 3510.0}, {47.0, 3635.0}, {48, 3760}, {52.0, 4310.0}, {56, 4860.0}, {66.0, 6485.0},
      {76, 8110.0}, {80.0, 8860.0}, {84, 9610.0}}},
    {LoadClass::Vehicle15, Effect::QuarterSpanMoment,
     {{2.665, 64.9727}, {5.33, 129.9454}, {9.915, 301.81249999999994}, {14.5, 473.75}, {15.25, 513.125}, {16, 552.5},
      {24.0, 1077.62}, {32, 1602.6599999999999}, {34.665, 1802.375}, {37.33, 2002.25}, {47.33, 2939.6875},
      {57.33, 3877.1875}, {60.0, 4152.799999999999}, {62.67, 4428.157099999999}, {72.67, 5647.0196},
      {82.67, 6865.819600000001}}},
    {LoadClass::Vehicle15, Effect::SupportShear,
     {{2.0, 130.0}, {4, 130.0}, {7.44, 162.36559139784947}, {10.88, 174.26470588235293}, {13.44, 194.4345238095238},
      {16, 208.125}, {22.0, 246.8181818181818}, {28, 268.92857142857144}, {30.0, 277.6666666666667}, {32, 285.3125},
      {39.5, 326.0759493670886}, {47, 353.82978723404256}, {49.0, 361.8367346938776}, {51, 369.21568627450984},
      {58.5, 405.2136752136752}, {66, 433.030303030303}, {73.5, 460.2721088435374}, {81, 482.46913580246917}}},
    {LoadClass::Vehicle20, Effect::MidSpanMoment,
     {{1.525, 49.5625}, {3.05, 99.125}, {5.525, 247.5}, {8, 396}, {15.2, 936.0}, {22.4, 1476.0}, {25.2, 1735.0},
      {28, 1994.0}, {34.4, 2794.0}, {40.8, 3594.0}, {43.6, 4035.0}, {46.4, 4476.0}, {53.4, 5701.0}, {60.4, 6926.0},
      {63.2, 7465.0}, {66, 8004.0}, {72.4, 9444.000000000002}, {78.8, 10884.0}, {81.6, 11605.0}, {84.4, 12326.0}}},
    {LoadClass::Vehicle20, Effect::QuarterSpanMoment,
     {{1.02, 24.8676}, {2.04, 49.7352}, {4.62, 165.9}, {7.2, 282.0}, {14.255, 678.84375}, {21.31, 1075.6875},
      {30.92, 1976.75}, {40.53, 2877.6875}, {43.2, 3163.2160000000003}, {45.87, 3448.5855999999994}, {55.2, 4673.0},
      {64.53, 5897.5625}, {66.93, 6244.3534}, {69.33, 6590.865399999999}, {73.955, 7370.90625}, {78.58, 8151.375},
      {84.89, 9369.4568}, {91.2, 10588.044000000002}}},
    {LoadClass::Vehicle20, Effect::SupportShear,
     {{0.765, 130.0}, {1.53, 130.0}, {3.465, 191.5151515151515}, {5.4, 208.88888888888889},
      {11.545, 257.3841489822434}, {17.69, 272.18767665347656}, {24.045, 316.5647743813683},
      {30.4, 342.36842105263156}, {32.4, 352.71604938271605}, {34.4, 361.8604651162791}, {38.535, 391.7062410795381},
      {42.67, 415.76751816264357}, {48.035, 447.5174352034974}, {53.4, 472.88389513108615}, {55.4, 483.6101083032491},
      {57.4, 493.588850174216}, {64.9, 540.5546995377504}, {72.4, 577.7900552486187}, {74.4, 588.3333333333334},
      {76.4, 598.3246073298429}, {83.9, 643.1704410011919}, {91.4, 680.656455142232}}},
    {LoadClass::VehicleSuper20, Effect::MidSpanMoment,
     {{1.4, 49.0}, {2.8, 98.0}, {8.4, 490.0}, {14, 882}, {15.4, 1022.0}, {16.8, 1162.0}, {19.8, 1552.0},
      {22.8, 1942.0}, {26.8, 2562.0}, {30.8, 3182.0}, {36.8, 4306.999999999999}, {42.8, 5431.999999999999},
      {46.8, 6312.0}, {50.8, 7192.0}, {55.8, 8379.5}, {60.8, 9567.0}, {64.8, 10587.0}, {68.8, 11607.0},
      {74.8, 13332.0}, {80.8, 15057.0}}},
    {LoadClass::VehicleSuper20, Effect::QuarterSpanMoment,
     {{0.9335, 24.504375}, {1.867, 49.00875}, {6.5335, 294.00875}, {11.2, 539.0}, {12.1335, 609.0124999999999},
      {13.067, 679.025}, {15.067, 874.0325}, {17.067, 1069.0325}, {22.872, 1667.6750000000002}, {28.677, 2266.315625},
      {30.491, 2497.6025}, {32.305, 2728.8875}, {39.467, 3736.046875}, {46.629, 4743.203125}, {50.3915, 5321.693125},
      {54.154, 5900.1775}, {56.677, 6349.590625000001}, {59.2, 6799.0}, {59.8665, 6926.468125000001},
      {60.533, 7053.936250000001}, {61.5235, 7254.508749999999}, {62.514, 7455.085000000001},
      {68.757, 8801.228125000001}, {75, 10147.375}}},
    {LoadClass::VehicleSuper20, Effect::SupportShear,
     {{0.7, 140.0}, {1.4, 140.0}, {4.9, 240.0}, {8.4, 256.6666666666667}, {9.1, 267.6923076923077},
      {9.8, 277.14285714285717}, {11.3, 309.3805309734513}, {12.8, 334.0625}, {17.8, 393.59550561797755},
      {22.8, 427.89473684210526}, {24.8, 449.0322580645161}, {26.8, 466.2686567164179}, {34.3, 528.3090379008746},
      {41.8, 568.0861244019138}, {43.8, 582.5114155251142}, {45.8, 595.5021834061135}, {53.3, 645.2345215759849},
      {60.8, 682.828947368421}, {62.8, 695.4777070063694}, {64.8, 707.3456790123457}, {72.3, 753.2641770401106},
      {79.8, 790.5513784461152}}},
    {LoadClass::Trailer80, Effect::MidSpanMoment,
     {{1.2, 60.0}, {2.4, 120.0}, {5.2, 400.0}, {8, 680}, {9.2, 860.0}, {10.4, 1040.0}, {17.7, 2500.0},
      {500.0, 98960.0}}},
    {LoadClass::Trailer80, Effect::QuarterSpanMoment,
     {{0.8, 30.0}, {1.6, 60.0}, {4.265, 259.875}, {6.93, 459.75}, {7.73, 549.625}, {8.53, 639.5},
      {15.829999999999998, 1734.4999999999995}, {500.0, 74360.0}}},
    {LoadClass::Trailer80, Effect::SupportShear,
     {{0.6, 200.0}, {1.2, 200.0}, {3.2, 325.0}, {5.2, 353.84615384615387}, {5.8, 379.31034482758616}, {6.4, 400.0},
      {13.7, 613.1386861313869}, {500.0, 794.88}}},
    {LoadClass::Crawler50, Effect::MidSpanMoment,
     {{2.25, 70.31812500000001}, {4.5, 281.27250000000004}, {54.5, 6531.25}, {104.5, 12781.25}}},
    {LoadClass::Crawler50, Effect::QuarterSpanMoment,
     {{2.25, 52.75125}, {4.5, 211.005}, {37.835, 3336.09125}, {71.17, 6461.2475}, {73.42, 6777.811250000001},
      {75.67, 7094.375}, {109.0, 13343.75}, {142.33, 19593.125000000004}}},
    {LoadClass::Crawler50, Effect::SupportShear,
     {{2.25, 125.01}, {4.5, 250.02}, {29.5, 461.864406779661}, {54.5, 479.35779816513764}, {56.75, 489.6788990825688},
      {59, 500.0}, {84.0, 648.8095238095239}, {109, 729.3577981651376}}},
};

}  // namespace

TEST(LoadTables, EveryRowInsideItsRangeAndAtItsUpperEnd)
{
    for (const TableCase& c : kTableCases) {
        const EffectTable& table = effectTable(c.load, c.effect);
        // The tolerance is 1e-9 relative, with a floor of 1 so that values below 1 are held to
        // 1e-9 absolute.
        for (const auto& [L, value] : c.spanAndValue)
            EXPECT_NEAR(table.at(L), value, 1e-9 * std::max(1.0, std::fabs(value)))
                << "class " << static_cast<int>(c.load) << " effect " << static_cast<int>(c.effect) << " L " << L;
    }
}

// Rows meet at their shared ends within the rounding of their coefficients
// (the largest such gap, 1.56 kN in the 汽车-超20级 shear at 12.8 m, is under
// 0.5 %), so no effect jumps as the span grows.
TEST(LoadTables, EveryTableIsContinuousAtEveryRangeBoundary)
{
    for (LoadClass load : kAllClasses)
        for (Effect effect : kAllEffects) {
            const EffectTable& table = effectTable(load, effect);
            // Writing i + 1 < size keeps the loop empty for a table with no rows, where size() − 1
            // would wrap round as an unsigned value.
            for (std::size_t i = 0; i + 1 < table.rows.size(); ++i) {
                const double L = table.rows[i].hi;
                // rowAt evaluates the named row's formula at L even outside that row's range, so
                // both neighbours can be compared at the shared end hi.
                const double left = table.rowAt(i, L);
                const double right = table.rowAt(i + 1, L);
                // The gap is measured relative to the left value, so where that value is 0 only an
                // exact match passes.
                EXPECT_LE(std::fabs(left - right), 0.01 * std::fabs(left))
                    << "class " << static_cast<int>(load) << " effect " << static_cast<int>(effect) << " L " << L;
            }
        }
}

// Vehicle20 at 20 m gives 1296, 1002 and 440 − 148.4 = 291.6. Vehicle10 at 8 m sits on a shared
// end and must take the lower row, giving 200.
TEST(LoadTables, WorkedExamples)
{
    // 汽车-20级 at 20 m: the shear comes from the row (17.69, 30.4] that holds
    // 20 m, 440 − 2968/20.
    expectEffects(effectsAt(LoadClass::Vehicle20, 20), 75 * 20 - 204, 56.25 * 20 - 123, 440 - 2968 / 20.0, 0);
    // 汽车-10级 at 8 m, where (0, 8] and (8, 10] meet.
    EXPECT_DOUBLE_EQ(effectsAt(LoadClass::Vehicle10, 8).effects.midSpanMoment, 200);
    // 挂车-100 and 挂车-120 at 10 m: 挂车-80's 980, 860 and 544, raised.
    expectEffects(effectsAt(LoadClass::Trailer100, 10), 980 * 1.25, 860 * 1.25, 544 * 1.25, 0);
    // Trailer120 scales the same Trailer80 values by 1.5, with no message because trailer tables
    // have no limit.
    expectEffects(effectsAt(LoadClass::Trailer120, 10), 980 * 1.5, 860 * 1.5, 544 * 1.5, 0);
}

// Vehicle10 at 83 m lies within 84 but past 82.67 and 81, so the quarter-span moment and shear are
// 0 and two messages are counted.
TEST(LoadTables, SpansBeyondATableLimitGiveZeroAndOneMessagePerTable)
{
    // Limits 84, 82.67 and 81: only the moment at mid-span is still inside.
    expectEffects(effectsAt(LoadClass::Vehicle10, 83), 130 * 83 - 4170, 0, 0, 2);
    // Super20's limits of 80.8, 75 and 79.8 all lie below 85: three zeros and three messages.
    expectEffects(effectsAt(LoadClass::VehicleSuper20, 85), 0, 0, 0, 3);
    // Just at a limit the last row still holds.
    expectEffects(effectsAt(LoadClass::Vehicle20, 91.2), 0, 193.12 * 91.2 - 7024.5, 1100 - 38328 / 91.2, 1);
    // Crawler50 at 110 m passes 104.5 and 109, but its quarter-span rows reach 142.33.
    expectEffects(effectsAt(LoadClass::Crawler50, 110), 0, 187.5 * 110 - 7093.75, 0, 2);
    // The trailer tables have no limit.
    expectEffects(effectsAt(LoadClass::Trailer80, 1000), 200 * 1000 - 1040, 150 * 1000 - 640, 800 - 2.56, 0);
    // spanLimit is optional: empty for the open-ended trailer table, and 91.2 for Vehicle20's
    // quarter span, the upper end of its last row.
    EXPECT_FALSE(effectTable(LoadClass::Trailer80, Effect::SupportShear).spanLimit());
    EXPECT_DOUBLE_EQ(*effectTable(LoadClass::Vehicle20, Effect::QuarterSpanMoment).spanLimit(), 91.2);
}

// Trailer120 fails as well, being Trailer80's shear scaled. A crawler span of 0 lies below its
// first row but passes no limit, so each effect is 0 and no message is counted.
TEST(LoadTables, ZeroSpan)
{
    // The shear a − b/L with a = b = 0 divides 0 by 0 ...
    for (LoadClass load : {LoadClass::Vehicle10, LoadClass::VehicleSuper20, LoadClass::Trailer80,
                           LoadClass::Trailer120})
        EXPECT_THROW(effectsAt(load, 0), common::RunFailure);
    // ... the crawler's effects are only taken inside its rows.
    expectEffects(effectsAt(LoadClass::Crawler50, 0), 0, 0, 0, 0);
}

TEST(LoadTables, AnOverflowingSpanFailsTheRun)
{
    // 1e308 times a trailer coefficient exceeds the largest double, which is reported as
    // RunFailure rather than returned as infinity.
    EXPECT_THROW(effectsAt(LoadClass::Trailer120, 1e308), common::RunFailure);
}

// An independent check of the tables: the heaviest vehicle of 汽车-20级 (axles
// of 60, 120 and 120 kN, 4 m and 1.4 m apart) moved across a 20 m span in
// steps of 5 cm, its largest effect taken from the influence lines. Its mid-
// and quarter-span moments are what the table gives; its support shear,
// 120 + 120·18.6/20 + 60·14.6/20 = 275.4, is less than the table's 291.6, which
// at this span also counts the vehicle behind it.
TEST(LoadTables, HeavyVehicleOfClass20OnTheInfluenceLines)
{
    const double L = 20;
    // Axle weights in kN and their positions behind the first axle in m: 0, 4 and 4 + 1.4.
    const double loads[] = {60, 120, 120};
    const double offsets[] = {0, 4, 5.4};
    auto largest = [&](auto influence) {
        // best starts at 0, so only a positive largest sum counts.
        double best = 0;
        // Steps of 5 cm from −30 m to 30 m move the first axle far enough either side of the 20 m
        // span for every axle to cross it.
        for (int step = -600; step <= 600; ++step)
            for (double direction : {1.0, -1.0}) {
                double sum = 0;
                for (int k = 0; k < 3; ++k) {
                    const double x = step * 0.05 + direction * offsets[k];
                    // Axles off the span add nothing to the section.
                    if (x >= 0 && x <= L)
                        sum += loads[k] * influence(x);
                }
                best = std::max(best, sum);
            }
        return best;
    };
    // Influence line of the moment at section c: it rises as x(L−c)/L to c(L−c)/L at c, which is 5
    // at mid-span of 20 m, then falls linearly to 0 at the far support.
    auto momentAt = [L](double c) { return [L, c](double x) { return x <= c ? x * (L - c) / L : c * (L - x) / L; }; };
    const double mid = largest(momentAt(L / 2));
    const double quarter = largest(momentAt(L / 4));
    // Support shear influence line: 1 at x = 0 and 0 at x = L.
    const double shear = largest([L](double x) { return (L - x) / L; });
    const OneLaneEffects table = effectsAt(LoadClass::Vehicle20, L).effects;
    EXPECT_NEAR(table.midSpanMoment, mid, 1e-9);
    EXPECT_NEAR(table.quarterSpanMoment, quarter, 1e-9);
    // 120·1 + 120·18.6/20 + 60·14.6/20 = 120 + 111.6 + 43.8, with the heavy axles over the
    // support.
    EXPECT_NEAR(shear, 275.4, 1e-9);
    EXPECT_GT(table.supportShear, shear);
}

// designLoad and checkLoad each recognise only their own set of exact texts and return an empty
// optional otherwise.
TEST(LoadTables, ClassesAreNamedByTheirExactTexts)
{
    EXPECT_EQ(designLoad("汽车-超20级"), LoadClass::VehicleSuper20);
    EXPECT_EQ(checkLoad("挂车-120"), LoadClass::Trailer120);
    EXPECT_EQ(checkLoad("履带-50"), LoadClass::Crawler50);
    // A check load is no design load, and near misses name nothing.
    EXPECT_FALSE(designLoad("挂车-80"));
    EXPECT_FALSE(designLoad("汽车-30级"));
    // A trailing blank is enough to miss, since the text is not trimmed.
    EXPECT_FALSE(designLoad("汽车-20级 "));
    EXPECT_FALSE(checkLoad("汽车-20级"));
    EXPECT_FALSE(checkLoad(""));
}

/*
 * Checks the grade tables and area formulas: the grade names in list order, every property of each
 * concrete and steel grade looked up by name, the minimum ratio for pairs of grades, the bar sizes
 * and areas, and the bar and stirrup area formulas. Any name that matches no grade, including near
 * misses, must give all-zero properties.
 */
#include "materialgrades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rcdesign {
namespace {

TEST(GradeLists, NamesInListOrder)
{
    EXPECT_EQ(std::vector<std::string_view>(kConcreteGrades.begin(), kConcreteGrades.end()),
              (std::vector<std::string_view>{"15号", "20号", "25号", "30号", "40号", "50号", "60号"}));
    EXPECT_EQ(std::vector<std::string_view>(kSteelGrades.begin(), kSteelGrades.end()),
              (std::vector<std::string_view>{"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"}));
    // The construction-stage list is the concrete list without "60号", the one grade whose
    // construction-stage values are 0.
    const auto stage = constructionStageConcreteGrades();
    EXPECT_EQ(std::vector<std::string_view>(stage.begin(), stage.end()),
              (std::vector<std::string_view>{"15号", "20号", "25号", "30号", "40号", "50号"}));
}

// One parameter row: the name looked up and every property expected for it; an empty brace list
// `{}` value-initialises all of them to 0.
struct ConcreteRow {
    std::string name;
    ConcreteGrade expected;
};

// Names are quoted: the empty name and a trailing blank are cases of their own.
void PrintTo(const ConcreteRow& r, std::ostream* os) { *os << '"' << r.name << '"'; }

class ConcreteTable : public testing::TestWithParam<ConcreteRow> {};

TEST_P(ConcreteTable, EveryColumn)
{
    // Looked up by the exact text: no trimming, so "25号 " with its trailing blank must not find
    // "25号".
    const ConcreteGrade g = concreteGrade(GetParam().name);
    const ConcreteGrade& e = GetParam().expected;
    EXPECT_EQ(g.Ra, e.Ra);
    EXPECT_EQ(g.R, e.R);
    EXPECT_EQ(g.Rl, e.Rl);
    EXPECT_EQ(g.allowable, e.allowable);
    EXPECT_EQ(g.n, e.n);
}

// Columns in each row, in field order: Ra, R, Rl, allowable, n.
INSTANTIATE_TEST_SUITE_P(Grades, ConcreteTable,
                         testing::Values(ConcreteRow{"15号", {8.5, 15, 1.05, 6500, 15}},
                                         ConcreteRow{"20号", {11, 20, 1.3, 9000, 10}},
                                         ConcreteRow{"25号", {14.5, 25, 1.55, 11000, 10}},
                                         ConcreteRow{"30号", {17.5, 30, 1.75, 13000, 10}},
                                         ConcreteRow{"40号", {23, 40, 2.15, 17500, 8}},
                                         ConcreteRow{"50号", {28.5, 50, 2.45, 20000, 8}},
                                         // No construction-stage values for the strongest grade.
                                         ConcreteRow{"60号", {32.5, 60, 2.65, 0, 0}},
                                         // Steel grade names, a trailing blank, an empty
                                         // text: nothing found, every property 0.
                                         ConcreteRow{"5号", {}}, ConcreteRow{"25号 ", {}},
                                         ConcreteRow{"Ⅱ级", {}}, ConcreteRow{"", {}}));

// Same shape as ConcreteRow; the expected columns are Rg, xijg and allowable, compared exactly.
struct SteelRow {
    std::string name;
    SteelGrade expected;
};

void PrintTo(const SteelRow& r, std::ostream* os) { *os << '"' << r.name << '"'; }

class SteelTable : public testing::TestWithParam<SteelRow> {};

TEST_P(SteelTable, EveryColumn)
{
    const SteelGrade g = steelGrade(GetParam().name);
    const SteelGrade& e = GetParam().expected;
    EXPECT_EQ(g.Rg, e.Rg);
    EXPECT_EQ(g.xijg, e.xijg);
    EXPECT_EQ(g.allowable, e.allowable);
}

INSTANTIATE_TEST_SUITE_P(Grades, SteelTable,
                         testing::Values(SteelRow{"Ⅰ级", {240, 0.65, 135000}}, SteelRow{"Ⅱ级", {340, 0.55, 185000}},
                                         SteelRow{"Ⅲ级", {380, 0.55, 210000}}, SteelRow{"5号", {280, 0.6, 160000}},
                                         // Latin "II" is not the Roman numeral Ⅱ.
                                         SteelRow{"II级", {}}, SteelRow{"Ⅱ级 ", {}}, SteelRow{"25号", {}},
                                         SteelRow{"", {}}));

// Each case feeds the Ra of one concrete grade and the Rg of one steel grade to minimumRatio and
// expects one cell of its table.
TEST(MinimumRatio, EveryCellOfTheTable)
{
    struct Case {
        const char* concrete;
        const char* steel;
        double muMin;
    };
    const Case cases[] = {
        {"15号", "Ⅰ级", 0.0015}, {"20号", "Ⅱ级", 0.001},  {"25号", "Ⅰ级", 0.002},  {"25号", "Ⅲ级", 0.0015},
        {"40号", "5号", 0.0015},  {"50号", "Ⅰ级", 0.0025}, {"60号", "5号", 0.002},   {"30号", "Ⅱ级", 0.0015},
        // An unmatched steel grade (Rg = 0) fits no cell.
        {"25号", "Ⅱ级 ", 0},
    };
    // EXPECT_EQ compares doubles exactly, so minimumRatio must return these literals themselves,
    // not a value computed to within rounding.
    for (const Case& c : cases)
        EXPECT_EQ(minimumRatio(concreteGrade(c.concrete).Ra, steelGrade(c.steel).Rg), c.muMin)
            << c.concrete << " " << c.steel;
    // An unmatched concrete grade (Ra = 0) falls in the first row.
    EXPECT_EQ(minimumRatio(0, 240), 0.0015);
}

// The diameters and areas are listed in table order, areas in cm² to three decimals, and kBars
// must hold exactly these literals.
TEST(BarTable, SizesAndAreasInTableOrder)
{
    const double D[] = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34};
    const double area[] = {1.131, 1.539, 2.011, 2.545, 3.142, 3.801, 4.524, 4.909, 6.157, 7.069, 8.043, 9.079};
    for (std::size_t k = 0; k < kBars.size(); ++k) {
        EXPECT_EQ(kBars[k].D, D[k]);
        EXPECT_EQ(kBars[k].area, area[k]);
    }
}

// The bar formula works in cm with the radius D/20 (14 mm gives 0.7 cm) and π taken as 3.1415926,
// so the result is the truncated-π product, not one built with M_PI.
TEST(BarAreas, TruncatedPi)
{
    // Four D14 bars: 4 × 3.1415926 × 0.7² = 6.15752... cm².
    EXPECT_DOUBLE_EQ(barGroupArea(4, 14), 4 * 3.1415926 * 0.49);
    // The same four D14 bars checked against the rounded hand value 6.1575 cm², to within half a
    // unit in the fourth decimal.
    EXPECT_NEAR(barGroupArea(4, 14), 6.1575, 0.00005);
    // Zero bars give an area of exactly 0, whatever the diameter.
    EXPECT_EQ(barGroupArea(0, 20), 0);
    // One D8 stirrup leg: 3.1415926 × 0.004² m² = 0.50265 cm².
    EXPECT_DOUBLE_EQ(stirrupLegArea(8), 3.1415926 * 0.000016);
}

}  // namespace
}  // namespace rcdesign

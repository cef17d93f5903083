/*
 * Tests the jtg3362 material tables: concrete and steel looked up by exact grade name into
 * optional records, the stirrup strength cap, ξb by concrete class and steel, the minimum tension
 * ratio and which steels a class allows. Unknown names, even one with a trailing space, give an
 * empty optional.
 */
#include "jtg3362/materials.h"

#include <gtest/gtest.h>

namespace rcdesign::jtg3362 {
namespace {

TEST(Jtg3362Materials, TablesGiveThePrintedValuesNotTheQuotient)
{
    const Concrete c30 = *concrete("C30");
    EXPECT_DOUBLE_EQ(c30.fcd, 13.8);  // 20.1/1.45 would be 13.86
    EXPECT_DOUBLE_EQ(c30.ftd, 1.39);
    EXPECT_DOUBLE_EQ(c30.ftk, 2.01);
    EXPECT_DOUBLE_EQ(c30.Ec, 3.0e4);
    EXPECT_DOUBLE_EQ(concrete("C45")->fcd, 20.5);  // 29.6/1.45 would be 20.41
    EXPECT_DOUBLE_EQ(concrete("C80")->Ec, 3.8e4);
    EXPECT_FALSE(concrete("C30 ").has_value());
    EXPECT_FALSE(steel("HRB335").has_value());
}

// The two stirrup cases agree with the smaller of fsd and 330: HRB500's 415 drops to 330 while
// HPB300's 250 stays.
TEST(Jtg3362Materials, SteelStrengthsAndStirrupCap)
{
    EXPECT_DOUBLE_EQ(steel("HRBF400")->fsd, 330);
    EXPECT_DOUBLE_EQ(steel("HRB500")->fsd, 415);
    EXPECT_DOUBLE_EQ(steel("HRB500")->fsdPrime, 400);
    EXPECT_DOUBLE_EQ(stirrupStrength(*steel("HRB500")), 330);
    EXPECT_DOUBLE_EQ(stirrupStrength(*steel("HPB300")), 250);
    EXPECT_DOUBLE_EQ(steel("HPB300")->Es, 2.1e5);
    EXPECT_TRUE(steel("HPB300")->plain);
    EXPECT_FALSE(steel("RRB400")->plain);
}

// ξb falls as the class rises past C50. C75 with HRB400 gives none, which the flexure form
// refuses.
TEST(Jtg3362Materials, LimitingDepthRatioByClassAndSteel)
{
    struct Case { const char* c; const char* s; double xib; };
    for (const Case& k : {Case{"C50", "HPB300", 0.58}, Case{"C55", "HRB400", 0.51}, Case{"C60", "HRB500", 0.47},
                          Case{"C65", "HRB400", 0.49}, Case{"C70", "HRB500", 0.46}, Case{"C30", "HRB400", 0.53}})
        EXPECT_DOUBLE_EQ(*limitingDepthRatio(*steel(k.s), *concrete(k.c)), k.xib) << k.c << ' ' << k.s;
    EXPECT_FALSE(limitingDepthRatio(*steel("HRB400"), *concrete("C75")).has_value());
    EXPECT_FALSE(limitingDepthRatio(*steel("HPB300"), *concrete("C80")).has_value());
}

TEST(Jtg3362Materials, MinimumRatioAndGradeRule)
{
    EXPECT_NEAR(minimumTensionRatio(*concrete("C25"), *steel("HPB300")), 45 * 1.23 / 250, 1e-12);  // 0.221
    EXPECT_DOUBLE_EQ(minimumTensionRatio(*concrete("C30"), *steel("HRB400")), 0.20);
    EXPECT_NEAR(minimumTensionRatio(*concrete("C50"), *steel("HRB400")), 45 * 1.83 / 330, 1e-12);  // 0.250
    EXPECT_FALSE(concreteAllowsSteel(*concrete("C25"), *steel("HRB400")));
    EXPECT_TRUE(concreteAllowsSteel(*concrete("C25"), *steel("HPB300")));
    EXPECT_TRUE(concreteAllowsSteel(*concrete("C30"), *steel("HRB500")));
}

}  // namespace
}  // namespace rcdesign::jtg3362

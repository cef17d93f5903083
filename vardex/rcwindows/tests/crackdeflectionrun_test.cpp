/*
 * Tests the crack-width and deflection run through three entry points: crackAndDeflection turns a
 * form of typed texts into a result, resultTexts formats that result into the displayed field
 * strings, and writeCrackDeflectionReport turns a form and its result into report lines. Two
 * worked cases, the rectangle D1 and the T beam C3, serve as base forms, and each test copies one
 * and retypes a few fields. Bad input is expected to surface as common::FieldRejected, carrying
 * the offending field's name and a fixed title.
 */
#include "crackdeflectionrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "fieldrejected.h"

namespace rcwindows {
namespace {

// The rectangle D1 as typed: 300 × 600, as 60, C30, HRB400, 5Φ20, c 50, a beam
// in environment Ⅰ, Ms 140, Ml 110, MG 90, l 8.
CrackDeflectionForm rectangleD1()
{
    // Designated initializers must name members in their declared order, so a field added to
    // CrackDeflectionForm has to be slotted in at its matching position here.
    return {.txtb = "300", .txth = "600", .cbohnt = "C30", .cbogj = "HRB400", .txtasl = "1570.8", .txtd = "20",
            .txtn = "5", .txtc = "50", .txtas = "60", .cbohj = "Ⅰ", .txtms = "140", .txtml = "110", .txtmg = "90",
            .txtl = "8"};
}

// The 19.5 m T beam C3 with its welded skeleton.
CrackDeflectionForm tBeamC3()
{
    // Unlike D1 this form sets tee and fills txtbf and txthf, the flange fields that several
    // refusal cases below retype.
    return {.tee = true, .txtb = "180", .txth = "1300", .txtbf = "1600", .txthf = "110", .cbohnt = "C30",
            .cbogj = "HRB400", .txtasl = "8042.5", .txtd = "32", .txtn = "10", .chkhj = true, .txtc = "35",
            .txtas = "124.5", .cbohj = "Ⅰ", .txtms = "1342.43", .txtml = "1105.57", .txtmg = "760.50",
            .txtl = "19.5"};
}

TEST(CrackDeflectionRun, FieldsShowTheWorkedCasesRounded)
{
    const CrackDeflectionTexts d1 = resultTexts(crackAndDeflection(rectangleD1()));
    // Displayed numbers carry a leading blank and drop the zero before the point for values under
    // one.
    EXPECT_EQ(d1.txtwcr, " .213");     // Wcr 0.2130 > 0.20
    EXPECT_EQ(d1.txtwlim, " .2");
    EXPECT_EQ(d1.txtjg1, "不满足");
    EXPECT_EQ(d1.txtmcr, " 58.44");
    // The field shows kN·m²: 1.678237e14 N·mm² divided by 1e9 gives 167823.7.
    EXPECT_EQ(d1.txtb0, " 167823.7");  // B0 by hand: 0.95·3e4·5.88855e9 = 1.678237e14 N·mm²
    EXPECT_EQ(d1.txtbb, " 65088.4");   // B by hand: 6.508842e13 N·mm²
    EXPECT_EQ(d1.txtyq, " 1.6");
    EXPECT_EQ(d1.txtfq, " 8.19");
    EXPECT_EQ(d1.txtflim, " 13.33");
    EXPECT_EQ(d1.txtjg2, "满足");
    EXPECT_EQ(d1.txtyg, " 18.85");

    const CrackDeflectionTexts c3 = resultTexts(crackAndDeflection(tBeamC3()));
    EXPECT_EQ(c3.txtss, " 163.21");
    EXPECT_EQ(c3.txtrte, " .1");       // 0.1794 clamped
    EXPECT_EQ(c3.txtwcr, " .1665");
    EXPECT_EQ(c3.txtjg1, "满足");
    EXPECT_EQ(c3.txtmcr, " 361.67");
    EXPECT_EQ(c3.txtfq, " 22.86");
    EXPECT_EQ(c3.txtflim, " 32.5");
    EXPECT_EQ(c3.txtyg, " 41.31");
}

TEST(CrackDeflectionRun, MixedBarsGiveTheEquivalentDiameter)
{
    CrackDeflectionForm f = rectangleD1();
    f.txtd = " 32\t25　";  // tab and the full-width blank separate too
    f.txtn = "4 2";
    const CrackDeflectionResult r = crackAndDeflection(f);
    // The equivalent diameter is Σn·d²/Σn·d: (4·1024 + 2·625)/(4·32 + 2·25) = 5346/178 ≈ 30.03 mm.
    EXPECT_DOUBLE_EQ(r.crackInput.d, (4 * 32.0 * 32 + 2 * 25.0 * 25) / (4 * 32 + 2 * 25));
    // Two diameters were typed, so two bar sizes are counted.
    EXPECT_EQ(r.barSizes, 2);
}

// Each refusal names its field; the message states the range.
struct Refusal {
    const char* name;
    std::function<void(CrackDeflectionForm&)> change;
    const char* field;
};

class CrackDeflectionRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(CrackDeflectionRefusals, NameTheField)
{
    // C3 is the base because only a T form reads the flange fields, and several cases retype them.
    CrackDeflectionForm f = tBeamC3();
    GetParam().change(f);
    try {
        crackAndDeflection(f);
        // FAIL() returns from the test, so it is reached only if no exception was thrown.
        FAIL() << "not refused";
    } catch (const common::FieldRejected& e) {
        EXPECT_EQ(e.field(), GetParam().field);
        EXPECT_EQ(e.title(), "输入出错");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CrackDeflectionRefusals,
    ::testing::Values(
        Refusal{"WidthZero", [](auto& f) { f.txtb = "0"; }, "txtb"},
        Refusal{"WidthWithUnit", [](auto& f) { f.txtb = "180mm"; }, "txtb"},
        Refusal{"FlangeNarrowerThanWeb", [](auto& f) { f.txtbf = "179"; }, "txtbf"},
        Refusal{"FlangeAsDeepAsTheBeam", [](auto& f) { f.txthf = "1300"; }, "txthf"},
        Refusal{"FlangeEmpty", [](auto& f) { f.txthf = ""; }, "txthf"},
        Refusal{"NoSteel", [](auto& f) { f.txtasl = "0"; }, "txtasl"},
        Refusal{"DiameterZero", [](auto& f) { f.txtd = "32 0"; f.txtn = "4 2"; }, "txtd"},
        Refusal{"DiameterJunk", [](auto& f) { f.txtd = "32,25"; }, "txtd"},
        Refusal{"CountNotWhole", [](auto& f) { f.txtn = "9.5"; }, "txtn"},
        Refusal{"CountZero", [](auto& f) { f.txtn = "0"; }, "txtn"},
        Refusal{"CountsFewerThanDiameters", [](auto& f) { f.txtd = "32 25"; f.txtn = "4"; }, "txtn"},
        Refusal{"NegativeCover", [](auto& f) { f.txtc = "-1"; }, "txtc"},
        Refusal{"SteelAtTheCompressionFace", [](auto& f) { f.txtas = "1300"; }, "txtas"},
        Refusal{"SteelCentroidZero", [](auto& f) { f.txtas = "0"; }, "txtas"},
        Refusal{"FrequentMomentZero", [](auto& f) { f.txtms = "0"; }, "txtms"},
        Refusal{"QuasiPermanentAboveFrequent", [](auto& f) { f.txtml = "1342.44"; }, "txtml"},
        Refusal{"QuasiPermanentNegative", [](auto& f) { f.txtml = "-1"; }, "txtml"},
        Refusal{"DeadAboveFrequent", [](auto& f) { f.txtmg = "1400"; }, "txtmg"},
        Refusal{"SpanZero", [](auto& f) { f.txtl = "0"; }, "txtl"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrackDeflectionRun, RectangleIgnoresTheFlangeFields)
{
    CrackDeflectionForm f = rectangleD1();
    // On a T form an empty txthf is refused, as the FlangeEmpty case shows; the rectangle never
    // reads either field.
    f.txtbf = "junk";
    f.txthf = "";
    EXPECT_NO_THROW(crackAndDeflection(f));
}

bool hasLine(const common::ReportLines& report, const std::string& text)
{
    // A line matches if it contains the text anywhere, not only if it equals it.
    return std::any_of(report.lines.begin(), report.lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(CrackDeflectionRun, ReportStatesTheClampsAndTheConvention)
{
    CrackDeflectionForm f = tBeamC3();
    // Any cover above 50 mm triggers the clamp line checked below.
    f.txtc = "60";  // counts as 50
    common::ReportLines report;
    writeCrackDeflectionReport(report, f, crackAndDeflection(f));
    // C3's ρte of 0.1794 is above 0.1, so the clamp is reported.
    EXPECT_TRUE(hasLine(report, "ρte＞0.1，取ρte＝0.1（第6.4.5条）"));
    EXPECT_TRUE(hasLine(report, "c＝ 60mm＞50mm，按c＝50mm计（第6.4.3条）"));
    EXPECT_TRUE(hasLine(report, "加(αEs－1)·As（置于h0处）计算"));
    EXPECT_TRUE(hasLine(report, "＞h′f（受压区进入腹板）"));
    EXPECT_TRUE(hasLine(report, "应设预拱度"));

    // D1 below cracking: no clamp, B = B0, no camber.
    CrackDeflectionForm below = rectangleD1();
    // Ms 50 is below D1's Mcr of 58.44, so the section is taken as uncracked.
    below.txtms = "50";
    below.txtml = "40";
    below.txtmg = "30";
    common::ReportLines quiet;
    writeCrackDeflectionReport(quiet, below, crackAndDeflection(below));
    EXPECT_FALSE(hasLine(quiet, "取ρte"));
    EXPECT_FALSE(hasLine(quiet, "按c＝50mm计"));
    // The stiffness in this line equals txtb0 from the first test, because B = B0 when uncracked.
    EXPECT_TRUE(hasLine(quiet, "Ms＜Mcr，B＝B0＝ 167823.7kN·m²（式6.5.2-2）"));
    EXPECT_TRUE(hasLine(quiet, "可不设预拱度"));
}

}  // namespace
}  // namespace rcwindows

// The shear reinforcement run. Expected reports come from hand calculation of
// the stirrup and bent-up bar formulas (an independent script for the row
// areas and counts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shearreinforcement.h"

using rcwindows::BentUpRows;
using rcwindows::ShearForm;
using rcwindows::ShearDesignResult;
using rcwindows::designShearReinforcement;

namespace {

ShearForm form(const std::array<std::string, 5>& combos, const std::array<std::string, 9>& texts)
{
    ShearForm f;
    f.Combo1 = combos[0];
    f.Combo2 = combos[1];
    f.Combo3 = combos[2];
    f.Combo4 = combos[3];
    f.Combo5 = combos[4];
    f.Text = texts;
    f.Label9 = "梁截面腹板宽度(m)";
    return f;
}

// A simply supported T beam: 19.5 m span, 400 kN at the support and 80 kN at
// mid-span, web 0.18 m by 1.3 m, 25号 concrete, Ⅱ级 bent-up bars, two legs of
// Ⅰ级 φ8 stirrups.
ShearForm tBeam()
{
    return form({"25号", "Ⅱ级", "Ⅰ级", "2", "8"}, {"19.5", "400", "80", "0.18", "1.3", "2.5", "0.1", "0.05", "0.05"});
}

// The T beam with one text typed otherwise: TextN, or with field 0 the list
// named by combo.
struct Retyped {
    const char* what;
    int field;
    const char* text;
};

ShearForm tBeamWith(const Retyped& c, std::string ShearForm::*combo)
{
    ShearForm f = tBeam();
    (c.field == 0 ? f.*combo : f.Text[static_cast<std::size_t>(c.field - 1)]) = c.text;
    return f;
}

struct Outcome {
    std::vector<std::string> lines;
    int noReinforcementMessages = 0;
};

Outcome run(const ShearForm& form, BentUpRows& rows)
{
    common::ReportLines report;
    Outcome r;
    rcwindows::runShearReinforcement(form, rows, report, [&r] { ++r.noReinforcementMessages; });
    r.lines = report.lines;
    return r;
}

Outcome run(const ShearForm& form)
{
    BentUpRows rows;
    return run(form, rows);
}

std::vector<std::string> designData(const ShearForm& f)
{
    return {"",
            "       ～～～～～～～受弯构件斜截面强度计算～～～～～～～",
            "",
            "                     《设计资料》",
            "",
            "       混凝土标号=" + f.Combo1,
            "       弯起钢筋等级=" + f.Combo2,
            "       箍筋强度等级=" + f.Combo3,
            "       箍筋肢数=" + f.Combo4,
            "       箍筋直径(mm)=" + f.Combo5,
            "       梁的计算跨径(m)=" + f.Text[0],
            "       梁的支点剪力(KN)=" + f.Text[1],
            "       梁的跨中剪力(KN)=" + f.Text[2],
            "       " + f.Label9 + f.Text[3],
            "       梁的截面高度(m)=" + f.Text[4],
            "       受拉筋配筋率(%)=" + f.Text[5],
            "       跨中主筋保护层(m)=" + f.Text[6],
            "       支点主筋保护层(m)=" + f.Text[7],
            "       受压筋保护层(m)=" + f.Text[8],
            "",
            "                     《计算结果》"};
}

const std::string kRowHeader = "       排数   面积(cm2)   D12   D14  D16  D18  D20  D22  D24  D25  D28  D30  D32";

std::vector<std::string> tail(const std::vector<std::string>& lines, std::size_t n)
{
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(n, lines.size())), lines.end()};
}

}  // namespace

// Q′ = 400 − 320·130/975/2 = 378.667 kN, Qcs = 227.2 kN, Lw = 526.5 cm, five
// rows 115 cm apart; Sv = 0.0033·4.5·5·2·0.50265·240·18·122.5²/Q′² = 33.747 cm.
// Ⅱ级 bars: none of 24 or 30 mm, and 28 and 32 mm bars at 3.2/3.4 of their area.
TEST(ShearReinforcement, TBeamWithStirrupsAndBentUpBars)
{
    const ShearForm f = tBeam();
    std::vector<std::string> expected = designData(f);
    for (const std::string& line : std::vector<std::string>{
             "",
             "          －－－－－－－箍筋计算结果－－－－－－－",
             "",
             "       肢数     单肢面积(cm2)     间距(cm)",
             "        2         .5026            33.747",
             "",
             "          －－－－－－－弯起钢筋计算结果－－－－－－－",
             "",
             kRowHeader,
             "        1     010.5003    010    7    6    5    4    3    0    3    2    0    2",
             "        2     009.3626    009    6    5    4    3    3    0    2    2    0    2",
             "        3     006.7461    006    5    4    3    3    2    0    2    2    0    1",
             "        4     004.1295    004    3    2    2    2    1    0    1    1    0    1",
             "        5     001.5130    002    1    1    1    1    1    0    1    1    0    1",
         })
        expected.push_back(line);
    BentUpRows rows;
    const Outcome r = run(f, rows);
    EXPECT_EQ(r.lines, expected);
    EXPECT_EQ(r.noReinforcementMessages, 0);
    // The tables keep the rows as reported: areas cut to four decimals.
    EXPECT_DOUBLE_EQ(rows.Aw[3L], 6.7461);
    EXPECT_DOUBLE_EQ(rows.count[0][5L], 2);
}

// Ⅲ级 bars count all eleven sizes on their plain areas; a ratio typed as 5 is
// taken as 3.5 in the spacing (with 5 it would be 253.7 cm) but echoed as typed.
TEST(ShearReinforcement, GradeIIIBarsAndTheRatioCap)
{
    const ShearForm f =
        form({"30号", "Ⅲ级", "Ⅱ级", "4", "10"}, {"16", "350", "60", "0.2", "1.1", "5", "0.08", "0.06", "0.04"});
    const Outcome r = run(f);
    ASSERT_EQ(r.lines.size(), designData(f).size() + 14);
    EXPECT_EQ(r.lines[15], "       受拉筋配筋率(%)=5");
    EXPECT_EQ(r.lines[designData(f).size() + 4], "        4         .7853            206.813");
    EXPECT_EQ(tail(r.lines, 5), (std::vector<std::string>{
                                    "        1     008.1891    008    6    4    4    3    3    2    2    2    2    1",
                                    "        2     007.2222    007    5    4    3    3    2    2    2    2    1    1",
                                    "        3     005.0187    005    4    3    2    2    2    2    1    1    1    1",
                                    "        4     002.8152    003    2    2    2    1    1    1    1    1    1    1",
                                    "        5     000.6117    001    1    1    1    1    1    1    1    0    0    0",
                                }));
}

// With the bars right at the faces (a1 = a' = 0) the rows stand 130 cm apart,
// and the fourth lies beyond the 359 cm over which the shear exceeds Qcs:
// its shear comes out at −11.6 kN. Such a row needs no bent-up steel.
TEST(ShearReinforcement, ARowBeyondTheZoneNeedsNoBars)
{
    ShearForm f = tBeam();
    f.Combo2 = "Ⅲ级";
    f.Text = {"16", "300", "0", "0.2", "1.3", "2", "0", "0.2", "0"};
    BentUpRows rows;
    const Outcome r = run(f, rows);
    EXPECT_EQ(tail(r.lines, 2),
              (std::vector<std::string>{
                  "        3     002.3027    002    2    2    1    1    1    1    1    1    1    1",
                  "        4     000.0000    000    0    0    0    0    0    0    0    0    0    0"}));
    EXPECT_LT(rows.Qw[4L], 0);
    EXPECT_EQ(rows.Aw[4L], 0);
}

// A mid-span shear above the support shear puts the zone before the support
// (Lw = −361 cm): no row, the header alone.
TEST(ShearReinforcement, NoRowsLeaveTheHeaderAlone)
{
    ShearForm f = tBeam();
    f.Text = {"10", "200", "300", "0.2", "1.3", "2", "0.1", "0.05", "0.05"};
    const Outcome r = run(f);
    EXPECT_EQ(r.lines.back(), kRowHeader);
}

// Qmax = 0.051·√R·b·h0m and Qc = 0.038·Rl·b·h0s (a quarter more for a solid slab).
TEST(ShearReinforcement, SectionTooSmallAndNoReinforcementNeeded)
{
    ShearForm tooSmall = tBeam();
    tooSmall.Text[1] = "551";  // Qmax = 0.051·5·18·120 = 550.8 kN
    ShearForm unknownConcrete = tBeam();
    unknownConcrete.Combo1 = "25号 ";  // R = 0, so Qmax = 0
    for (const ShearForm& f : {tooSmall, unknownConcrete}) {
        common::ReportLines report;
        try {
            BentUpRows rows;
            rcwindows::runShearReinforcement(f, rows, report, [] { FAIL() << "no such verdict here"; });
            ADD_FAILURE() << "the run went on";
        } catch (const common::InputRejected& e) {
            EXPECT_EQ(e.text(), "不符合要求，请增大截面面积！");
            EXPECT_EQ(e.title(), "");  // the application title
        }
        EXPECT_TRUE(report.lines.empty());
    }

    // A slab 1 m wide and 0.3 m high: Qc = 0.038·1.55·100·27 = 159.03 kN.
    ShearForm slab = tBeam();
    slab.Text = {"10", "160", "20", "1.0", "0.3", "1", "0.03", "0.03", "0.03"};
    EXPECT_EQ(run(slab).lines.size(), designData(slab).size() + 9 + 9);  // nine rows
    slab.Text[1] = "159";
    slab.Label9 = "板的截面宽度(m)";
    std::vector<std::string> expected = designData(slab);
    expected.push_back("       不需要进行配筋计算，仅按设计规范配置构造钢筋即可！");
    expected.push_back("");
    Outcome r = run(slab);
    EXPECT_EQ(r.lines, expected);
    EXPECT_EQ(r.noReinforcementMessages, 1);
    // As a solid slab the concrete carries 198.79 kN: 160 kN need no reinforcement either.
    slab.Text[1] = "160";
    slab.solidSlab = true;
    EXPECT_EQ(run(slab).noReinforcementMessages, 1);
}

// The design alone gives what the run reports, and the same three outcomes.
TEST(ShearReinforcement, DesignAloneGivesTheReportedFigures)
{
    BentUpRows rows;
    const ShearDesignResult r = designShearReinforcement(tBeam(), rows);
    EXPECT_EQ(r.outcome, ShearDesignResult::Outcome::Designed);
    EXPECT_DOUBLE_EQ(r.nk, 2);
    EXPECT_DOUBLE_EQ(r.ak, 0.5026);
    EXPECT_DOUBLE_EQ(r.Sv, 33.747);
    EXPECT_DOUBLE_EQ(r.nr, 5);
    EXPECT_DOUBLE_EQ(rows.Aw[1L], 10.5003);

    ShearForm tooSmall = tBeam();
    tooSmall.Text[1] = "551";
    EXPECT_EQ(designShearReinforcement(tooSmall, rows).outcome, ShearDesignResult::Outcome::SectionTooSmall);
    ShearForm slab = tBeam();
    slab.Text = {"10", "159", "20", "1.0", "0.3", "1", "0.03", "0.03", "0.03"};
    EXPECT_EQ(designShearReinforcement(slab, rows).outcome, ShearDesignResult::Outcome::ConcreteAlone);
}

// Inputs that would be designed into negative results are refused like a
// section too small, before anything is written.
TEST(ShearReinforcement, ImpossibleInputsAreRefused)
{
    const Retyped cases[] = {  // field 0: the number of stirrup legs
        {"negative legs: spacing and legs shown negative", 0, "-2"},
        {"negative web width", 4, "-0.18"},
        {"main steel above the top at mid-span", 7, "1.4"},
        {"main steel above the top at the support", 8, "1.4"},
        {"negative steel ratio: (2 + p) < 0", 6, "-2.5"},
        {"a slightly negative steel ratio", 6, "-0.1"},
    };
    for (const Retyped& c : cases) {
        const ShearForm f = tBeamWith(c, &ShearForm::Combo4);
        common::ReportLines report;
        BentUpRows rows;
        try {
            rcwindows::runShearReinforcement(f, rows, report, [] {});
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const common::InputRejected& e) {
            EXPECT_EQ(e.text(), "不符合要求，请增大截面面积！") << c.what;
            EXPECT_EQ(e.title(), "") << c.what;
        }
        EXPECT_TRUE(report.lines.empty()) << c.what;
    }
}

// Over a grid of awkward but accepted inputs (short, long and reversed spans,
// shears of either sign and order, thin and deep sections, steel near either
// face, no stirrups), no completed run reports a negative number: legs, leg
// area, spacing, row numbers, row areas and bar counts.
TEST(ShearReinforcement, NoCompletedRunReportsANegativeNumber)
{
    int completed = 0;
    for (const char* L : {"-19.5", "0.5", "19.5"})
        for (const char* Q0 : {"-50", "150", "400"})
            for (const char* Qm : {"-80", "0", "80", "500"})
                for (const char* b : {"0", "0.18", "1"})
                    for (const char* h : {"0.3", "1.3"})
                        for (const char* p : {"0", "2.5"})
                            for (const char* a1 : {"0.05", "0.3"})
                                for (const char* aPrime : {"-0.5", "0.05", "2"})
                                    for (const char* legs : {"0", "2"})
                                        for (const char* dk : {"-8", "0", "8"}) {
                                            ShearForm f = form({"25号", "Ⅱ级", "Ⅰ级", legs, dk},
                                                               {L, Q0, Qm, b, h, p, a1, a1, aPrime});
                                            common::ReportLines report;
                                            BentUpRows rows;
                                            try {
                                                rcwindows::runShearReinforcement(f, rows, report, [] {});
                                            } catch (const std::exception&) {
                                                continue;
                                            }
                                            ++completed;
                                            bool results = false;
                                            for (const std::string& line : report.lines) {
                                                results = results || line.find("《计算结果》") != std::string::npos;
                                                if (results) {
                                                    EXPECT_EQ(line.find('-'), std::string::npos)
                                                        << line << " with L " << L << " Q0 " << Q0 << " Qm " << Qm
                                                        << " b " << b << " h " << h << " a1 " << a1 << " a' "
                                                        << aPrime;
                                                }
                                            }
                                        }
    EXPECT_GT(completed, 1000);
}

// Every run-time error ends the run before the first line: the row tables are
// filled before the report is written.
TEST(ShearReinforcement, FailuresAppendNothing)
{
    const Retyped cases[] = {  // field 0: the bent-up bar grade
        {"h0s of 1 cm: 463 rows", 8, "1.29"},
        {"h0s of 0", 8, "1.3"},
        {"h0s of about 1e-12 cm: some 5e14 rows", 8, "1.29999999999999"},
        {"a span of 0", 1, ""},
        {"equal shears at the support and mid-span", 3, "400"},
        {"an unmatched bent-up bar grade", 0, "Ⅳ级"},
        {"a support shear that overflows Q0 − Qm", 3, "-1.7e308"},
    };
    for (const Retyped& c : cases) {
        const ShearForm f = tBeamWith(c, &ShearForm::Combo2);
        common::ReportLines report;
        BentUpRows rows;
        EXPECT_THROW(rcwindows::runShearReinforcement(f, rows, report, [] {}), common::RunFailure) << c.what;
        EXPECT_TRUE(report.lines.empty()) << c.what;
    }
}

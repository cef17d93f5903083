#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "jointedplate.h"
#include "jointforces.h"
#include "jointedloadplacement.h"
#include "reportsink.h"
#include "runfailure.h"

using namespace distribution::jointed;
using common::InputRejected;
using common::RunFailure;

namespace {

constexpr double kTight = 1e-12;

// ---------------------------------------------------------------- run frame

struct LaneCase {
    double BB, RB, NN;
};

void PrintTo(const LaneCase& c, std::ostream* os) { *os << "BB " << c.BB << ", RB " << c.RB; }

class LaneCount : public testing::TestWithParam<LaneCase> {};

TEST_P(LaneCount, IsTheWholeLanesOf3_1mBetweenTheKerbsAtMostFour)
{
    EXPECT_EQ(laneCount(GetParam().BB, GetParam().RB), GetParam().NN);
}

INSTANTIATE_TEST_SUITE_P(Decks, LaneCount,
                         testing::Values(LaneCase{13, 1.5, 3},   // Int(10 / 3.1)
                                         LaneCase{12, 1.5, 2},   // Int(9 / 3.1)
                                         LaneCase{20, 0.5, 4},   // 6 reduced to 4
                                         LaneCase{4, 0.5, 0},    // 3.0 m: no lane
                                         LaneCase{2.9, 1.5, -1}  // sidewalks wider than the deck
                                         ));

struct ImpactCase {
    double LL, mu;
};

void PrintTo(const ImpactCase& c, std::ostream* os) { *os << "LL " << c.LL; }

class Impact : public testing::TestWithParam<ImpactCase> {};

TEST_P(Impact, IsCutToFiveDecimalsBetween1_3And1)
{
    EXPECT_EQ(impactCoefficient(GetParam().LL), GetParam().mu);
}

// LL = 30 and 44: 1.3375 − 0.0075·LL lands just below 1.1125 and 1.0075 in
// double precision, so the cut takes the last digit off.
INSTANTIATE_TEST_SUITE_P(Spans, Impact,
                         testing::Values(ImpactCase{3, 1.3}, ImpactCase{5, 1.3}, ImpactCase{20, 1.1875},
                                         ImpactCase{30, 1.11249}, ImpactCase{44, 1.00749}, ImpactCase{45, 1},
                                         ImpactCase{60, 1}));

Input deck()
{
    Input in;
    in.BB = 8;
    in.RB = 0.5;
    in.C = 1.6;
    in.LL = 19.5;
    in.N = 5;
    in.II = 0.066;
    in.IT = 0.0028;
    return in;
}

TEST(ZeroCheck, RejectsAZeroSpanFlangeCountOrMidSpanTorsion)
{
    auto rejected = [](Input in) {
        try {
            checkInputs(in);
        } catch (const InputRejected& e) {
            EXPECT_EQ(e.text(), "请输入B1、LL、N、IT的数值，即不能为零");
            EXPECT_EQ(e.title(), "输入出错");
            return true;
        }
        return false;
    };
    EXPECT_FALSE(rejected(deck()));
    Input in = deck();
    in.LL = 0;
    EXPECT_TRUE(rejected(in));
    in = deck();
    in.C = 0;
    EXPECT_TRUE(rejected(in));
    in = deck();
    in.N = 0;
    EXPECT_TRUE(rejected(in));
    in = deck();
    in.IT = 0;
    EXPECT_TRUE(rejected(in));
    // The support section does not use IT.
    in.midSpan = false;
    EXPECT_FALSE(rejected(in));
}

// ---------------------------------------------------------------- stiffness

TEST(Stiffness, HollowSlabsHaveNoFlangeFlexibility)
{
    Input in = deck();
    const Stiffness k = stiffness(in);
    EXPECT_NEAR(k.gamma, 5.8 * 0.066 * 1.6 * 1.6 / 0.0028 / 19.5 / 19.5, kTight);
    EXPECT_EQ(k.beta, 0);
    EXPECT_EQ(k.betaM, 0);
}

TEST(Stiffness, FlangeCantileversWithAndWithoutIntermediateCrossBeams)
{
    Input in = deck();
    in.D1 = 0.71;
    in.H1 = 0.11;
    in.ZJ = 4.85;
    in.ZH = 0.11;
    in.ZG = 1.2;
    in.ZY = 0.15;
    // Hinged: the cross beams do not count, β = 390·II/LL⁴·(D1/H1)³.
    const double hinged = 390 * 0.066 / std::pow(19.5, 4) * std::pow(0.71 / 0.11, 3);
    EXPECT_NEAR(stiffness(in).beta, hinged, 1e-15);
    EXPECT_NEAR(stiffness(in).betaM, hinged * std::pow(1.6 / 2 / 0.71, 2), 1e-15);

    // Rigid: a T section of 4.85 × 0.11 over a 0.15 × 1.2 rib, per metre.
    in.rigid = true;
    const double ycb = 1.2 * 0.15 * (1.2 + 0.11) / 2 / (4.85 * 0.11 + 1.2 * 0.15);
    const double Icb = (4.85 * std::pow(0.11, 3) / 12 + 4.85 * 0.11 * ycb * ycb + 0.15 * std::pow(1.2, 3) / 12 +
                        1.2 * 0.15 * std::pow(1.2 + 0.055 - ycb - 0.6, 2)) /
                       4.85;
    const double pi4 = std::pow(3.1415926, 4);
    EXPECT_NEAR(stiffness(in).beta, pi4 * 0.066 * std::pow(0.71, 3) / 3 / std::pow(19.5, 4) / Icb, 1e-15);
}

TEST(Stiffness, SupportMembersTwistFreelyOnTheirBearings)
{
    Input in = deck();
    in.midSpan = false;
    in.D1 = 0.71;
    EXPECT_EQ(stiffness(in).gamma, 10000000);
    EXPECT_EQ(stiffness(in).beta, 0);  // no bearing thickness: no bearings

    in.EX = 500;
    in.A0 = 0.2;
    in.B0 = 0.18;
    in.H0 = 0.042;
    in.I0 = 0.02;
    in.EE = 30000;
    const double kb = 0.2 * 0.18 * 500 / 0.042;
    EXPECT_NEAR(stiffness(in).beta, std::pow(1.6, 3) * kb / 24 / 0.02 / 30000, 1e-15);
    in.I0 = 0;
    EXPECT_THROW(stiffness(in), RunFailure);
}

// ---------------------------------------------------------------- joint forces

double rowSum(const Ordinates& eta, long i, long n)
{
    double sum = 0;
    for (long k = 1; k <= n; ++k)
        sum += eta[i][k];
    return sum;
}

TEST(JointForces, HingedOrdinatesShareAUnitLoadAndAreReciprocal)
{
    Input in = deck();
    common::ReportLines report;
    const auto eta = ordinates(in, stiffness(in), report);
    for (long i = 1; i <= 3; ++i)
        EXPECT_NEAR(rowSum(*eta, i, 5), 1, kTight) << "member " << i;
    // Maxwell: the load on i seen at k equals the load on k seen at i.
    EXPECT_NEAR((*eta)[1][2], (*eta)[2][1], kTight);
    EXPECT_NEAR((*eta)[2][3], (*eta)[3][2], kTight);
    EXPECT_NEAR((*eta)[1][3], (*eta)[3][1], kTight);
    // The middle member's line is symmetric.
    EXPECT_NEAR((*eta)[3][1], (*eta)[3][5], kTight);
    EXPECT_TRUE(report.lines.empty());
}

// Two members with rigid joints: one joint, [2·dm  0; 0  2·dg]·(m, g) = (0, 1).
// A load on one member is half symmetric, half antisymmetric, so the joint
// moment is 0 and the ordinates cannot depend on the flange's moment
// flexibility βm: g = 1 / (2·(1 + γ + β)).
TEST(JointForces, TwoRigidMembersCarryNoJointMoment)
{
    Input in = deck();
    in.N = 2;
    in.Y = 1;
    in.D1 = 0.5;
    const double g = 1 / (2 * (1 + 0.2 + 0.3));
    for (double betaM : {0.0, 0.4, 40.0}) {
        common::ReportLines report;
        const auto eta = ordinates(in, Stiffness{0.2, 0.3, betaM}, report);
        EXPECT_NEAR((*eta)[1][1], 1 - g, kTight) << betaM;
        EXPECT_NEAR((*eta)[1][2], g, kTight) << betaM;
    }
}

TEST(JointForces, ATinyPivotIsReportedAndTheRunGoesOn)
{
    // Rigid, two members: the moment pivot 2·3·βm is 6e-20.
    Input in = deck();
    in.N = 2;
    in.Y = 1;
    in.D1 = 0.5;
    common::ReportLines report;
    const auto eta = ordinates(in, Stiffness{0, 1, 1e-20}, report);
    EXPECT_EQ(report.lines, std::vector<std::string>{"WW=1"});
    EXPECT_NEAR((*eta)[1][2], 1 / (2 * (1 + 1.0)), kTight);
}

TEST(JointForces, AZeroPivotIsReportedAndThenFailsTheRun)
{
    // Hinged, two members: the one shear equation is 2·(1 + γ)·g = 1, and γ = −1.
    Input in = deck();
    in.N = 2;
    common::ReportLines report;
    EXPECT_THROW(ordinates(in, Stiffness{-1, 0, 0}, report), RunFailure);
    EXPECT_EQ(report.lines, std::vector<std::string>{"WW=1"});
}

TEST(JointForces, WithoutBearingsTheSupportIsPracticallyTheLeverRule)
{
    Input in = deck();
    in.midSpan = false;
    in.D1 = 0.71;
    common::ReportLines report;
    const auto eta = ordinates(in, stiffness(in), report);
    for (long i = 1; i <= 3; ++i)
        for (long k = 1; k <= 5; ++k)
            EXPECT_NEAR((*eta)[i][k], i == k ? 1 : 0, 1e-6) << i << ", " << k;
}

TEST(JointForces, RigidJointsNeedFlangeCantilevers)
{
    Input in = deck();
    in.Y = 1;  // D1 = 0: joint moments need flange cantilevers to act on
    common::ReportLines report;
    EXPECT_THROW(ordinates(in, stiffness(in), report), RunFailure);
}

// ---------------------------------------------------------------- influence lines and their report

TEST(InfluenceLines, MemberCountsThatAreNotWholeFromTwoToFiftyFailAfterTheYBlock)
{
    for (double N : {1.0, -3.0, 5.5, 51.0, 1e300}) {
        Input in = deck();
        in.N = N;
        common::ReportLines report;
        EXPECT_THROW(influenceLines(in, report), RunFailure) << N;
        EXPECT_EQ(report.lines, (std::vector<std::string>{"", "       Y= 0", ""})) << N;
    }
    Input in = deck();
    in.N = 50;
    common::ReportLines report;
    EXPECT_NO_THROW(influenceLines(in, report));
}

// ---------------------------------------------------------------- load placement

// Ordinates along a straight line w(x) = a − s·x over a deck of N members of
// width C centred on a deck of width BB: the grid reproduces the line.
struct StraightLine {
    Input in;
    OrdinateRow eta;

    StraightLine(double BB, double RB, double C, long N, double a, double s)
    {
        in.BB = BB;
        in.RB = RB;
        in.C = C;
        in.N = static_cast<double>(N);
        const double x2 = (BB - (N - 1) * C) / 2;
        for (long k = 1; k <= N; ++k)
            eta[k] = a - s * (x2 + (k - 1) * C);
    }
    DeckGrid grid() const { return DeckGrid(in, eta); }
};

TEST(LoadPlacement, TheGridFollowsTheLineToBothDeckEdges)
{
    const StraightLine line(6, 0.5, 1, 5, 0.7, 0.1);
    const DeckGrid w = line.grid();
    EXPECT_EQ(w.last(), 121);
    for (long g : {1L, 2L, 20L, 21L, 60L, 115L, 120L, 121L})
        EXPECT_NEAR(w.at(static_cast<double>(g)), 0.7 - 0.1 * (g - 1) * 0.05, kTight) << g;
    // A grid position halfway between two points goes to the even one.
    EXPECT_EQ(w.at(20.5), w.at(20.0));
    EXPECT_EQ(w.at(21.5), w.at(22.0));
    EXPECT_THROW(w.at(0), RunFailure);
    EXPECT_THROW(w.at(122), RunFailure);
}

// On w(x) = 0.7 − 0.1·x over a 6 m deck with 0.5 m sidewalks every load goes
// as far left as it may.
TEST(LoadPlacement, EachLoadOnAFallingLine)
{
    const StraightLine line(6, 0.5, 1, 5, 0.7, 0.1);
    const DeckGrid w = line.grid();
    // Areas ∫₀^.5 and ∫₅.₅^6 of the line: .3375 and .0625.
    EXPECT_NEAR(crowdCoefficient(w, 6, 0.5), (0.3375 + 0.0625) / 0.5, kTight);
    // One vehicle, wheels at 1.0 and 2.8 m.
    EXPECT_NEAR(vehicleCoefficient(w, 6, 0.5, 1), (0.6 + 0.42) / 2, kTight);
    // Trailer wheels at 1.5, 2.4, 3.3 and 4.2 m.
    EXPECT_NEAR(trailerCoefficient(w, 6, 0.5), (0.55 + 0.46 + 0.37 + 0.28) / 4, kTight);
    // Crawler tracks from 1.15 to 1.85 m and from 3.65 to 4.35 m: mean x = 2.75 m.
    EXPECT_NEAR(crawlerCoefficient(w, 6, 0.5), 0.7 - 0.1 * 2.75, kTight);
}

TEST(LoadPlacement, CrowdOnlyWherePositiveAndNotOnNarrowSidewalks)
{
    // w(x) = 0.5 − 0.1·x is negative beyond 5 m: the right sidewalk carries nothing.
    const StraightLine line(6, 0.75, 1, 5, 0.5, 0.1);
    const DeckGrid w = line.grid();
    EXPECT_NEAR(crowdCoefficient(w, 6, 0.75), (0.5 * 0.75 - 0.05 * 0.75 * 0.75) / 0.75, kTight);
    EXPECT_EQ(crowdCoefficient(w, 6, 0.25), 0);
}

struct LaneLoading {
    double NN;
    double m;
};

void PrintTo(const LaneLoading& c, std::ostream* os) { *os << "NN " << c.NN; }

class Vehicles : public testing::TestWithParam<LaneLoading> {};

// w(x) = 1 − 0.06·x on a 16 m deck: wheels from 1.0 m at 1.0, 2.8, 4.1, 5.9,
// 7.2, 9.0, 10.3 and 12.1 m.
TEST_P(Vehicles, TheLaneCountThatGivesMostGoverns)
{
    const StraightLine line(16, 0.5, 1, 16, 1, 0.06);
    EXPECT_NEAR(vehicleCoefficient(line.grid(), 16, 0.5, GetParam().NN), GetParam().m, kTight);
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, Vehicles,
    testing::Values(LaneLoading{0, 0},                                   // no lane
                    LaneLoading{1, (0.94 + 0.832) / 2},                  // one vehicle
                    LaneLoading{2, (0.94 + 0.832 + 0.754 + 0.646) / 2},  // two
                    LaneLoading{3, 0.78 * (4.2 / 2)},                    // three, reduced
                    LaneLoading{4, 0.78 * (4.2 / 2)}));  // four give .67 · 2.428 = 1.627: three govern

TEST(LoadPlacement, ANegativeLaneCountFails)
{
    const StraightLine line(6, 0.5, 1, 5, 0.7, 0.1);
    EXPECT_THROW(vehicleCoefficient(line.grid(), 6, 0.5, -1), RunFailure);
}

TEST(LoadPlacement, DecksOutsideTheGridFail)
{
    // 50.45 m is the widest deck: grid point 1010.
    EXPECT_EQ(StraightLine(50.45, 0.5, 1, 5, 1, 0).grid().last(), 1010);
    EXPECT_THROW(StraightLine(50.5, 0.5, 1, 5, 1, 0).grid(), RunFailure);
    // Four members of 1.6 m are wider than a 4.5 m deck.
    EXPECT_THROW(StraightLine(4.5, 0.5, 1.6, 4, 1, 0).grid(), RunFailure);
    EXPECT_NO_THROW(StraightLine(4.9, 0.5, 1.6, 4, 1, 0).grid());
}

TEST(LoadPlacement, SidewalksWiderThanHalfTheDeckFailTheCrowd)
{
    const StraightLine line(6, 0.5, 1, 5, 0.7, 0.1);
    EXPECT_THROW(crowdCoefficient(line.grid(), 6, 3.05), RunFailure);
    EXPECT_NO_THROW(crowdCoefficient(line.grid(), 6, 3));
}

// ---------------------------------------------------------------- whole decks
// Expected values from an independent calculation of the same decks (a
// plain Gauss–Jordan solution of the joint equations).

// Eight hinged hollow slabs 1.0 m wide at mid-span on an 8.5 m deck with
// .75 m sidewalks, span 12.6 m, all nine loads.
Input hollowSlabDeck()
{
    Input in;
    in.BB = 8.5;
    in.RB = 0.75;
    in.C = 1;
    in.LL = 12.6;
    in.N = 8;
    in.II = .015329283;
    in.IT = .018723158;
    in.loads = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    return in;
}

// Five rigidly joined T beams 1.6 m apart with intermediate cross beams, on
// an 8 m deck with .5 m sidewalks, span 19.5 m: crowd, 汽车-20, crawler, 挂车-100.
Input tBeamDeck()
{
    Input in;
    in.BB = 8;
    in.RB = 0.5;
    in.C = 1.6;
    in.LL = 19.5;
    in.N = 5;
    in.D1 = 0.71;
    in.H1 = 0.11;
    in.II = .066274718;
    in.IT = .002772041;
    in.ZJ = 4.85;
    in.ZH = 0.11;
    in.ZG = 1.2;
    in.ZY = 0.15;
    in.rigid = true;
    in.Y = 1;
    in.loads = {0, 3, 4, 6};
    return in;
}

TEST(Decks, HingedHollowSlabs)
{
    const Input in = hollowSlabDeck();
    common::ReportLines report;
    const auto eta = ordinates(in, stiffness(in), report);
    const double expected[2][8] = {
        {0.2759080278655105, 0.21743701513405966, 0.15494992363608168, 0.1115732147013681, 0.08195712446669431,
         0.062449022449053135, 0.050642922999068515, 0.04508274874816409},
        {0.2174370151340597, 0.21342093636753234, 0.17406030619934615, 0.12533383340140797,
         0.09206511268372689, 0.07015102501670978, 0.05688884819814868, 0.050642922999068536}};
    for (long i = 1; i <= 2; ++i)
        for (long k = 1; k <= 8; ++k)
            EXPECT_NEAR((*eta)[i][k], expected[i - 1][k - 1], kTight) << i << ", " << k;

    const Results r = jointedPlate(in, laneCount(in.BB, in.RB), report);
    EXPECT_EQ(r.mr, 0.34083);
    EXPECT_NEAR(r.mq, 0.27471753178757, 1e-13);
    EXPECT_EQ(r.mg, 0.16078);
    EXPECT_EQ(r.mu, 1.24299);
    // The table cuts what the result field shows in full: member 3 under M1.
    const std::string& row3 = report.lines[report.lines.size() - 3];
    // Seven blanks, " 3", five blanks, then columns of 15 characters.
    EXPECT_EQ(row3.substr(0, 29), "        3      .20734        ");
    EXPECT_EQ(row3.substr(29, 15), " .27471        ");
}

// The expected ordinates of the rigid decks come from a force-method model of
// our own: each member deflects and twists as a whole, its flanges bend as
// cantilevers, and the joints close the gaps in deflection and slope between
// neighbouring flange tips.
TEST(Decks, RigidTBeamsWithCrossBeams)
{
    const Input in = tBeamDeck();
    common::ReportLines report;
    const auto eta = ordinates(in, stiffness(in), report);
    const double expected[2][5] = {
        {0.5557747506208294, 0.37483188254468464, 0.19686943265934365, 0.02242505230538952, -0.1499011181302472},
        {0.37483188254468464, 0.28946347420203183, 0.20135464403847253, 0.11192494690942156,
         0.022425052305389492}};
    for (long i = 1; i <= 2; ++i)
        for (long k = 1; k <= 5; ++k)
            EXPECT_NEAR((*eta)[i][k], expected[i - 1][k - 1], 1e-11) << i << ", " << k;

    const Results r = jointedPlate(in, laneCount(in.BB, in.RB), report);
    EXPECT_EQ(r.mr, 0.61797);
    EXPECT_NEAR(r.mq, 0.5197893582102948, 1e-11);
    EXPECT_EQ(r.mg, 0.33685);
    EXPECT_EQ(r.mu, 1.19124);
}

// Four box beams 2.81 m apart, rigid at mid-span, without cross beams. The
// edge beam carries 0.390 of its own load by the textbook's force method.
TEST(Decks, RigidBoxBeamsGiveTheEdgeBeamItsFullShare)
{
    Input in;
    in.C = 2.81;
    in.LL = 30;
    in.N = 4;
    in.D1 = 0.572;
    in.H1 = 0.18;
    in.II = 0.526;
    in.IT = 0.4;
    in.rigid = true;
    in.Y = 1;
    common::ReportLines report;
    const auto eta = influenceLines(in, report);
    const double expected[2][4] = {
        {0.38974324686565776, 0.2813100445040166, 0.18859549041336976, 0.1403512182169559},
        {0.28131004450401653, 0.28965297495230474, 0.24044149013030897, 0.18859549041336976}};
    for (long i = 1; i <= 2; ++i)
        for (long k = 1; k <= 4; ++k)
            EXPECT_NEAR((*eta)[i][k], expected[i - 1][k - 1], 1e-12) << i << ", " << k;
    ASSERT_EQ(report.lines.size(), 8u);
    EXPECT_EQ(report.lines[5], "       Z 1= .3897   Z 2= .2813   Z 3= .1886   Z 4= .1404   ");
}

}  // namespace

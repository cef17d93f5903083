#include "platemethod.h"

#include <algorithm>
#include <cmath>

#include "numbertext.h"
#include "rounding.h"

namespace distribution {

using common::numberText;
using common::tableCell;

namespace {

const std::string kIndent(5, ' ');

void checkInputs(const PlateMethodInput& in)
{
    const PlateInput& p = in.plate;
    const bool zero = p.N == 0 || p.L == 0 || p.LB == 0 || p.JX == 0 || p.JY == 0;
    // DX and LB lay out the load points and beams, and N counts beams: values
    // that cannot do so would end in empty tables reported as a finished run.
    const bool unusable = p.DX <= 0 || p.LB <= 0 || p.N < 1 || p.N != std::floor(p.N);
    if (zero || unusable)
        throw common::InputRejected("请输入N、L、LB、JX及JY的数值、即不能为零！", "输入出错");
}

void appendEcho(common::ReportSink& sink, const PlateMethodInput& in, double lanes)
{
    const PlateInput& p = in.plate;
    sink.appendLine("");
    sink.appendLine(kIndent + "---------------******比拟正交异性板法计算刚接梁（或）桥******---------------");
    sink.appendLine("");
    sink.appendLine(kIndent + "计算影响线所用的插值点间距(m)DX=" + numberText(p.DX));
    sink.appendLine(kIndent + "桥孔主梁的根数(根)N=" + numberText(p.N));
    sink.appendLine(kIndent + "主梁计算跨径(m)L=" + numberText(p.L));
    sink.appendLine(kIndent + "单根主梁宽度(m)LB=" + numberText(p.LB));
    sink.appendLine(kIndent + "人行道宽度(m)RB=" + numberText(in.RB));
    sink.appendLine(kIndent + "行车道宽度(m)XB=" + numberText(in.XB) + "  (" + numberText(lanes) + "横向布置车道数)");
    sink.appendLine(kIndent + "比拟板纵向单位宽度的截面抗弯惯矩(m4)JX=" + numberText(p.JX));
    sink.appendLine(kIndent + "比拟板横向单位宽度的截面抗弯惯矩(m4)JY=" + numberText(p.JY));
    sink.appendLine(kIndent + "比拟板纵向、横向单位宽度截面抗扭惯矩之和(m3)JTX+JTY=" + numberText(p.JTXY));
    sink.appendLine("");
    sink.appendLine(kIndent + "主梁梁位坐标" + std::string(8, ' ') + "Y");
    sink.appendLine("");
    sink.appendLine("");
}

// Each load point: its number and coordinate, then the ordinates of all beams.
// The coordinates are cut to two decimals (a point at -3.125 reads -3.13);
// they are whole multiples of DX whose binary value may lie just below the
// decimal one (0.05 as 0.0499999…), so the cut steadies them first. The beam
// coordinates below are rounded to five decimals.
void appendOrdinateTable(common::ReportSink& sink, const PlateOrdinates& r)
{
    sink.appendLine("");
    sink.appendLine(kIndent + "荷载作用下的影响线坐标");
    sink.appendLine("");
    sink.appendLine(kIndent + "No.    Y（序号）");
    std::string heading = kIndent;
    for (long i = 1; i <= r.N; ++i)
        heading += "梁号" + numberText(static_cast<double>(i)) + std::string(5, ' ');
    sink.appendLine(heading);
    for (long j = 1; j <= r.NP; ++j) {
        sink.appendLine(kIndent + numberText(static_cast<double>(j)) + std::string(4, ' ') +
                        numberText(common::cutSteadyTo(r.Y[static_cast<std::size_t>(j)], 2)));
        std::string row = kIndent;
        for (long i = 1; i <= r.N; ++i)
            row += tableCell(numberText(common::cutTo(r.eta(i, j), 4)), 11);
        sink.appendLine(row);
    }
}

// The plate N·LB wide, the carriageway XB in its middle, a sidewalk RB wide
// outside each kerb; beams drawn as blocks half as deep as wide.
DeckSection deckSection(const PlateMethodInput& in, const PlateOrdinates& r)
{
    DeckSection d;
    d.left = -r.B;
    d.right = r.B;
    d.kerbLeft = -in.XB / 2;
    d.kerbRight = in.XB / 2;
    // The sidewalks as placed, where they lie on the plate.
    d.left = std::min(d.left, d.kerbLeft - in.RB);
    d.right = std::max(d.right, d.kerbRight + in.RB);
    for (long i = 1; i <= r.N; ++i)
        d.beams.push_back(r.YB[i]);
    d.beamWidth = in.plate.LB * 0.95;
    d.beamDepth = in.plate.LB / 2;
    return d;
}

// Beam i's line through its ordinate at every load point, as the ordinate
// table prints them, and read off that line at the beams.
BeamLoading beamLoading(const PlateOrdinates& r, long i, const LoadPlacements& placed)
{
    BeamLoading b;
    b.beam = i;
    for (long j = 1; j <= r.NP; ++j)
        b.line.push_back({r.Y[static_cast<std::size_t>(j)], r.eta(i, j)});
    for (long k = 1; k <= r.N; ++k)
        b.atBeams.push_back(ordinateAt(b.line, r.YB[k]));
    const auto label = [](const char* symbol, double c) { return std::string(symbol) + "=" + numberText(common::cutTo(c, 5)); };
    b.placements[LoadFamily::Vehicle] = placed.vehicle;
    b.placements[LoadFamily::Vehicle].label = label("MCQ", placed.vehicle.coefficient);
    b.placements[LoadFamily::Trailer] = placed.trailer;
    b.placements[LoadFamily::Trailer].label = label("MCG", placed.trailer.coefficient);
    b.placements[LoadFamily::Crawler] = placed.crawler;
    b.placements[LoadFamily::Crawler].label = label("MCL", placed.crawler.coefficient);
    b.placements[LoadFamily::Crowd] = placed.crowd;
    b.placements[LoadFamily::Crowd].label = label("MCR", placed.crowd.coefficient);
    return b;
}

}  // namespace

std::string coefficientRow(long i, double YB, const PlacementCoefficients& c)
{
    return kIndent + tableCell(numberText(static_cast<double>(i)), 6) +
           tableCell(numberText(common::roundTo(YB, 5)), 12) + tableCell(numberText(common::cutTo(c.MCQ, 5)), 18) +
           tableCell(numberText(common::cutTo(c.MCG, 5)), 17) + tableCell(numberText(common::cutTo(c.MCL, 5)), 20) +
           numberText(common::cutTo(c.MCR, 5));
}

DeckPictures orthotropicPlateMethod(const PlateMethodInput& in, bool detailed, common::ReportSink& sink)
{
    checkInputs(in);
    const PlateInput& p = in.plate;
    const double B = halfWidth(p);
    // Worked out before the echo, so that a spacing too fine to count the
    // load points fails with nothing written; the table bound is met later.
    loadPointCount(B, p.DX);
    const double lanes = laneCount(in.XB);

    appendEcho(sink, in, lanes);
    // YB holds at most 15 beams: a 16th fails the run after the 15th line.
    BeamCoordinates YB;
    for (long i = 1; i <= p.N; ++i) {
        YB[i] = beamCoordinate(p, B, i);
        sink.appendLine(kIndent + numberText(static_cast<double>(i)) + std::string(17, ' ') + numberText(YB[i]));
    }
    sink.appendLine("");

    const PlateOrdinates r = plateOrdinates(p);
    if (detailed)
        appendOrdinateTable(sink, r);
    sink.appendLine("");

    DeckPictures picture;
    picture.method = "比拟正交异性板法";
    picture.deck = deckSection(in, r);
    picture.setting = settingText(
        {{"L", p.L, "m"}, {"XB", in.XB, "m"}, {"RB", in.RB, "m"}, {"N", p.N, ""}, {"LB", p.LB, "m"}});
    for (LoadFamily f : {LoadFamily::Vehicle, LoadFamily::Trailer, LoadFamily::Crawler, LoadFamily::Crowd})
        picture.addFamily(f);
    std::vector<PlacementCoefficients> coefficients;
    for (long i = 1; i <= r.N; ++i) {
        LoadPlacements placed = placements(r, i, p.DX, in.XB, in.RB);
        coefficients.push_back(
            {placed.vehicle.coefficient, placed.trailer.coefficient, placed.crawler.coefficient, placed.crowd.coefficient});
        picture.beams.push_back(beamLoading(r, i, placed));
    }

    sink.appendLine("");
    sink.appendLine("       ＋ ＋ ＋ ＋  *   *   *  荷载横向分布系数   *   *   *   ＋ ＋ ＋ ＋  ");
    sink.appendLine("");
    sink.appendLine(kIndent + "NO.     Y        MCQ（汽车）        MCG（挂车）        MCL（履带车）        MCR（人群）");
    sink.appendLine("");
    for (long i = 1; i <= r.N; ++i)
        sink.appendLine(coefficientRow(i, r.YB[i], coefficients[static_cast<std::size_t>(i - 1)]));
    sink.appendLine("");
    return picture;
}

}  // namespace distribution

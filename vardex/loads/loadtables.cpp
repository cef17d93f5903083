/*
 * Holds per-class tables of one-lane effects as piecewise rows and evaluates them at a span.
 * oneLaneEffects picks each effect's table through classTables and checks the span against that
 * table's last hi. It then evaluates the row holding L with at and rowAt, and scales the 挂车-80
 * result for 挂车-100 and 挂车-120. designLoad and checkLoad map list texts to classes. The tables are
 * constant and shared by every caller.
 */
#include "loadtables.h"

#include <limits>

#include "runfailure.h"

namespace loads {

using common::checked;
using common::divide;

namespace {

// An open upper end: holds then accepts any L from lo up, and spanLimit reports no limit.
constexpr double kOpen = std::numeric_limits<double>::infinity();
constexpr RowForm kCrawler = RowForm::Crawler;
constexpr RowForm kStraight = RowForm::Straight;

// The tables of the classes that have their own; 挂车-100 and 挂车-120 use 挂车-80's.
struct ClassTables {
    EffectTable mid, quarter, shear;
};

// Each linear row gives a·L − b for moments and a − b/L for shear. For instance, the mid-span
// moment at L = 20 falls in (18, 38] and is 62.5·20 − 490 = 760.
const ClassTables kVehicle10{
    {Effect::MidSpanMoment,
     {{0, 8, 25, 0}, {8, 10, 37.5, 100}, {10, 18, 45, 175}, {18, 38, 62.5, 490}, {38, 46, 80, 1155},
      {46, 48, 87.5, 1500}, {48, 56, 95, 1860}, {56, 76, 112.5, 2840}, {76, 84, 130, 4170}}},
    // (16, 32]: 46.88 meets 405 at L = 16 and 1155 at L = 32, as its neighbours do.
    {Effect::QuarterSpanMoment,
     {{0, 5.33, 18.75, 0}, {5.33, 15.47, 28.13, 50}, {15.47, 16, 37.5, 195}, {16, 32, 46.88, 345},
      {32, 37.33, 52.5, 525}, {37.33, 57.33, 65.63, 1015}, {57.33, 62.67, 71.25, 1337.5},
      {62.67, 82.67, 84.38, 2160}}},
    {Effect::SupportShear,
     {{0, 4, 100, 0}, {4, 11.6, 150, 200}, {11.6, 16, 200, 780}, {16, 28, 250, 1580}, {28, 32, 280, 2420},
      {32, 47, 350, 4660}, {47, 51, 380, 6070}, {51, 66, 450, 9640}, {66, 81, 480, 11620}}},
};

const ClassTables kVehicle15{
    {Effect::MidSpanMoment,
     {{0, 8, 32.5, 0}, {8, 10, 50, 140}, {10, 18, 62.5, 265}, {18, 38, 87.5, 715}, {38, 46, 112.5, 1665},
      {46, 48, 125, 2240}, {48, 56, 137.5, 2840}, {56, 76, 162.5, 4240}, {76, 84, 187.5, 6140}}},
    {Effect::QuarterSpanMoment,
     {{0, 5.33, 24.38, 0}, {5.33, 14.5, 37.5, 70}, {14.5, 16, 52.5, 287.5}, {16, 32, 65.63, 497.5},
      {32, 37.33, 75, 797.5}, {37.33, 57.33, 93.75, 1497.5}, {57.33, 62.67, 103.13, 2035},
      {62.67, 82.67, 121.88, 3210}}},
    {Effect::SupportShear,
     {{0, 4, 130, 0}, {4, 10.88, 200, 280}, {10.88, 16, 280, 1150}, {16, 28, 350, 2270}, {28, 32, 400, 3670},
      {32, 47, 500, 6870}, {47, 51, 550, 9220}, {51, 66, 650, 14320}, {66, 81, 700, 17620}}},
};

const ClassTables kVehicle20{
    {Effect::MidSpanMoment,
     {{0, 3.05, 32.5, 0}, {3.05, 8, 60, 84}, {8, 22.4, 75, 204}, {22.4, 28, 92.5, 596}, {28, 40.8, 125, 1506},
      {40.8, 46.4, 157.5, 2832}, {46.4, 60.4, 175, 3644}, {60.4, 66, 192.5, 4701}, {66, 78.8, 225, 6846},
      {78.8, 84.4, 257.5, 9407}}},
    {Effect::QuarterSpanMoment,
     {{0, 2.04, 24.38, 0}, {2.04, 7.2, 45, 42}, {7.2, 21.31, 56.25, 123}, {21.31, 40.53, 93.75, 922},
      {40.53, 45.87, 106.88, 1454}, {45.87, 64.53, 131.25, 2572}, {64.53, 69.33, 144.38, 3419},
      {69.33, 78.58, 168.75, 5109}, {78.58, 91.2, 193.12, 7024.5}}},
    {Effect::SupportShear,
     {{0, 1.53, 130, 0}, {1.53, 5.4, 240, 168}, {5.4, 17.69, 300, 492}, {17.69, 30.4, 440, 2968},
      {30.4, 34.4, 510, 5096}, {34.4, 42.67, 640, 9568}, {42.67, 53.4, 700, 12128}, {53.4, 57.4, 770, 15866},
      {57.4, 72.4, 900, 23328}, {72.4, 76.4, 970, 28396}, {76.4, 91.4, 1100, 38328}}},
};

const ClassTables kVehicleSuper20{
    // (14, 16.8] and (50.8, 60.8] pass through their neighbours' end values:
    // 882 and 1162, 7192 and 9567.
    {Effect::MidSpanMoment,
     {{0, 2.8, 35, 0}, {2.8, 14, 70, 98}, {14, 16.8, 100, 518}, {16.8, 22.8, 130, 1022},
      {22.8, 30.8, 155, 1592}, {30.8, 42.8, 187.5, 2593}, {42.8, 50.8, 220, 3984}, {50.8, 60.8, 237.5, 4873},
      {60.8, 68.8, 255, 5937}, {68.8, 80.8, 287.5, 8173}}},
    {Effect::QuarterSpanMoment,
     {{0, 1.867, 26.25, 0}, {1.867, 11.2, 52.5, 49}, {11.2, 13.067, 75, 301}, {13.067, 17.067, 97.5, 595},
      {17.067, 28.677, 103.125, 691}, {28.677, 32.305, 127.5, 1390}, {32.305, 46.629, 140.625, 1814},
      {46.629, 54.154, 153.75, 2426}, {54.154, 59.2, 178.125, 3746}, {59.2, 60.533, 191.25, 4523},
      {60.533, 62.514, 202.5, 5204}, {62.514, 75, 215.625, 6024.5}}},
    {Effect::SupportShear,
     {{0, 1.4, 140, 0}, {1.4, 8.4, 280, 196}, {8.4, 9.8, 400, 1204}, {9.8, 12.8, 520, 2380},
      {12.8, 22.8, 550, 2784}, {22.8, 26.8, 680, 5728}, {26.8, 41.8, 750, 7604}, {41.8, 45.8, 880, 13030},
      {45.8, 60.8, 950, 16244}, {60.8, 64.8, 1080, 24148}, {64.8, 79.8, 1150, 28684}}},
};

// The crawler's short spans: a·L takes the place of a, so the moments grow with
// L² and the shear with L (13.89·L², 10.42·L², 55.56·L), meeting the next rows
// at L = 4.5. Between its straight rows the quarter-span moment and the shear
// each change over along the straight line between the neighbouring rows.
const ClassTables kCrawler50{
    {Effect::MidSpanMoment, {{0, 4.5, 13.89, 0, kCrawler}, {4.5, 104.5, 125, 281.25}}},
    {Effect::QuarterSpanMoment,
     {{0, 4.5, 10.42, 0, kCrawler}, {4.5, 71.17, 93.75, 210.94}, {71.17, 75.67, 0, 0, kStraight},
      {75.67, 142.33, 187.5, 7093.75}}},
    {Effect::SupportShear,
     {{0, 4.5, 55.56, 0, kCrawler}, {4.5, 54.5, 500, 1125}, {54.5, 59, 0, 0, kStraight},
      {59, 109, 1000, 29500}}},
};

const ClassTables kTrailer80{
    {Effect::MidSpanMoment, {{0, 2.4, 50, 0}, {2.4, 8, 100, 120}, {8, 10.4, 150, 520}, {10.4, kOpen, 200, 1040}}},
    {Effect::QuarterSpanMoment,
     {{0, 1.6, 37.5, 0}, {1.6, 6.93, 75, 60}, {6.93, 8.53, 112.5, 320}, {8.53, kOpen, 150, 640}}},
    {Effect::SupportShear,
     {{0, 1.2, 200, 0}, {1.2, 5.2, 400, 240}, {5.2, 6.4, 600, 1280}, {6.4, kOpen, 800, 2560}}},
};

// The classes without tables of their own (挂车-80, 挂车-100 and 挂车-120) fall to the default and share
// 挂车-80's tables.
const ClassTables& classTables(LoadClass load)
{
    switch (load) {
    case LoadClass::Vehicle10: return kVehicle10;
    case LoadClass::Vehicle15: return kVehicle15;
    case LoadClass::Vehicle20: return kVehicle20;
    case LoadClass::VehicleSuper20: return kVehicleSuper20;
    case LoadClass::Crawler50: return kCrawler50;
    default: return kTrailer80;
    }
}

// Ranges are open below and closed above, so a span on a boundary belongs to the lower row: L = 8
// takes the (0, 8] row, not (8, 10].
bool holds(const TableRow& row, double L) { return row.hi == kOpen ? L >= row.lo : row.lo < L && L <= row.hi; }

// 挂车-100 and 挂车-120 are 挂车-80 with every axle load raised.
double scale(LoadClass load)
{
    switch (load) {
    case LoadClass::Trailer100: return 1.25;
    case LoadClass::Trailer120: return 1.5;
    default: return 1;
    }
}

struct Named {
    std::string_view text;
    LoadClass load;
};

constexpr Named kDesignLoads[] = {
    {"汽车-10级", LoadClass::Vehicle10},
    {"汽车-15级", LoadClass::Vehicle15},
    {"汽车-20级", LoadClass::Vehicle20},
    {"汽车-超20级", LoadClass::VehicleSuper20},
};
constexpr Named kCheckLoads[] = {
    {"履带-50", LoadClass::Crawler50},
    {"挂车-80", LoadClass::Trailer80},
    {"挂车-100", LoadClass::Trailer100},
    {"挂车-120", LoadClass::Trailer120},
};

template <std::size_t N>
std::optional<LoadClass> named(const Named (&loads)[N], std::string_view text)
{
    // The first entry whose text matches exactly wins. A text from the other list gives nullopt.
    for (const Named& n : loads)
        if (n.text == text)
            return n.load;
    return std::nullopt;
}

}  // namespace

std::optional<LoadClass> designLoad(std::string_view text) { return named(kDesignLoads, text); }

std::optional<LoadClass> checkLoad(std::string_view text) { return named(kCheckLoads, text); }

std::optional<double> EffectTable::spanLimit() const
{
    // Only the last row decides, since the rows are in span order and its hi is the largest.
    if (rows.back().hi == kOpen)
        return std::nullopt;
    return rows.back().hi;
}

double EffectTable::rowAt(std::size_t i, double L) const
{
    const TableRow& row = rows.at(i);
    switch (row.form) {
    case RowForm::Straight: {
        // A straight row needs a row before and a row after it. Each neighbour is evaluated at the
        // shared edge with its own formula. Example: the crawler's shear at L = 56.75 runs from
        // 500 − 1125/54.5 ≈ 479.36 to 1000 − 29500/59 = 500, giving about 489.68.
        const double from = rowAt(i - 1, row.lo);
        const double to = rowAt(i + 1, row.hi);
        return checked(from + (to - from) * (L - row.lo) / (row.hi - row.lo));
    }
    case RowForm::Crawler: {
        // a·L replaces a. The crawler's mid-span moment at L = 4 is 13.89·4·4 − 0 = 222.24, and at
        // 4.5 it gives about 281.27 against the next row's 281.25.
        const double a = checked(row.a * L);
        return effect == Effect::SupportShear ? checked(a - divide(row.b, L)) : checked(a * L - row.b);
    }
    default:
        return effect == Effect::SupportShear ? checked(row.a - divide(row.b, L)) : checked(row.a * L - row.b);
    }
}

double EffectTable::at(double L) const
{
    std::optional<std::size_t> found;
    // The loop does not stop at the first match, so with overlapping ranges the later row would
    // win. With adjoining ranges at most one row holds L.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (holds(rows[i], L))
            found = i;
    if (found)
        return rowAt(*found, L);
    // No row: a and b stay 0. The crawler's effects are not evaluated then;
    // the others' shear 0 − 0/L fails at L = 0.
    if (rows.front().form == RowForm::Crawler || effect != Effect::SupportShear)
        return 0;
    // For L < 0 this yields 0. At L = 0 it divides 0 by 0 and the run fails.
    return 0 - divide(0, L);
}

// Any effect other than the two moments gives the shear table.
const EffectTable& effectTable(LoadClass load, Effect effect)
{
    const ClassTables& tables = classTables(load);
    switch (effect) {
    case Effect::MidSpanMoment: return tables.mid;
    case Effect::QuarterSpanMoment: return tables.quarter;
    default: return tables.shear;
    }
}

OneLaneEffects oneLaneEffects(LoadClass load, double L, const std::function<void()>& spanExceeded)
{
    // Each effect is checked against its own table's limit, so a class can exceed some tables but
    // not others. 汽车-10级 at L = 82 keeps its mid-span moment (130·82 − 4170 = 6490) and its
    // quarter-span moment (limit 82.67). It exceeds only the shear table (limit 81), calling
    // spanExceeded once.
    auto effect = [&](Effect e) {
        const EffectTable& table = effectTable(load, e);
        const std::optional<double> limit = table.spanLimit();
        if (limit && L > *limit) {
            spanExceeded();
            return 0.0;
        }
        return checked(table.at(L) * scale(load));
    };
    // In this order: the messages of exceeded tables come in this order too.
    const double mid = effect(Effect::MidSpanMoment);
    const double quarter = effect(Effect::QuarterSpanMoment);
    const double shear = effect(Effect::SupportShear);
    return {mid, quarter, shear};
}

}  // namespace loads

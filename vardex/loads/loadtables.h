#pragma once
// One-lane effects of the standard load classes on a simply supported span:
// the mid-span moment, the quarter-span moment (kN·m) and the support shear
// (kN) as piecewise formulas in the span L (m), tabulated per class and effect
// over span ranges. The ranges and coefficients were worked out once from the
// axle trains on the influence lines; they are not recomputed at run time.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace loads {

enum class LoadClass {
    Vehicle10,       // "汽车-10级"
    Vehicle15,       // "汽车-15级"
    Vehicle20,       // "汽车-20级"
    VehicleSuper20,  // "汽车-超20级"
    Crawler50,       // "履带-50"
    Trailer80,       // "挂车-80"
    Trailer100,      // "挂车-100": the 挂车-80 effects times 1.25
    Trailer120,      // "挂车-120": the 挂车-80 effects times 1.5
};

// The design load a list text names exactly ("汽车-10级" … "汽车-超20级"), if any.
std::optional<LoadClass> designLoad(std::string_view text);
// The check load a list text names exactly ("履带-50", "挂车-80", "挂车-100", "挂车-120"), if any.
std::optional<LoadClass> checkLoad(std::string_view text);

enum class Effect { MidSpanMoment, QuarterSpanMoment, SupportShear };

// How a row turns its coefficients into an effect.
enum class RowForm {
    Linear,     // moments a·L − b, shear a − b/L
    Crawler,    // the crawler's short spans: a·L taking the place of a (a·L², a·L)
    Straight,   // the straight line from the row before's value at lo to the row after's at hi
};

// One span range lo < L ≤ hi (lo ≤ L for the open last range of a table).
struct TableRow {
    double lo;
    double hi;  // +infinity for an open last range
    double a;
    double b;
    RowForm form = RowForm::Linear;
};

struct EffectTable {
    Effect effect;
    std::vector<TableRow> rows;  // in span order
    // The largest hi of the rows; a table with an open last range has no limit.
    std::optional<double> spanLimit() const;
    // The effect at a span inside the table, from the last row whose range
    // holds L; 0 when no row holds it (L ≤ 0, L beyond the limit).
    // With L = 0 the design and trailer shears divide 0 by 0 (RunFailure); the
    // crawler's effects are taken only inside its rows.
    double at(double L) const;
    // The row's effect at L, whether or not its range holds L.
    double rowAt(std::size_t row, double L) const;
};

// The table of a class and effect. 挂车-100 and 挂车-120 have the 挂车-80 tables.
const EffectTable& effectTable(LoadClass load, Effect effect);

struct OneLaneEffects {
    double midSpanMoment;
    double quarterSpanMoment;
    double supportShear;
};

// The three effects of one lane of a class at span L, in the order mid-span
// moment, quarter-span moment, support shear. For every table whose span
// limit L exceeds, spanExceeded is called once (the caller shows
// "计算跨径已经超出本程序范围!") and that effect is 0. The 挂车-100 and 挂车-120
// effects are the 挂车-80 ones scaled. An overflowing effect fails the run.
OneLaneEffects oneLaneEffects(LoadClass load, double L, const std::function<void()>& spanExceeded);

}  // namespace loads

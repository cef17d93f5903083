#pragma once
// Live-load, crowd and dead-load effects of one simply supported girder to
// the highway bridge load code JTG D60-2015 or its edition JTG D60-2004, with
// the 1989 vehicle effects of the same girder beside them. Spans and widths in m, E in MPa,
// Ic in m⁴, line loads in kN/m, moments in kN·m, shears in kN.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "loadcodeeditions.h"
#include "inputcheck.h"
#include "loadtables.h"
#include "reportsink.h"

namespace loads {

// 公路-Ⅰ级 and 公路-Ⅱ级, the lane loads of the current code.
enum class LaneLoadClass { HighwayI, HighwayII };

// The class a list text names exactly ("公路-Ⅰ级", "公路-Ⅱ级"), if any.
std::optional<LaneLoadClass> laneLoadClass(std::string_view text);

// The uniform part qk (kN/m) and the concentrated part Pk (kN) of the lane
// load at span L0; shear effects take 1.2·Pk. 公路-Ⅰ级: qk = 10.5; Pk to
// JTG D60-2015 270 up to 5 m, 2·(L0 + 130) between, 360 from 50 m, to
// JTG D60-2004 180 up to 5 m, 4·L0 + 160 between, 360 from 50 m;
// 公路-Ⅱ级 is 0.75 times both.
struct LaneLoad {
    double qk;
    double Pk;
    double PkShear;
};
LaneLoad laneLoad(LaneLoadClass load, double L0, Edition e = Edition::D60_2015);

// The fundamental frequency f (Hz) of a simply supported girder:
// π/(2·L0²)·√(E·Ic/m), E taken in N/m², m = G·1000/9.81 the girder's mass in
// kg/m from its weight G (kN/m).
double fundamentalFrequency(double L0, double E, double Ic, double G);

// The impact coefficient μ of frequency f: 0.05 below 1.5 Hz,
// 0.1767·ln f − 0.0157 from 1.5 to 14 Hz, 0.45 above.
double impactFactor(double f);

// The crowd load qr (kN/m²): 3.0 up to 50 m, 3.25 − 0.005·L0 up to 150 m,
// 2.5 from 150 m.
double crowdLoad(double L0);

// The four effects the windows show: moments at L/2 and L/4, shears at the
// support and at L/2.
struct GirderEffects {
    double M2;
    double M4;
    double V0;
    double V2;
};

// The effects of a line load q over the whole span and a concentrated load at
// the largest ordinate (P for the moments, PV for the shears) on a girder
// whose distribution coefficient is m at mid-span and m0 at the support,
// changing over the length a next to the support. The support shear takes
// the change of m as a triangle of (m0 − m) over a, at its centroid's
// ordinate 1 − a/(3·L0), and the concentrated load at the support with m0.
GirderEffects distributedEffects(double L0, double q, double P, double PV, double m, double m0, double a);

// The dead-load moments at L/2 and L/4 and the support shear of g (kN/m).
struct DeadEffects {
    double M2;
    double M4;
    double V0;
};
DeadEffects deadEffects(double L0, double g);

// The inputs as numbers: E, Ic and G are used when μ comes from the
// frequency, μ itself when it is typed.
struct GirderInput {
    Edition edition;
    double L0;
    LaneLoadClass load;
    double xi;  // lane factor ξ
    double mc;
    double m0;
    double a;
    bool byFrequency;
    double E;
    double Ic;
    double G;
    double mu;
    double mr;
    double mr0;
    double b;  // sidewalk width, 0 for none
    double g;
    LoadClass oldLoad;  // the 1989 class compared
};

// The allowed range of each input, as the refusals, tooltips and help state
// it, for a simply supported girder deck. m0 and mr0 take any finite value:
// the lever rule gives an inner beam's crowd a negative support ordinate. ξ
// goes up to the one-lane factor of the edition; a up to L0/2. E, Ic and G
// count only when μ comes from the frequency, a typed μ only when typed.
enum class GirderField { L0, xi, mc, m0, a, E, Ic, G, mu, mr, mr0, b, g };
InputRange girderRange(GirderField field, Edition e, double L0);

// The number a field's text holds, checked against its range (L0 the span
// already read, for a); FieldRejected names the field otherwise.
double girderInput(GirderField field, std::string_view text, Edition e, double L0 = 0);

// Refuses the run (FieldRejected) for the first input outside its range, in
// the order of GirderField.
void checkGirderInput(const GirderInput& in);

// Everything a run shows, as the fields and the report show it: each value
// taken to four decimals, Int(x·10000 + 0.5)/10000.
struct GirderResult {
    LaneLoad lane;
    std::optional<double> f;  // when μ comes from the frequency
    double mu;                // from f taken to four decimals, or as typed
    double qr;
    double pr;                        // qr·b
    GirderEffects vehicle;            // ξ·mc…, without impact
    GirderEffects vehicleWithImpact;  // (1 + μ) times the unrounded effects
    GirderEffects crowd;
    DeadEffects dead;
    // The 1989 class's effects at L/2, L/4 and the support with its impact
    // coefficient, as the vehicle-load window gives them with mq = mc; none
    // where L0 lies beyond that table's span limit.
    std::array<std::optional<double>, 3> old;
    // vehicleWithImpact ÷ old, where old is there and not 0.
    std::array<std::optional<double>, 3> ratio;
};

// Checks the input (checkGirderInput), then works out every result; an
// overflowing value fails the run (RunFailure) before anything is returned.
GirderResult girderEffects(const GirderInput& in);

// The report: the edition on its first line, the inputs (the class names as
// the lists show them), the loads and μ, the vehicle table of the edition
// against 1989 (with and without impact), the crowd and dead-load effects.
void writeGirderReport(common::ReportSink& sink, const GirderInput& in, const GirderResult& r,
                       const std::string& loadName, const std::string& oldLoadName);

}  // namespace loads

#pragma once
// A reinforced concrete strip footing under a wall, per metre of wall: the
// footing width from the design load and the net bearing capacity, the
// effective depth of the footing slab from its cantilever shear, and the area
// of the slab's bottom reinforcement from the cantilever moment.
//
// The three calculations are independent commands of one window, but they
// share the window's values: the steel area works with the load F, the width
// b and the ratio k that the last good width or depth calculation left behind.

#include <string>
#include <string_view>

namespace ferrow {

// Concrete design strength fc (N/mm²) of a grade text "C15" .. "C30"; 0 when
// the text names none of them.
double concreteStrength(std::string_view grade);

// Every refusal answers "数据有误" titled "提示" (common::InputRejected); a
// refused or failed calculation keeps none of the values it read.
class StripFooting {
public:
    // Footing width B (m). F: design load (kN/m), R: design bearing capacity
    // of the ground (kPa), d: founding depth (m), gamma: unit weight of soil
    // and footing (kN/m³). Refuses a load that is not positive and a net
    // capacity R − γ·d that is not positive.
    double width(double F, double R, double d, double gamma);

    // Effective depth h0 of the footing slab (mm). F: design load (kN/m),
    // a: wall thickness (m), b: footing width (m), grade: concrete grade text,
    // one of "C15" .. "C30". Refuses a load that is not positive, a negative
    // wall, a footing width that is not positive or not wider than the wall,
    // and a grade text that is none of the four.
    double effectiveDepth(double F, double a, double b, std::string_view grade);

    // Bottom reinforcement As (mm² per metre) of a slab of effective depth h0
    // (mm) in steel of design strength fy (the field's value, 210 or 310),
    // under the cantilever moment Mr = F·k²/72 of the last good width or
    // depth calculation (0 before any depth). Refuses an h0 or fy that is not
    // positive.
    double steelArea(double h0, double fy);

private:
    // What one good click leaves for the next, 0 until a calculation sets it:
    // the load (set by both the width and the depth), and the footing width
    // and k = 1 − a/b of the depth.
    double F_ = 0, b_ = 0, k_ = 0;
};

// The width and the steel area as the result labels show them: the mask
// "0.0##" (1.33333 -> "1.333", 0 -> "0.0").
std::string resultText(double value);

// The effective depth as its result label shows it: below the least slab
// depth of 175 mm the text "175", otherwise the mask "0.0##".
std::string depthText(double h0);

}  // namespace ferrow

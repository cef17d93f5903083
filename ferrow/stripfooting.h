#pragma once
// A reinforced concrete strip footing under a wall, per metre of wall: the
// footing width from the design load and the net bearing capacity, the
// effective depth of the footing slab from its cantilever shear, and the area
// of the slab's bottom reinforcement from the cantilever moment.
//
// The three calculations are independent commands of one window, but they
// share the window's values: the steel area works with the load F, the width
// b and the ratio k that the last width or depth calculation left behind.

#include <string>
#include <string_view>

namespace ferrow {

// Concrete design strength fc (N/mm²) of a grade text "C15" .. "C30"; 0 when
// the text names none of them.
double concreteStrength(std::string_view grade);

class StripFooting {
public:
    // Footing width B (m). F: design load (kN/m), R: design bearing capacity
    // of the ground (kPa), d: founding depth (m), gamma: unit weight of soil
    // and footing (kN/m³). A net capacity R − γ·d that is not positive is
    // rejected with "数据有误" titled "提示".
    double width(double F, double R, double d, double gamma);

    // Effective depth h0 of the footing slab (mm). F: design load (kN/m),
    // a: wall thickness (m), b: footing width (m), grade: concrete grade text;
    // an unknown grade keeps the strength of the last grade recognised. A
    // footing no wider than its wall, or no grade recognised yet, is rejected
    // with "数据有误" titled "提示".
    double effectiveDepth(double F, double a, double b, std::string_view grade);

    // Bottom reinforcement As (mm² per metre) of a slab of effective depth h0
    // (mm) in steel of design strength fy (the field's value, 210 or 310),
    // under the cantilever moment Mr = F·k²/72 of the last width or depth
    // calculation. A zero h0 or fy is rejected with "数据有误" titled "提示".
    double steelArea(double h0, double fy);

private:
    // What one click leaves for the next, 0 until a calculation sets it:
    // the load (set by both the width and the depth), the footing width and
    // k = 1 − a/b of the depth, and the last concrete strength recognised.
    double F_ = 0, b_ = 0, k_ = 0, fc_ = 0;
};

// The width and the steel area as the result labels show them: the mask
// "0.0##" (1.33333 -> "1.333", 0 -> "0.0").
std::string resultText(double value);

// The effective depth as its result label shows it: below the least slab
// depth of 175 mm the text "175", otherwise the mask "0.0##".
std::string depthText(double h0);

}  // namespace ferrow

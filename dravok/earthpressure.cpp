#include "earthpressure.h"

#include <cmath>

namespace dravok {

using common::checked;
using common::divide;

WallSection wallSection(const WallInputs& in)
{
    WallSection s{};
    s.eps = std::atan(in.N);
    s.alpha0 = std::atan(divide(1, in.N1));
    s.B2 = checked(in.H * (in.N + in.M) + in.T1 + in.T2 + in.B1);
    s.drop = divide(s.B2, in.N1);
    s.H1 = checked(in.hd + in.H + s.drop);
    s.C1 = checked(in.M0 * in.A1);
    return s;
}

LoadFigures loadFigures(int loadClass)
{
    // Class 0 (nothing chosen) and class 1 ("墙顶无荷载") carry no load; their
    // lengths never matter, since no load gives no equivalent layer.
    common::FixedArray<LoadFigures, 0, 5> table;
    table[0] = {0, 0, 0, 0};
    table[1] = {0, 0, 0, 0};
    table[2] = {65.22, 4.2, 156.25, 4.5};  // 汽车-10级, 履带-50
    table[3] = {72.72, 4.2, 250, 6.6};     // 汽车-15级, 挂车-80
    table[4] = {109.09, 5.6, 312.5, 6.6};  // 汽车-20级, 挂车-100
    table[5] = {200, 13, 375, 6.6};        // 汽车-超20级, 挂车-120
    return table[loadClass];
}

double equivalentHeight(double weight, double length, const WallInputs& in, const WallSection& s)
{
    if (weight == 0)
        return 0;
    double B = checked(length + 0.577 * checked(s.H1 + 2 * in.A1));
    if (B > in.L1)
        B = in.L1;
    return divide(weight, checked(in.R * B));
}

EarthPressure earthPressure(const WallInputs& in, const WallSection& s, double phi, double delta, double D1,
                            double h0)
{
    const double A1 = in.A1, H1 = s.H1, C1 = s.C1;
    const double tanEps = std::tan(s.eps);
    const double psi = checked(phi + s.eps + delta);
    const double tanPsi = std::tan(psi);

    // The failure plane θ that makes the thrust of the loaded wedge largest.
    const double A0 = divide(checked(C1 * A1 + 2 * h0 * (D1 + C1) - H1 * (H1 + 2 * A1 + 2 * h0) * tanEps),
                             checked((A1 + H1) * (A1 + H1 + 2 * h0)));
    const double r = common::squareRoot(checked((divide(1, std::tan(phi)) + tanPsi) * (tanPsi + A0)));
    const double theta = psi > 1.5707963 ? std::atan(checked(-tanPsi - r)) : std::atan(checked(-tanPsi + r));
    const double tanTheta = std::tan(theta);
    const double Ka =
        divide(checked(std::cos(theta + phi) * (tanTheta + tanEps)), std::sin(checked(theta + psi)));

    // h3: depth below the wall top where the failure plane leaves the slope.
    const double h3 = divide(checked(C1 - A1 * tanTheta), tanTheta + tanEps);
    // The fill alone.
    const double slopeK1 = checked(1 + divide(2 * A1, H1) * (1 - divide(h3, 2 * H1)));
    const double slopeE = checked(in.R * H1 * H1 * Ka * slopeK1 / 2);
    // The load inside the wedge: it acts over h4, below the depth h1 where the
    // failure plane passes the edge of the load.
    const double h1 = divide(D1, tanTheta + tanEps);
    const double h4 = checked(H1 - h1 - h3);
    const double loadedK1 = checked(slopeK1 + divide(2 * h0 * h4, H1 * H1));
    const double loadedE = checked(in.R * H1 * H1 * Ka * loadedK1 / 2);

    // The larger thrust and the height of its point of application.
    const bool loaded = loadedE >= slopeE;
    const double K1 = loaded ? loadedK1 : slopeK1;
    const double loadTerm = loaded ? checked(h0 * h4 * (3 * h4 - 2 * H1)) : 0;
    EarthPressure p{};
    p.E = loaded ? loadedE : slopeE;
    p.Zy = checked(H1 / 3 + divide(checked(A1 * (H1 - h3) * (H1 - h3) + loadTerm), checked(3 * H1 * H1 * K1)));
    p.Zx = checked(s.B2 - in.T2 - (p.Zy - in.hd - s.drop) * tanEps);
    return p;
}

}  // namespace dravok

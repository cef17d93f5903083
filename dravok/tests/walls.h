#pragma once
// Walls the tests share, with the numbers a user would type.
#include "earthpressure.h"

namespace dravok::testwalls {

// A 6 m wall on a base sloping 1:5, back batter 1:0.25, face 1:0.05, top
// 1.6 m, toe and heel 0.3 m, toe height 0.8 m; masonry 23 kN/m³. Fill 2 m
// above the wall top in a 1:1.5 slope, fill 18 kN/m³, φ = 35°, δ = 17.5°,
// 10 m segments, FF = 0.5, σo = 400 kPa, load class "汽20,挂100".
inline WallInputs slopedFillWall()
{
    WallInputs in;
    in.H = 6;
    in.N = 0.25;
    in.M = 0.05;
    in.B1 = 1.6;
    in.T1 = 0.3;
    in.T2 = 0.3;
    in.hd = 0.8;
    in.N1 = 5;
    in.R1 = 23;
    in.A1 = 2;
    in.M0 = 1.5;
    in.BB = 12;
    in.D1 = 0.75;
    in.R = 18;
    in.phi = 35;
    in.delta = 17.5;
    in.L1 = 10;
    in.FF = 0.5;
    in.sigma0 = 400;
    in.loadClass = 4;
    return in;
}

// A 5 m wall on a level base with the road level with the wall top, back
// batter 1:−0.25, face 1:0.25, top 0.8 m, toe 0.4 m, heel 0.2 m, toe height
// 0.6 m; FF = 0.45, σo = 250 kPa; no load.
inline WallInputs levelRoadWall()
{
    WallInputs in = slopedFillWall();
    in.H = 5;
    in.N = -0.25;
    in.M = 0.25;
    in.B1 = 0.8;
    in.T1 = 0.4;
    in.T2 = 0.2;
    in.hd = 0.6;
    in.N1 = 999999999;
    in.A1 = 0;
    in.FF = 0.45;
    in.sigma0 = 250;
    in.loadClass = 1;
    return in;
}

}  // namespace dravok::testwalls

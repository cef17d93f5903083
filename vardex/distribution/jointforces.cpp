#include "jointforces.h"

#include <cmath>
#include <string>
#include <utility>

#include "numbertext.h"
#include "rounding.h"

namespace distribution::jointed {

using common::checked;
using common::divide;
using common::numberText;
using common::power;

namespace {

// a(p, q) and the load cases b(p, i), which the elimination turns into the
// joint forces x(p, i) in place.
using Matrix = common::FixedArray<common::FixedArray<double, 0, 2 * kMaxMembers>, 0, 2 * kMaxMembers>;
using LoadCases = common::FixedArray<common::FixedArray<double, 0, kMaxMembers>, 0, 2 * kMaxMembers>;

const std::string kIndent(7, ' ');

double square(double x) { return checked(x * x); }

// The intermediate cross beams as a T section, flange ZJ × ZH over a rib
// ZY × ZG, per metre of span. ycb is the depth of its centroid below the
// middle plane of the flange.
double crossBeamInertia(const Input& in)
{
    if (!in.rigid || in.ZJ == 0 || in.ZH == 0)
        return 0;
    const double ycb = divide(checked(in.ZG * in.ZY * (in.ZG + in.ZH) / 2), checked(in.ZJ * in.ZH + in.ZG * in.ZY));
    const double Icb = checked(in.ZJ * power(in.ZH, 3) / 12 + in.ZJ * in.ZH * square(ycb) +
                               in.ZY * power(in.ZG, 3) / 12 +
                               in.ZG * in.ZY * square(in.ZG + in.ZH / 2 - ycb - in.ZG / 2));
    return divide(Icb, in.ZJ);
}

Stiffness midSpan(const Input& in)
{
    Stiffness k;
    k.gamma = divide(divide(divide(checked(5.8 * in.II * in.C * in.C), in.IT), in.LL), in.LL);
    // Hollow slabs have no flange cantilevers.
    if (in.D1 == 0 || in.H1 == 0)
        return k;
    const double Icb = crossBeamInertia(in);
    const double LL4 = power(in.LL, 4);
    if (Icb != 0)
        k.beta = divide(divide(checked(power(common::kPi, 4) * in.II * power(in.D1, 3) / 3), LL4), Icb);
    else
        k.beta = checked(divide(390 * in.II, LL4) * power(divide(in.D1, in.H1), 3));
    k.betaM = checked(k.beta * square(in.C / 2 / in.D1));
    return k;
}

// At the support the members are free to twist; the bearings under the
// flanges give the flexibility β against the end cross beam.
Stiffness support(const Input& in)
{
    Stiffness k;
    k.gamma = 10000000;
    if (in.D1 == 0 || in.H0 == 0)
        return k;
    const double kb = divide(checked(in.A0 * in.B0 * in.EX), in.H0);
    k.beta = divide(divide(checked(power(in.C, 3) * kb / 24), in.I0), in.EE);
    k.betaM = checked(k.beta * square(in.C / 2 / in.D1));
    return k;
}

// The force-method coefficients, built afresh for every load case because
// the elimination overwrites them. A joint's own moment and shear are not
// coupled: the two members it joins bend their flanges and twist alike, so
// their contributions cancel, at the deck edges as everywhere else (with two
// members a load is half symmetric, half antisymmetric, and the joint moment
// is exactly 0).
void buildMatrix(Matrix& a, long M, long n, double gamma, double dm, double dg)
{
    for (long p = 1; p <= M; ++p)
        for (long q = 1; q <= M; ++q)
            a[p][q] = 0;
    for (long j = 1; j <= n - 1; ++j) {
        a[2 * j - 1][2 * j - 1] = checked(2 * dm);
        a[2 * j][2 * j] = checked(2 * dg);
    }
    for (long j = 1; j <= n - 2; ++j) {
        a[2 * j - 1][2 * j + 2] = a[2 * j + 2][2 * j - 1] = -gamma;
        a[2 * j][2 * j + 1] = a[2 * j + 1][2 * j] = gamma;
    }
    for (long p = 1; p <= M - 3; p += 2)
        a[p][p + 2] = a[p + 2][p] = -gamma;
    for (long p = 2; p <= M - 2; p += 2)
        a[p][p + 2] = a[p + 2][p] = gamma - 1;
}

// Gauss elimination with partial pivoting over the variables s, 2s, … M and
// back substitution; b(·, i) becomes the solution. With hinges (s = 2) only
// the shears take part. Of equal pivot candidates the first wins.
void solve(Matrix& a, LoadCases& b, long i, long M, long s, common::ReportSink& sink)
{
    for (long c = s; c <= M; c += s) {
        double v = 0;
        long pivot = c;
        for (long r = c; r <= M; r += s)
            if (std::fabs(a[r][c]) > std::fabs(v)) {
                v = a[r][c];
                pivot = r;
            }
        if (std::fabs(v) <= 1e-18)
            sink.appendLine("WW=1");
        if (pivot != c) {
            for (long q = c; q <= M; q += s)
                std::swap(a[c][q], a[pivot][q]);
            std::swap(b[c][i], b[pivot][i]);
        }
        const double f = divide(1, v);
        for (long q = c + s; q <= M; q += s) {
            a[c][q] = checked(a[c][q] * f);
            for (long r = c + s; r <= M; r += s)
                a[r][q] = checked(a[r][q] - a[r][c] * a[c][q]);
        }
        b[c][i] = checked(b[c][i] * f);
        for (long r = c + s; r <= M; r += s)
            b[r][i] = checked(b[r][i] - b[c][i] * a[r][c]);
    }
    for (long p = M - s; p >= s; p -= s)
        for (long q = p + s; q <= M; q += s)
            b[p][i] = checked(b[p][i] - a[p][q] * b[q][i]);
}

}  // namespace

Stiffness stiffness(const Input& in) { return in.midSpan ? midSpan(in) : support(in); }

long loadCases(double N) { return static_cast<long>(common::Int(N / 2 + 0.5)); }

std::unique_ptr<Ordinates> ordinates(const Input& in, const Stiffness& st, common::ReportSink& sink)
{
    double beta = st.beta;
    double betaM = st.betaM;
    if (in.Y != 0) {
        // Joint moments act on the flange cantilevers: rigid joints need them.
        if (in.D1 == 0)
            throw common::RunFailure("rigid joints without flange cantilevers");
    } else {
        beta = 0;
        betaM = 0;
    }
    const double gamma = st.gamma;
    const double dm = checked(gamma + 3 * betaM);
    const double dg = checked(1 + gamma + beta);
    const long n = static_cast<long>(in.N);
    const long M = 2 * (n - 1);

    // Case i: a unit load on member i, pressing on its joints i − 1 and i.
    auto b = std::make_unique<LoadCases>();
    for (long p = 1; p <= M; ++p)
        for (long i = 1; i <= n; ++i)
            (*b)[p][i] = 0;
    (*b)[2][1] = 1;
    for (long i = 2; i <= n - 1; ++i) {
        (*b)[2 * i][i] = 1;
        (*b)[2 * i - 2][i] = -1;
    }

    const long H = loadCases(in.N);
    const long s = in.Y != 0 ? 1 : 2;
    auto a = std::make_unique<Matrix>();
    auto eta = std::make_unique<Ordinates>();
    for (long i = 1; i <= H; ++i) {
        buildMatrix(*a, M, n, gamma, dm, dg);
        solve(*a, *b, i, M, s, sink);
        // g_0 and g_N are the free deck edges.
        auto g = [&](long j) { return j == 0 || j == n ? 0.0 : (*b)[2 * j][i]; };
        for (long k = 1; k <= n; ++k)
            (*eta)[i][k] = checked(g(k - 1) - g(k) + (k == i ? 1 : 0));
    }
    return eta;
}

std::unique_ptr<Ordinates> influenceLines(const Input& in, common::ReportSink& sink)
{
    const Stiffness st = stiffness(in);
    sink.appendLine("");
    sink.appendLine(kIndent + "Y=" + numberText(in.Y));
    sink.appendLine("");
    // Joints exist only between two or more whole members.
    if (in.N != common::Int(in.N) || in.N < 2 || in.N > kMaxMembers)
        throw common::RunFailure("the number of members is not a whole number from 2 to 50");

    auto eta = ordinates(in, st, sink);
    sink.appendLine(kIndent + "------------* * * *  横向分布影响线坐标  * * * *-------------");
    const long n = static_cast<long>(in.N);
    for (long i = 1; i <= loadCases(in.N); ++i) {
        sink.appendLine(kIndent + "梁板号N1=" + numberText(static_cast<double>(i)));
        std::string line = kIndent;
        for (long k = 1; k <= n; ++k)
            line += "Z" + numberText(static_cast<double>(k)) + "=" + numberText(common::roundTo((*eta)[i][k], 4)) +
                    "   ";
        sink.appendLine(line);
    }
    return eta;
}

}  // namespace distribution::jointed

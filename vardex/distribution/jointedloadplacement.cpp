#include "jointedloadplacement.h"

#include <algorithm>
#include <string>

#include "numbertext.h"
#include "rounding.h"

namespace distribution::jointed {

using common::checked;
using common::divide;
using common::RunFailure;

namespace {

constexpr double kStep = 0.05;  // m between grid points
const std::string kIndent(7, ' ');

// Wheels of up to four design vehicles side by side, in grid steps from the
// first wheel: 1.8 m between the wheels of a vehicle, 1.3 m between vehicles.
constexpr double kVehicleWheels[] = {0, 36, 62, 98, 124, 160, 186, 222};

// The sum of w over the first `count` wheels when the first stands at g0.
double wheelSum(const DeckGrid& w, double g0, int count)
{
    double sum = 0;
    for (int k = 0; k < count; ++k)
        sum = checked(sum + w.at(g0 + kVehicleWheels[k]));
    return sum;
}

// The largest of the first `count` wheels' sum / 2 over the positions p = 1 .. P.
double vehicles(const DeckGrid& w, double g0, double P, int count)
{
    double best = 0;
    for (double p = 1; p <= P; ++p)
        if (const double m = wheelSum(w, g0 + p, count) / 2; m > best)
            best = m;
    return best;
}

}  // namespace

DeckGrid::DeckGrid(const Input& in, const OrdinateRow& eta)
{
    const long n = static_cast<long>(in.N);
    // Nodes: the left deck edge, the member centre lines, the right deck edge.
    common::FixedArray<double, 0, 80> x;
    common::FixedArray<double, 0, 80> y;
    x[1] = 0;
    x[2] = checked((in.BB - (in.N - 1) * in.C) / 2);
    for (long k = 3; k <= n + 1; ++k)
        x[k] = checked(x[k - 1] + in.C);
    x[n + 2] = checked(x[n + 1] + x[2]);
    for (long k = 2; k <= n + 1; ++k)
        y[k] = eta[k - 1];
    y[1] = checked(eta[1] - divide(checked((eta[2] - eta[1]) * x[2]), in.C));
    y[n + 2] = checked(eta[n] - divide(checked((eta[n - 1] - eta[n]) * x[2]), in.C));

    // Members wider than the deck leave grid points outside every node interval.
    if ((in.N - 1) * in.C > in.BB)
        throw RunFailure("the members are wider than the deck");
    G_ = common::toIndex(checked(in.BB / kStep + 1));
    w_[1L] = y[1];
    w_[G_] = y[n + 2];
    for (long g = 2; g <= G_ - 1; ++g) {
        const double xg = (g - 1) * kStep;
        long k = 1;
        while (k <= n + 1 && !(x[k] <= xg && xg < x[k + 1]))
            ++k;
        if (k > n + 1)
            throw RunFailure("grid point outside the nodes");
        w_[g] = checked(y[k] + (y[k + 1] - y[k]) * (xg - x[k]) / (x[k + 1] - x[k]));
    }
}

double DeckGrid::at(double g) const
{
    const long i = common::toIndex(g);
    if (i < 1 || i > G_)
        throw RunFailure("grid point off the deck");
    return w_[i];
}

double crowdCoefficient(const DeckGrid& w, double BB, double RB)
{
    // Sidewalks wider than half the deck would reach over each other and off it.
    if (BB < 2 * RB)
        throw RunFailure("the sidewalks are wider than the deck");
    if (RB <= 0.25)
        return 0;
    // Only the cells where the line is positive carry the crowd.
    auto cell = [&w](long g) {
        const double left = w.at(g);
        const double right = w.at(g + 1);
        return left > 0 && left + right > 0 ? (left + right) / 2 * kStep : 0.0;
    };
    const long n = common::toIndex(RB / kStep);
    const long G = w.last();
    double area = 0;
    for (long g = 1; g <= n; ++g)
        area = checked(area + cell(g));
    double right = 0;
    for (long g = G - n; g <= G - 1; ++g)
        right = checked(right + cell(g));
    return divide(checked(area + right), RB);
}

double vehicleCoefficient(const DeckGrid& w, double BB, double RB, double NN)
{
    // Positions of the first wheel from 0.5 m off the left kerb until the
    // last wheel is 0.5 m off the right one.
    const double P = common::Int(checked((BB - 2 * RB - 2.8) / kStep)) + 1;
    const double g0 = checked((RB + 0.5) / kStep);
    common::FixedArray<double, 0, 20> Q;
    Q[1L] = vehicles(w, g0, P, 2);
    if (NN >= 2)
        Q[2L] = std::max(vehicles(w, g0, P - 62, 4), Q[1L]);
    if (NN >= 3)
        Q[3L] = std::max(0.78 * vehicles(w, g0, P - 124, 6), Q[2L]);
    if (NN >= 4)
        Q[4L] = std::max(0.67 * vehicles(w, g0, P - 186, 8), Q[3L]);
    // No lane gives Q(0) = 0; a negative lane count fails here.
    return Q[NN];
}

double trailerCoefficient(const DeckGrid& w, double BB, double RB)
{
    const double P = checked((BB - 2 * RB - 4.7) / kStep + 1);
    double m = 0;
    for (double p = 1; p <= P; ++p) {
        const double g0 = (RB + 1) / kStep + p;
        const double v = checked(w.at(g0) + w.at(g0 + 18) + w.at(g0 + 36) + w.at(g0 + 54)) / 4;
        if (v > m)
            m = v;
    }
    return m;
}

double crawlerCoefficient(const DeckGrid& w, double BB, double RB)
{
    const double P = checked((BB - 2 * RB - 4.5) / kStep + 1);
    double m = 0;
    for (double p = 1; p <= P; ++p) {
        const double g0 = (RB + 0.65) / kStep + 0.05 + p;
        double S1 = 0;
        double S2 = 0;
        for (int d = 0; d <= 14; d += 2)
            S1 = checked(S1 + w.at(g0 + d));
        for (int d = 50; d <= 64; d += 2)
            S2 = checked(S2 + w.at(g0 + d));
        if (const double v = checked(S1 + S2) / 16; v > m)
            m = v;
    }
    return m;
}

Maxima loadCoefficients(const Input& in, double NN, const Ordinates& eta, common::ReportSink& sink)
{
    sink.appendLine("");
    sink.appendLine(kIndent + "------------* * * * 荷载分布系数 * * * *------------");
    sink.appendLine("");
    sink.appendLine(kIndent + "M0（人群）、M1（汽-10）、M2（汽-15）、M3（汽-20）、M4（履带-50）");
    sink.appendLine(kIndent + "M5（挂-80）、M6（挂-100）、M7（挂-120）、M8（汽-超20）");
    sink.appendLine("");
    std::string header = kIndent + "梁号NI#   ";
    for (int code : in.loads)
        header += "M" + common::numberText(code) + std::string(12, ' ');
    sink.appendLine(header);

    // c(i, l): member i under the l-th selected load.
    common::FixedArray<common::FixedArray<double, 0, 30>, 0, kMaxMembers> c;
    Maxima most;
    auto raise = [](double& maximum, double m) {
        if (m > maximum)
            maximum = m;
    };
    const long H = loadCases(in.N);
    for (long i = 1; i <= H; ++i) {
        const DeckGrid w(in, eta[i]);
        for (long l = 1; l <= static_cast<long>(in.loads.size()); ++l) {
            double m = 0;
            switch (in.loads[static_cast<std::size_t>(l - 1)]) {
            case crowd:
                m = crowdCoefficient(w, in.BB, in.RB);
                raise(most.mr, m);
                break;
            case vehicle10:
            case vehicle15:
            case vehicle20:
            case vehicleSuper20:
                m = vehicleCoefficient(w, in.BB, in.RB, NN);
                raise(most.mq, m);
                break;
            case trailer80:
            case trailer100:
            case trailer120:
                m = trailerCoefficient(w, in.BB, in.RB);
                raise(most.mg, m);
                break;
            case crawler50:
                m = crawlerCoefficient(w, in.BB, in.RB);
                raise(most.mg, m);
                break;
            default:
                continue;
            }
            c[i][l] = m;
        }
    }

    sink.appendLine("");
    for (long i = 1; i <= H; ++i) {
        std::string row = kIndent + common::numberText(static_cast<double>(i)) + std::string(5, ' ');
        for (long l = 1; l <= static_cast<long>(in.loads.size()); ++l)
            row += common::padRight(common::numberText(common::cutTo(c[i][l], 5)), 15);
        sink.appendLine(row);
    }
    sink.appendLine("");
    return most;
}

}  // namespace distribution::jointed

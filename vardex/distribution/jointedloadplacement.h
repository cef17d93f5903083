#pragma once
// Placing the standard loads across a jointed deck. The influence line of a
// member is sampled every 0.05 m from the left deck edge and each load is
// moved across the carriageway, grid point by grid point, to find the
// member's largest coefficient. Kerbs (inner sidewalk edges) lie at RB and
// BB − RB.

#include "deckpicture.h"
#include "jointedplate.h"
#include "jointforces.h"
#include "reportsink.h"
#include "runfailure.h"

namespace distribution::jointed {

// The influence line of one member over the deck: grid point g at
// x = (g − 1)·0.05 m, g = 1 .. G with G = BB / 0.05 + 1 at the right edge.
// The table holds points 0 .. 1010, so a deck is at most 50.45 m wide.
class DeckGrid {
public:
    // Straight between the member centre lines (nodes), the slopes of the end
    // members continued to the deck edges. Members wider than the deck fail.
    DeckGrid(const Input& in, const OrdinateRow& eta);

    // w(g) at a grid position; a position that is not whole is rounded to the
    // nearest point, halves to the even one. A point off the deck fails.
    double at(double g) const;
    long last() const { return G_; }
    // The place of the grid point at(g) reads, in m from the deck centre.
    double x(double g) const;
    // The nodes the line is drawn through: the deck edges and the member centre lines.
    const std::vector<drawing::Point>& nodes() const { return nodes_; }

private:
    common::FixedArray<double, 0, 1010> w_;
    long G_;
    std::vector<drawing::Point> nodes_;
};

// Crowd on both sidewalks: the positive area of the line under each
// sidewalk divided by RB; 0 for sidewalks of 0.25 m or less.
double crowdCoefficient(const DeckGrid& w, double BB, double RB);
// The same with the sidewalks that carry crowd and, for the wheel and track
// loads below, the governing place of every wheel or track point.
Placement crowdPlacement(const DeckGrid& w, double BB, double RB);
Placement vehiclePlacement(const DeckGrid& w, double BB, double RB, double NN);
Placement trailerPlacement(const DeckGrid& w, double BB, double RB);
Placement crawlerPlacement(const DeckGrid& w, double BB, double RB);
// NN design vehicles side by side, with 0.78 for three lanes and 0.67 for
// four; fewer loaded lanes govern where they give more.
double vehicleCoefficient(const DeckGrid& w, double BB, double RB, double NN);
// One four-wheel trailer, wheels 0.9 m apart, 1.0 m from the kerbs.
double trailerCoefficient(const DeckGrid& w, double BB, double RB);
// One crawler, two tracks of eight points, 0.65 m from the kerbs.
double crawlerCoefficient(const DeckGrid& w, double BB, double RB);

// The largest coefficients over the members: crowd, design vehicles,
// checking loads (trailers and crawler). Never negative.
struct Maxima {
    double mr = 0;
    double mq = 0;
    double mg = 0;
    // Every member's influence line and the placements of its coefficients.
    DeckPictures picture;
};

// The coefficient section of the report and the running maxima: every
// selected load on every member from the edge to the middle.
Maxima loadCoefficients(const Input& in, double NN, const Ordinates& eta, common::ReportSink& sink);

}  // namespace distribution::jointed

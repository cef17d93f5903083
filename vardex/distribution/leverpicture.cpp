/*
 * Builds the deck drawings of a lever-rule run at the support from its input and results. It sets
 * the section outline, adds the crowd and vehicle families the run selected, then for each beam
 * draws its influence line and stores its crowd and vehicle placements.
 */
#include "leverpicture.h"

#include <cmath>

#include "coefficienttext.h"

namespace distribution {

DeckPictures leverPictures(const LeverRuleInput& in, const LeverRuleResult& result)
{
    DeckPictures pictures;
    pictures.method = "杠杆原理法";
    pictures.setting = "支点  " + settingText({{"BB", in.BB, "m"}, {"RR", in.RR, "m"}, {"N", in.N, ""}, {"AA", in.AA, "m"}});
    DeckSection& d = pictures.deck;
    // Here BB runs between the kerbs and each sidewalk RR lies outside it. Example: BB = 7, RR = 1
    // puts the kerbs at ±3.5 m and the edges at ±4.5 m.
    d.kerbLeft = -in.BB / 2;
    d.kerbRight = in.BB / 2;
    d.left = d.kerbLeft - in.RR;
    d.right = d.kerbRight + in.RR;
    d.beamWidth = std::fabs(in.AA) / 2;
    d.beamDepth = std::fabs(in.AA) / 2;
    if (in.crowd)
        pictures.addFamily(LoadFamily::Crowd);
    if (in.vehicle)
        pictures.addFamily(LoadFamily::Vehicle);

    for (const LeverBeam& b : result.beams) {
        d.beams.push_back(b.y);
        BeamLoading drawn;
        drawn.beam = b.beam;
        drawn.atBeams = b.ordinates;
        drawn.line.push_back({d.left, b.leftEdge});
        for (std::size_t k = 0; k < b.ordinates.size(); ++k)
            drawn.line.push_back({result.beams[k].y, b.ordinates[k]});
        drawn.line.push_back({d.right, b.rightEdge});

        Placement crowd;
        crowd.coefficient = b.m0r;
        crowd.label = "m0r=" + valueText(b.m0r);
        for (double x : b.crowdAt)
            crowd.crowd.push_back({x - in.RR / 2, x + in.RR / 2});
        // Both placements are stored for every beam, whether or not their family was added.
        drawn.placements[LoadFamily::Crowd] = crowd;

        Placement vehicle;
        vehicle.coefficient = b.m0q;
        vehicle.loads = b.governing.wheels;
        vehicle.divisor = 2;
        vehicle.factor = b.governing.factor;
        vehicle.lanes = b.governing.vehicles;
        vehicle.label = "m0q=" + valueText(b.m0q);
        drawn.placements[LoadFamily::Vehicle] = vehicle;
        pictures.beams.push_back(std::move(drawn));
    }
    return pictures;
}

}  // namespace distribution

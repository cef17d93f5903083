#pragma once
// The picture of a distribution run: the deck cross-section across the top,
// below it the influence line of one beam with its ordinates at the beams,
// and the placement of one load family that gave the beam its coefficient,
// wheels as arrows standing on the zero axis and the crowd as hatched strips.
//
// x runs across the deck from its centre, positive to the right, beam 1 on
// the left; in the deck layer y is in m (the deck top at 0), in the influence
// layer y is the ordinate (positive up).

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "picture.h"

namespace distribution {

enum class LoadFamily { Crowd, Vehicle, Trailer, Crawler };

// "人群", "汽车", "挂车", "履带".
std::string familyName(LoadFamily family);

// Where a load stood when it gave a beam its coefficient. For wheels and
// track points: coefficient = factor × (Σ ordinates under them) / divisor.
struct Placement {
    double coefficient = 0;
    std::vector<double> loads;  // x of every wheel or track point
    double divisor = 1;
    double factor = 1;  // lane reduction
    int lanes = 0;      // vehicles side by side (vehicle loads only)
    std::vector<std::pair<double, double>> crowd;  // loaded sidewalk strips, from and to
    std::string label;  // the coefficient as the report prints it, with its symbol
    // The crowd's coefficient is factor × Σ the ordinates at the middles of
    // the loaded strips (false where a method integrates the line over the
    // sidewalk instead, so that no sum can be shown).
    bool crowdSummed = true;
};

// One beam the run reported on.
struct BeamLoading {
    long beam = 0;
    std::vector<drawing::Point> line;  // the influence line, left to right
    std::vector<double> atBeams;       // its ordinate at every beam 1 .. N
    std::map<LoadFamily, Placement> placements;
};

struct DeckSection {
    double left = 0, right = 0;          // deck edges
    double kerbLeft = 0, kerbRight = 0;  // inner edges of the sidewalks
    std::vector<double> beams;           // centre line of every beam
    double beamWidth = 0;
    double beamDepth = 0;
};

class DeckPictures : public drawing::PictureChoices {
public:
    std::string method;   // the method's name, the picture's title
    std::string setting;  // the span and the deck (settingText), after the title
    DeckSection deck;
    std::vector<BeamLoading> beams;
    std::vector<LoadFamily> families;  // the families the run computed: crowd, vehicle, trailer, crawler

    std::vector<std::string> firstChoices() const override;   // "1", "2", …
    std::vector<std::string> secondChoices() const override;  // family names
    drawing::Picture picture(std::size_t beam, std::size_t family) const override;

    // Adds a family to the list unless it is there, keeping the order above.
    void addFamily(LoadFamily family);
};

// One input of the run as the picture's title names it.
struct SettingValue {
    const char* symbol;
    double value;
    const char* unit;
};

// The span and the deck for the title: "L=19.5m  BB=7m  RR=0.75m  N=5  AA=1.6m".
std::string settingText(std::initializer_list<SettingValue> values);

// An ordinate as the pictures label it: four decimals with a leading zero
// and its sign ("-0.1604", "0.3500").
std::string ordinateText(double ordinate);

// The ordinate of a polyline at x (linear between vertices, the end values beyond).
double ordinateAt(const std::vector<drawing::Point>& line, double x);

}  // namespace distribution

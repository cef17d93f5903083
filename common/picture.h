#pragma once
// A picture as plain data: layers of polylines, filled or hatched polygons,
// markers, arrows, dimension lines and text labels, all in model units (m or,
// for an influence line, its ordinates). Calculation code builds it without
// Qt; one painter scales it to a window, a printer page or an image.
//
// Its scene text is one line per layer and per primitive:
//   layer NAME
//   polyline x,y x,y …      polygon x,y …      marker x,y
//   arrow x,y x,y           (tail, then head)
//   dimension x,y x,y "label"
//   text x,y "label"
// with every coordinate written to 4 decimals.

#include <string>
#include <vector>

namespace drawing {

struct Point {
    double x = 0;
    double y = 0;
};

enum class Kind { Polyline, Polygon, Marker, Arrow, Dimension, Text };

struct Primitive {
    Kind kind = Kind::Polyline;
    std::vector<Point> points;
    std::string label;     // text and dimension lines only
    bool hatched = false;  // polygons: hatched instead of filled
    bool bold = false;     // lines drawn heavier, to pick one part out
};

struct Layer {
    std::string name;
    // Share of the picture's height when the layers are stacked.
    double weight = 1;
    std::vector<Primitive> items;
};

class Picture {
public:
    // Starts a layer; the primitives that follow belong to it. Layers are
    // stacked from top to bottom in this order, all on one scale across.
    void layer(const std::string& name, double weight = 1);

    // Every point must be finite: a NaN or infinity fails the run
    // (common::RunFailure), so it can never reach the screen or a page.
    void polyline(std::vector<Point> points, bool bold = false);
    void polygon(std::vector<Point> points, bool hatched = false);
    void marker(Point at);
    void arrow(Point tail, Point head);
    void dimension(Point from, Point to, const std::string& label);
    void text(Point at, const std::string& label);

    // One layer drawn with equal scales across and up (a plan); otherwise
    // each stacked layer is stretched to its own band.
    bool trueScale = false;
    // Survey coordinates: x is north and drawn up, y is east and drawn to the right.
    bool surveyAxes = false;
    std::vector<Layer> layers;

private:
    Primitive& add(Kind kind, std::vector<Point> points);
};

// A set of pictures chosen from two lists (a beam and a load, say), each
// built when it is asked for.
class PictureChoices {
public:
    virtual ~PictureChoices() = default;
    virtual std::vector<std::string> firstChoices() const = 0;
    virtual std::vector<std::string> secondChoices() const = 0;
    // May fail the run (a point that is not a number).
    virtual Picture picture(std::size_t first, std::size_t second) const = 0;
};

// x to 4 decimals, never "-0.0000".
std::string coordinateText(double x);

// The scene text, one line per entry.
std::vector<std::string> sceneLines(const Picture& picture);

}  // namespace drawing

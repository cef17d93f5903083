/*
 * Builds a Picture layer by layer and writes it out as scene text. Every drawing call goes through
 * add, which checks the points, opens an unnamed layer when there is none yet, and appends to the
 * last layer. sceneLines then walks the layers and primitives in the order they were added.
 */
#include "picture.h"

#include <cmath>
#include <cstdio>

#include "runfailure.h"

namespace drawing {

void Picture::layer(const std::string& name, double weight) { layers.push_back(Layer{name, weight, {}}); }

Primitive& Picture::add(Kind kind, std::vector<Point> points)
{
    for (const Point& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            throw common::RunFailure("a point of the picture is not a number");
    if (layers.empty())
        layer("");
    // The returned reference points into the layer's vector, so each caller sets bold, hatched or
    // label at once, before a later add can move the element.
    layers.back().items.push_back(Primitive{kind, std::move(points), {}, false, false});
    return layers.back().items.back();
}

void Picture::polyline(std::vector<Point> points, bool bold) { add(Kind::Polyline, std::move(points)).bold = bold; }

void Picture::polygon(std::vector<Point> points, bool hatched)
{
    add(Kind::Polygon, std::move(points)).hatched = hatched;
}

void Picture::marker(Point at) { add(Kind::Marker, {at}); }

void Picture::arrow(Point tail, Point head) { add(Kind::Arrow, {tail, head}); }

void Picture::dimension(Point from, Point to, const std::string& label)
{
    add(Kind::Dimension, {from, to}).label = label;
}

void Picture::text(Point at, const std::string& label) { add(Kind::Text, {at}).label = label; }

std::string coordinateText(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", x);
    const std::string text = buffer;
    // Values that round to zero from below, such as -0.00003, would otherwise print as "-0.0000".
    return text == "-0.0000" ? "0.0000" : text;
}

std::vector<std::string> sceneLines(const Picture& picture)
{
    // The names are indexed by the enum's value, so their order must follow Kind.
    static const char* const kinds[] = {"polyline", "polygon", "marker", "arrow", "dimension", "text"};
    std::vector<std::string> lines;
    for (const Layer& layer : picture.layers) {
        lines.push_back("layer " + layer.name);
        for (const Primitive& p : layer.items) {
            std::string line = kinds[static_cast<int>(p.kind)];
            for (const Point& point : p.points)
                line += " " + coordinateText(point.x) + "," + coordinateText(point.y);
            if (p.kind == Kind::Text || p.kind == Kind::Dimension)
                line += " \"" + p.label + "\"";
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace drawing

#include "picturebox.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

namespace {

struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void take(double v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // A range of no extent (one point, or nothing) is opened to one unit round it.
    void open()
    {
        if (!(low < high)) {
            const double middle = std::isfinite(low) ? low : 0;
            low = middle - 1;
            high = middle + 1;
        }
    }
    double span() const { return high - low; }
    // A range too wide to be measured in doubles cannot be scaled.
    bool usable() const { return std::isfinite(span()) && span() > 0; }
};

// Model to device for one layer: x on the scale shared by all layers.
struct Mapping {
    double x0, sx, left;
    double y0, sy, bottom;
    QPointF operator()(const drawing::Point& p) const { return {left + (p.x - x0) * sx, bottom - (p.y - y0) * sy}; }
};

// What a picture puts on the device: every line (polylines, polygon edges,
// arrows, dimension lines) and every filled or hatched area, so that labels
// can be placed clear of them.
class Obstacles {
public:
    void line(const QPointF& a, const QPointF& b) { lines_.push_back({a, b}); }
    void area(const QPolygonF& p) { areas_.push_back(p); }
    void label(const QRectF& box) { labels_.push_back(box); }

    bool clear(const QRectF& box) const
    {
        for (const QLineF& l : lines_)
            if (crosses(l, box))
                return false;
        const QPolygonF outline(box);
        for (const QPolygonF& a : areas_)
            if (a.intersects(outline))
                return false;
        for (const QRectF& other : labels_)
            if (other.intersects(box))
                return false;
        return true;
    }
    const std::vector<QLineF>& lines() const { return lines_; }
    std::size_t size() const { return lines_.size() + areas_.size() + labels_.size(); }
    const std::vector<QRectF>& labels() const { return labels_; }

    // Whether the segment touches the rectangle: an end inside it, or a
    // crossing of one of its sides.
    static bool crosses(const QLineF& l, const QRectF& box)
    {
        if (box.contains(l.p1()) || box.contains(l.p2()))
            return true;
        const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
        for (int k = 0; k < 4; ++k)
            if (l.intersects(QLineF(corners[k], corners[(k + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
                return true;
        return false;
    }

private:
    std::vector<QLineF> lines_;
    std::vector<QPolygonF> areas_;
    std::vector<QRectF> labels_;
};

class Painter {
public:
    Painter(QPainter& painter, double unit, const QRectF& target) : p_(painter), unit_(unit), target_(target) {}

    // Labels are searched a clear place for unless the picture is too crowded
    // to be legible anyway (a deck of hundreds of beams), where the search
    // would cost seconds: they then stand at their own points.
    void searchPlaces(bool search) { search_ = search; }

    // First pass: what the primitive covers (labels excepted).
    void cover(const drawing::Primitive& item, const Mapping& map, Obstacles& obstacles) const
    {
        QPolygonF points;
        if (!mapped(item, map, points))
            return;
        switch (item.kind) {
        case drawing::Kind::Polyline:
        case drawing::Kind::Dimension:
            for (qsizetype k = 1; k < points.size(); ++k)
                obstacles.line(points[k - 1], points[k]);
            break;
        case drawing::Kind::Polygon:
            obstacles.area(points);
            for (qsizetype k = 0; k < points.size(); ++k)
                obstacles.line(points[k], points[(k + 1) % points.size()]);
            break;
        case drawing::Kind::Marker:
            obstacles.area(QPolygonF(QRectF(points[0] - QPointF(3 * unit_, 3 * unit_), QSizeF(6 * unit_, 6 * unit_))));
            break;
        case drawing::Kind::Arrow:
            obstacles.line(points[0], points[1]);
            obstacles.area(arrowHead(points[0], points[1]));
            break;
        case drawing::Kind::Text: break;
        }
    }

    // Second pass: draws the primitive; a label goes where it is clear of
    // every line, area and earlier label.
    void paint(const drawing::Primitive& item, const Mapping& map, Obstacles& obstacles)
    {
        QPolygonF points;
        if (!mapped(item, map, points))
            return;
        p_.setPen(QPen(Qt::black, unit_ * (item.bold ? 2.5 : 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        switch (item.kind) {
        case drawing::Kind::Polyline: p_.drawPolyline(points); break;
        case drawing::Kind::Polygon: polygon(points, item.hatched); break;
        case drawing::Kind::Marker:
            p_.setBrush(Qt::black);
            p_.drawEllipse(points[0], 2.5 * unit_, 2.5 * unit_);
            break;
        case drawing::Kind::Arrow: arrow(points[0], points[1]); break;
        case drawing::Kind::Dimension: dimension(points[0], points[1], QString::fromStdString(item.label), obstacles); break;
        case drawing::Kind::Text: label(points[0], QString::fromStdString(item.label), obstacles); break;
        }
    }

    // The box of a label placed at its point: centred over it, the baseline
    // just above it; where that box meets a line or another label, the first
    // clear place among ever farther ones above, below and beside the point.
    QRectF place(const QPointF& at, const QString& text, const Obstacles& obstacles) const
    {
        const QFontMetricsF metrics(p_.font(), p_.device());
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.ascent() + metrics.descent();
        const QRectF preferred(at.x() - w / 2, at.y() - 4 * unit_ - h, w, h);
        const double pad = unit_;  // clearance kept round the text
        auto fits = [&](const QRectF& box) {
            return target_.contains(box) && obstacles.clear(box.adjusted(-pad, -pad, pad, pad));
        };
        if (!search_ || fits(preferred))
            return preferred;
        const double step = h / 2;
        for (int k = 1; k <= 40; ++k) {
            const double dy = k * step;
            const QRectF below(at.x() - w / 2, at.y() + 3 * unit_ + (k - 1) * step, w, h);
            for (const QRectF& box : {preferred.translated(0, -dy), below})
                for (double dx : {0.0, -w / 2 - 3 * unit_, w / 2 + 3 * unit_, -w, w, -1.5 * w, 1.5 * w})
                    if (fits(box.translated(dx, 0)))
                        return box.translated(dx, 0);
        }
        return preferred;
    }

private:
    bool mapped(const drawing::Primitive& item, const Mapping& map, QPolygonF& points) const
    {
        for (const drawing::Point& point : item.points) {
            const QPointF at = map(point);
            if (!std::isfinite(at.x()) || !std::isfinite(at.y()))
                return false;
            points << at;
        }
        return !points.isEmpty();
    }

    QPolygonF arrowHead(const QPointF& tail, const QPointF& head) const
    {
        const QPointF d = head - tail;
        const double length = std::hypot(d.x(), d.y());
        if (length == 0)
            return {};
        const QPointF along = d / length * (7 * unit_);
        const QPointF across(-along.y() * 0.4, along.x() * 0.4);
        return QPolygonF{head, head - along + across, head - along - across};
    }

    void polygon(const QPolygonF& points, bool hatched)
    {
        if (!hatched) {
            p_.setBrush(QColor(200, 200, 200));
            p_.drawPolygon(points);
            return;
        }
        // Hatching drawn as lines, so that it keeps its spacing on a printer.
        QPainterPath outline;
        outline.addPolygon(points);
        outline.closeSubpath();
        p_.save();
        p_.setClipPath(outline, Qt::IntersectClip);
        p_.setPen(QPen(Qt::black, unit_ * 0.7));
        const QRectF box = outline.boundingRect() & target_;
        const double step = 5 * unit_;
        for (double d = -box.height(); d < box.width(); d += step)
            p_.drawLine(QPointF(box.left() + d, box.bottom()), QPointF(box.left() + d + box.height(), box.top()));
        p_.restore();
        p_.drawPolygon(points);
    }

    void arrow(const QPointF& tail, const QPointF& head)
    {
        p_.drawLine(tail, head);
        const QPolygonF tip = arrowHead(tail, head);
        if (tip.isEmpty())
            return;
        p_.setBrush(Qt::black);
        p_.drawPolygon(tip);
    }

    void dimension(const QPointF& from, const QPointF& to, const QString& text, Obstacles& obstacles)
    {
        p_.drawLine(from, to);
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        if (length > 0) {
            const QPointF tick = QPointF(-d.y(), d.x()) / length * (4 * unit_);
            p_.drawLine(from - tick, from + tick);
            p_.drawLine(to - tick, to + tick);
        }
        label((from + to) / 2, text, obstacles);
    }

    void label(const QPointF& at, const QString& text, Obstacles& obstacles)
    {
        const QRectF box = place(at, text, obstacles);
        obstacles.label(box);
        const QFontMetricsF metrics(p_.font(), p_.device());
        p_.drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
    }

    QPainter& p_;
    double unit_;
    QRectF target_;
    bool search_ = true;
};

// Every primitive with the mapping of its layer, in painting order.
using Mapped = std::vector<std::pair<const drawing::Primitive*, Mapping>>;

// Covers first, then paints: every label knows every line.
std::vector<QRectF> paintMapped(QPainter& painter, double unit, const QRectF& target, const Mapped& items,
                                       std::vector<QLineF>* lines)
{
    Painter paint(painter, unit, target);
    Obstacles obstacles;
    for (const auto& [item, map] : items)
        paint.cover(*item, map, obstacles);
    const auto labels = std::count_if(items.begin(), items.end(), [](const auto& entry) {
        return entry.first->kind == drawing::Kind::Text || entry.first->kind == drawing::Kind::Dimension;
    });
    // Each label may be tried at up to 560 places against every line and
    // label: a budget of 2e4 label-obstacle pairs keeps the worst search near
    // 1e7 tests, a tenth of a second (a deck of 100 beams stays below it with
    // its labels at their own points).
    constexpr double kSearchBudget = 2e4;
    paint.searchPlaces(static_cast<double>(labels) * static_cast<double>(obstacles.size() + labels) <= kSearchBudget);
    for (const auto& [item, map] : items)
        paint.paint(*item, map, obstacles);
    if (lines)
        *lines = obstacles.lines();
    return obstacles.labels();
}

PictureLayout paintLaidOut(QPainter& painter, const drawing::Picture& picture, const QRectF& target)
{
    if (picture.surveyAxes) {
        // North up, east to the right: the axes swapped.
        drawing::Picture turned = picture;
        turned.surveyAxes = false;
        for (drawing::Layer& layer : turned.layers)
            for (drawing::Primitive& item : layer.items)
                for (drawing::Point& point : item.points)
                    point = {point.y, point.x};
        return paintLaidOut(painter, turned, target);
    }
    // Device pixels to a pixel of a 96 dpi screen.
    const double unit = painter.device() ? painter.device()->logicalDpiY() / 96.0 : 1;
    QFont font = painter.font();
    font.setPointSizeF(9);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font, painter.device());
    const double mx = 5 * metrics.height();
    const double my = 1.5 * metrics.height();
    const QRectF inner = target.adjusted(mx, my, -mx, -my);
    if (inner.width() <= 0 || inner.height() <= 0)
        return {};

    Range x;
    std::vector<Range> y(picture.layers.size());
    Range all;
    double weights = 0;
    for (std::size_t k = 0; k < picture.layers.size(); ++k) {
        for (const drawing::Primitive& item : picture.layers[k].items)
            for (const drawing::Point& p : item.points) {
                x.take(p.x);
                y[k].take(p.y);
                all.take(p.y);
            }
        y[k].open();
        weights += std::max(0.0, picture.layers[k].weight);
    }
    x.open();
    all.open();
    // A model too large to scale (points near the largest doubles) is not drawn.
    if (!x.usable() || !all.usable())
        return {};
    for (const Range& r : y)
        if (!r.usable())
            return {};

    Mapped items;
    PictureLayout layout;
    if (picture.trueScale) {
        const double s = std::min(inner.width() / x.span(), inner.height() / all.span());
        const double left = inner.left() + (inner.width() - x.span() * s) / 2;
        const double bottom = inner.bottom() - (inner.height() - all.span() * s) / 2;
        const Mapping map{x.low, s, left, all.low, s, bottom};
        for (const drawing::Layer& layer : picture.layers)
            for (const drawing::Primitive& item : layer.items)
                items.push_back({&item, map});
        layout.labels = paintMapped(painter, unit, target, items, &layout.lines);
        return layout;
    }
    // Stacked bands, a line of text apart.
    const double gap = 2 * metrics.height();
    const double height = inner.height() - gap * static_cast<double>(picture.layers.size() - 1);
    const double sx = inner.width() / x.span();
    double top = inner.top();
    for (std::size_t k = 0; k < picture.layers.size(); ++k) {
        const double share = weights > 0 ? std::max(0.0, picture.layers[k].weight) / weights : 0;
        const double band = std::max(0.0, height * share);
        const Mapping map{x.low, sx, inner.left(), y[k].low, band / y[k].span(), top + band};
        for (const drawing::Primitive& item : picture.layers[k].items)
            items.push_back({&item, map});
        top += band + gap;
    }
    layout.labels = paintMapped(painter, unit, target, items, &layout.lines);
    return layout;
}

}  // namespace

void paintPicture(QPainter& painter, const drawing::Picture& picture, const QRectF& target)
{
    paintLaidOut(painter, picture, target);
}

PictureLayout pictureLayout(const drawing::Picture& picture, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    return paintLaidOut(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
}

QImage pictureImage(const drawing::Picture& picture, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPicture(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void PictureBox::setPicture(drawing::Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPicture(painter, picture_, QRectF(rect()));
}

}  // namespace widgets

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

class Painter {
public:
    Painter(QPainter& painter, double unit, const QRectF& target) : p_(painter), unit_(unit), target_(target) {}

    void paint(const drawing::Primitive& item, const Mapping& map)
    {
        QPolygonF points;
        for (const drawing::Point& point : item.points) {
            const QPointF at = map(point);
            if (!std::isfinite(at.x()) || !std::isfinite(at.y()))
                return;
            points << at;
        }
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
        case drawing::Kind::Dimension: dimension(points[0], points[1], QString::fromStdString(item.label)); break;
        case drawing::Kind::Text: label(points[0], QString::fromStdString(item.label)); break;
        }
    }

private:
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
        const QPointF d = head - tail;
        const double length = std::hypot(d.x(), d.y());
        if (length == 0)
            return;
        const QPointF along = d / length * (7 * unit_);
        const QPointF across(-along.y() * 0.4, along.x() * 0.4);
        p_.setBrush(Qt::black);
        p_.drawPolygon(QPolygonF{head, head - along + across, head - along - across});
    }

    void dimension(const QPointF& from, const QPointF& to, const QString& text)
    {
        p_.drawLine(from, to);
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        if (length > 0) {
            const QPointF tick = QPointF(-d.y(), d.x()) / length * (4 * unit_);
            p_.drawLine(from - tick, from + tick);
            p_.drawLine(to - tick, to + tick);
        }
        label((from + to) / 2, text);
    }

    // Text centred over its point, its baseline just above it.
    void label(const QPointF& at, const QString& text)
    {
        const QFontMetricsF metrics(p_.font(), p_.device());
        p_.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) / 2, at.y() - 3 * unit_), text);
    }

    QPainter& p_;
    double unit_;
    QRectF target_;
};

}  // namespace

void paintPicture(QPainter& painter, const drawing::Picture& picture, const QRectF& target)
{
    if (picture.surveyAxes) {
        // North up, east to the right: the axes swapped.
        drawing::Picture turned = picture;
        turned.surveyAxes = false;
        for (drawing::Layer& layer : turned.layers)
            for (drawing::Primitive& item : layer.items)
                for (drawing::Point& point : item.points)
                    point = {point.y, point.x};
        paintPicture(painter, turned, target);
        return;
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
        return;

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
        return;
    for (const Range& r : y)
        if (!r.usable())
            return;

    Painter paint(painter, unit, target);
    if (picture.trueScale) {
        const double s = std::min(inner.width() / x.span(), inner.height() / all.span());
        const double left = inner.left() + (inner.width() - x.span() * s) / 2;
        const double bottom = inner.bottom() - (inner.height() - all.span() * s) / 2;
        const Mapping map{x.low, s, left, all.low, s, bottom};
        for (const drawing::Layer& layer : picture.layers)
            for (const drawing::Primitive& item : layer.items)
                paint.paint(item, map);
        return;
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
            paint.paint(item, map);
        top += band + gap;
    }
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

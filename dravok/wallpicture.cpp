#include "wallpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace dravok {

namespace {

// The drawing is laid out on a 360 × 320 grid and scaled to the widget.
constexpr double kWidth = 360, kHeight = 320;

// Corners of the section, toe on the left: the toe block, the face with
// batter 1:M, the top B1, the back with batter 1:N, the heel step T2 and the
// base sloping down to the heel at 1:N1.
const QPointF toeBottom(40, 255), toeTop(40, 230), faceFoot(68, 230), faceTop(90, 80), backTop(140, 80),
    backFoot(200, 230), heelTop(226, 230), heelBottom(226, 276);

// The fill behind the wall: the embankment slope 1:M0 up to the shoulder,
// then the road.
const QPointF slopeTop(200, 40), roadEdge(222, 40), roadEnd(350, 40);

void dimension(QPainter& p, QPointF a, QPointF b, const QString& symbol, QPointF textAt)
{
    p.drawLine(a, b);
    // Ticks across the ends, at right angles to the line.
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / length * 4, d.x() / length * 4);
    p.drawLine(a - n, a + n);
    p.drawLine(b - n, b + n);
    p.drawText(textAt, symbol);
}

void arrowDown(QPainter& p, double x, double top, double bottom)
{
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.drawLine(QPointF(x, bottom), QPointF(x - 3, bottom - 6));
    p.drawLine(QPointF(x, bottom), QPointF(x + 3, bottom - 6));
}

}  // namespace

WallPicture::WallPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setMinimumSize(270, 240);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

QSize WallPicture::sizeHint() const { return QSize(360, 320); }

void WallPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(width() / kWidth, height() / kHeight);
    p.scale(scale, scale);
    QFont small = p.font();
    small.setPointSizeF(8);
    p.setFont(small);

    // Fill: hatched, between the back, the slope, the road and the heel.
    const QPolygonF fill({backTop, slopeTop, roadEdge, roadEnd, QPointF(350, 230), heelTop, backFoot});
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(200, 170, 120), Qt::BDiagPattern));
    p.drawPolygon(fill);

    // The masonry.
    const QPolygonF wall({toeBottom, toeTop, faceFoot, faceTop, backTop, backFoot, heelTop, heelBottom});
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(QColor(215, 215, 215));
    p.drawPolygon(wall);

    // Ground line before the toe, slope and road.
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(10, 230), toeTop);
    p.drawPolyline(QPolygonF({backTop, slopeTop, roadEnd}));

    // The road load: arrows on the road beyond the shoulder.
    p.setPen(QPen(Qt::darkRed, 1.2));
    for (double x = roadEdge.x() + 6; x <= roadEnd.x() - 4; x += 16)
        arrowDown(p, x, 12, 38);

    p.setPen(QPen(Qt::darkBlue, 0.8));
    dimension(p, QPointF(22, 230), QPointF(22, 80), QStringLiteral("H"), QPointF(8, 160));
    dimension(p, faceTop + QPointF(0, 12), backTop + QPointF(0, 12), QStringLiteral("B1"), QPointF(108, 106));
    dimension(p, QPointF(40, 222), QPointF(68, 222), QStringLiteral("T1"), QPointF(44, 217));
    dimension(p, QPointF(200, 222), QPointF(226, 222), QStringLiteral("T2"), QPointF(204, 217));
    dimension(p, QPointF(30, 230), QPointF(30, 255), QStringLiteral("hd"), QPointF(8, 248));
    dimension(p, QPointF(40, 298), QPointF(226, 298), QStringLiteral("B2"), QPointF(126, 314));
    dimension(p, QPointF(244, 80), QPointF(244, 276), QStringLiteral("H1"), QPointF(250, 180));
    dimension(p, QPointF(128, 80), QPointF(128, 40), QStringLiteral("A1"), QPointF(110, 64));
    dimension(p, QPointF(140, 28), QPointF(200, 28), QStringLiteral("C1"), QPointF(162, 24));
    dimension(p, QPointF(200, 28), QPointF(222, 28), QStringLiteral("D1"), QPointF(203, 24));
    // The base slope and the triangles that show the batters.
    p.drawText(QPointF(60, 160), QStringLiteral("1:M"));
    p.drawText(QPointF(176, 160), QStringLiteral("1:N"));
    p.drawText(QPointF(120, 284), QStringLiteral("1:N1"));
    p.drawText(QPointF(176, 70), QStringLiteral("1:M0"));
}

}  // namespace dravok

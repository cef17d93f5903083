#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "picturebox.h"

namespace {

bool inked(const QImage& image, int x, int y, int around = 1)
{
    for (int dx = -around; dx <= around; ++dx)
        for (int dy = -around; dy <= around; ++dy)
            if (qGray(image.pixel(x + dx, y + dy)) < 128)
                return true;
    return false;
}

bool anyInk(const QImage& image, const QRect& area)
{
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 250)
                return true;
    return false;
}

}  // namespace

// A plan's diagonal from (0, 0) to (10, 10), up to the right at true scale:
// centred in the image, it passes through the middle and leaves the upper
// left and lower right quarters white.
TEST(PicturePainter, DrawsTheLineWhereTheModelPutsIt)
{
    drawing::Picture p;
    p.trueScale = true;
    p.layer("plan");
    p.polyline({{0, 0}, {10, 10}});
    const QImage image = widgets::pictureImage(p, QSize(400, 300));
    EXPECT_TRUE(inked(image, 200, 150));
    EXPECT_TRUE(inked(image, 200 + 40, 150 - 40));
    EXPECT_FALSE(anyInk(image, QRect(0, 0, 150, 100)));
    EXPECT_FALSE(anyInk(image, QRect(250, 200, 150, 100)));
}

// Painted into the right half of a page, nothing lands on the left half.
TEST(PicturePainter, StaysInsideItsRectangle)
{
    drawing::Picture p;
    p.layer("deck");
    p.polygon({{-5, 0}, {5, 0}, {5, 1}, {-5, 1}}, true);
    p.text({0, 1}, "1号梁");
    p.layer("influence", 2);
    p.polyline({{-5, 0.6}, {5, -0.2}}, true);
    p.arrow({-3, 0.3}, {-3, 0});
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        widgets::paintPicture(painter, p, QRectF(300, 0, 300, 400));
    }
    EXPECT_FALSE(anyInk(image, QRect(0, 0, 300, 400)));
    EXPECT_TRUE(anyInk(image, QRect(300, 0, 300, 400)));
}

// Points near the largest doubles span more than a double holds: such a
// model cannot be scaled and leaves the image white instead of smearing
// undefined coordinates over it.
TEST(PicturePainter, LeavesAModelTooLargeToScaleUndrawn)
{
    drawing::Picture p;
    p.layer("deck");
    p.polygon({{-1e308, 0}, {1e308, 0}, {1e308, 1}, {-1e308, 1}}, true);
    p.text({0, 1}, "1");
    const QImage image = widgets::pictureImage(p, QSize(300, 200));
    EXPECT_FALSE(anyInk(image, image.rect()));
}

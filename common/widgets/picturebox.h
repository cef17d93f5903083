#pragma once
// The one painter of pictures (picture.h): it scales a picture to a rectangle
// of any device, a window, a printer page or an image.
#include <QImage>
#include <QLineF>
#include <QRectF>

#include <vector>
#include <QWidget>

#include "picture.h"

class QPainter;

namespace widgets {

// Paints the picture into target, with a margin for its labels. Lines, marks
// and text keep their size on the device, whatever the scale of the model.
void paintPicture(QPainter& painter, const drawing::Picture& picture, const QRectF& target);

// Where a picture's lines and labels land on a device of the given size:
// every line drawn (polylines, polygon edges, arrows, dimension lines) and
// the box of every label, in painting order. Labels are placed clear of every
// line and of each other where the picture leaves room.
struct PictureLayout {
    std::vector<QLineF> lines;
    std::vector<QRectF> labels;
};
PictureLayout pictureLayout(const drawing::Picture& picture, const QSize& size);

// The picture on a white image of the given size.
QImage pictureImage(const drawing::Picture& picture, const QSize& size);

// A picture control: shows its picture scaled to its size.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent);
    void setPicture(drawing::Picture picture);
    const drawing::Picture& picture() const { return picture_; }
    QSize sizeHint() const override { return {640, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::Picture picture_;
};

}  // namespace widgets

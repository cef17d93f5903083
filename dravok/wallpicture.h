#pragma once
#include <QWidget>

namespace dravok {

// The fixed drawing of the wall section with the symbols the inputs use.
class WallPicture : public QWidget {
public:
    explicit WallPicture(QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dravok

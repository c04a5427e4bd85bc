#pragma once
// The 16 x 16 segment map: draws a SegmentPicture and reports presses in twips.
#include "romeditor/SegmentMap.h"

#include <QWidget>


namespace tw {

inline constexpr int kMapWidgetTwips = 1695;

class SegmentMapWidget : public QWidget {
    Q_OBJECT
public:
    SegmentMapWidget(const SegmentPicture& picture, QWidget* parent);

signals:
    void pressedAt(int xTwips, int yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double pixelsPerTwip() const;
    int toPixels(int twips) const;
    int toTwips(int pixels) const;

    const SegmentPicture& picture_;
};

}  // namespace tw

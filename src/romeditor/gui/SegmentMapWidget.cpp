#include "romeditor/gui/SegmentMapWidget.h"


#include <QMouseEvent>
#include <QPainter>

namespace tw {

SegmentMapWidget::SegmentMapWidget(const SegmentPicture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SegmentMapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    for (int k = 0; k < static_cast<int>(kSegments); ++k) {
        const CellState state = picture_.cell(k);
        if (state == CellState::Blank) continue;
        const int col = k % kMapCells;
        const int row = k / kMapCells;
        // Neighbouring cells share their border lines, as the twips grid does.
        const int x0 = toPixels(col * kMapCellTwips);
        const int y0 = toPixels(row * kMapCellTwips);
        const int x1 = toPixels((col + 1) * kMapCellTwips);
        const int y1 = toPixels((row + 1) * kMapCellTwips);
        const std::uint32_t rgb = cellColour(state);
        painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), QColor::fromRgb(rgb));
        painter.setPen(Qt::black);
        // A stroked rectangle is one pixel larger than its QRect: this outline
        // runs along x0, x1, y0 and y1, the lines the neighbours share.
        painter.drawRect(QRect(x0, y0, x1 - x0, y1 - y0));
    }
}

void SegmentMapWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit pressedAt(toTwips(p.x()), toTwips(p.y()));
}

// The widget stands for 1695 twips; drawing and hit test use the same factor.
double SegmentMapWidget::pixelsPerTwip() const { return width() / static_cast<double>(kMapWidgetTwips); }
int SegmentMapWidget::toPixels(int twips) const { return static_cast<int>(twips * pixelsPerTwip() + 0.5); }
int SegmentMapWidget::toTwips(int pixels) const { return static_cast<int>(pixels / pixelsPerTwip()); }

}  // namespace tw

#include "romeditor/gui/SegmentMapWidget.h"

#include "romeditor/gui/RomGuiText.h"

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
        const int x0 = px(col * kMapCellTwips);
        const int y0 = px(row * kMapCellTwips);
        const int x1 = px((col + 1) * kMapCellTwips);
        const int y1 = px((row + 1) * kMapCellTwips);
        const std::uint32_t rgb = cellColour(state);
        painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), QColor::fromRgb(rgb));
        painter.setPen(Qt::black);
        painter.drawRect(QRect(QPoint(x0, y0), QPoint(x1, y1)));
    }
}

void SegmentMapWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit pressedAt(p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
}

}  // namespace tw

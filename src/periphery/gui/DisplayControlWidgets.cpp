/*
 * Paints the three display controls with QPainter straight from their state models. Each paint()
 * is reached through the base class's paintEvent(), which first records the generation being
 * drawn, so a later refresh() asks for a repaint only after a further change. Each one fills its
 * whole rectangle first, because the base class declares the widgets opaque and Qt then clears
 * nothing behind them. Positions and sizes derive from the current width and height, so the
 * drawings scale with the widget.
 */
#include "periphery/gui/DisplayControlWidgets.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace tw {

void LedCtl::paint() {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kDisplayBackground));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const std::uint8_t lit = state().litLeds();
    const bool meter = state().Mode() == 1;
    const double pitch = width() / 8.0;
    // Two pixels stay free between neighbours, and the smaller direction decides: at 88 by 11 the
    // pitch is 11 and the diameter 9.
    const double d = std::max(2.0, std::min(pitch, static_cast<double>(height())) - 2.0);
    for (int led = 0; led < 8; ++led) {
        QRgb on = kLedRed;
        if (meter) on = led < 5 ? kLedGreen : led < 7 ? kLedYellow : kLedRed;
        p.setBrush(QColor::fromRgb(((lit >> led) & 1) ? on : kLedOff));
        const double cx = (7 - led + 0.5) * pitch;  // LED 0 at the right
        p.drawEllipse(QPointF(cx, height() / 2.0), d / 2, d / 2);
    }
}

void Seg7LedCtl::paint() {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kDisplayBackground));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const std::uint16_t s = state().litSegments();
    // The digit in a box that leaves room for the point and colon at its right.
    const double w = width() * 0.72;
    const double h = height() - 2.0;
    // In a 16 by 26 widget w is 11.52 and h is 24, so t is about 1.6; the floor of 1.5 keeps
    // smaller digits readable.
    const double t = std::max(1.5, std::min(w, h) * 0.14);  // segment thickness
    const double x0 = 1.0;
    const double y0 = 1.0;
    const double midY = y0 + h / 2;
    auto horizontal = [&](double y) {
        return QPolygonF({QPointF(x0 + t, y), QPointF(x0 + t * 1.5, y - t / 2), QPointF(x0 + w - t * 1.5, y - t / 2),
                          QPointF(x0 + w - t, y), QPointF(x0 + w - t * 1.5, y + t / 2), QPointF(x0 + t * 1.5, y + t / 2)});
    };
    auto vertical = [&](double x, double top, double bottom) {
        return QPolygonF({QPointF(x, top + t / 2), QPointF(x + t / 2, top + t), QPointF(x + t / 2, bottom - t),
                          QPointF(x, bottom - t / 2), QPointF(x - t / 2, bottom - t), QPointF(x - t / 2, top + t)});
    };
    // The order is that of the bits in s: the loop below lights segments[i] from bit i.
    const QPolygonF segments[7] = {
        horizontal(y0 + t / 2),                     // a
        vertical(x0 + w - t / 2, y0, midY),         // b
        vertical(x0 + w - t / 2, midY, y0 + h),     // c
        horizontal(y0 + h - t / 2),                 // d
        vertical(x0 + t / 2, midY, y0 + h),         // e
        vertical(x0 + t / 2, y0, midY),             // f
        horizontal(midY),                           // g
    };
    for (int i = 0; i < 7; ++i) {
        p.setBrush(QColor::fromRgb(((s >> i) & 1) ? kSegmentLit : kSegmentOff));
        p.drawPolygon(segments[i]);
    }
    const double dotX = x0 + w + (width() - x0 - w) / 2;
    const double r = std::max(1.0, t / 2);
    p.setBrush(QColor::fromRgb((s & kSegPoint) ? kSegmentLit : kSegmentOff));
    p.drawEllipse(QPointF(dotX, y0 + h - r), r, r);
    p.setBrush(QColor::fromRgb((s & kSegColon) ? kSegmentLit : kSegmentOff));
    p.drawEllipse(QPointF(dotX, y0 + h * 0.3), r, r);
    p.drawEllipse(QPointF(dotX, y0 + h * 0.62), r, r);
}

void LcdCtl::paint() {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kLcdGlass));
    const LcdCtlState& lcd = state();
    // Whole pixels keep all dots the same size. The floor of 1 means that a widget that is too
    // small crops the picture instead of losing it. Both dot counts must be nonzero, as they are
    // divisors here.
    const int pitch = std::max(1, std::min((width() - 2) / lcd.widthDots(), (height() - 2) / lcd.heightDots()));
    // At a pitch of 1 a gap would leave nothing of the dot, and at 2 only a quarter of its area.
    const int gap = pitch >= 3 ? 1 : 0;
    const int left = (width() - pitch * lcd.widthDots()) / 2;
    const int top = (height() - pitch * lcd.heightDots()) / 2;
    const QColor on = QColor::fromRgb(kLcdDotLit);
    const QColor off = QColor::fromRgb(kLcdDotOff);
    for (int y = 0; y < lcd.heightDots(); ++y) {
        for (int x = 0; x < lcd.widthDots(); ++x) {
            p.fillRect(left + x * pitch, top + y * pitch, pitch - gap, pitch - gap, lcd.dot(x, y) ? on : off);
        }
    }
}

}  // namespace tw

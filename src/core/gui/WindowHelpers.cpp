/*
 * Centres windows, measures title widths and draws etched separators. Both line functions convert
 * their twips through px() and share etched(), which restores the painter's pen afterwards.
 */
#include "core/gui/WindowHelpers.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace tw {

void CenterForm(QWidget* window) {
    if (window == nullptr) return;
    QScreen* screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // The size includes the window frame because move() places the frame's corner, not the client
    // area's.
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + centredOffset(area.width(), size.width()),
                 area.top() + centredOffset(area.height(), size.height()));
}

int titleBarWidth(const QWidget& window) {
    // Icon, minimise, maximise and close buttons and the bar's margins.
    constexpr int kTitleBarButtons = 96;
    QFont font = QGuiApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarButtons;
}

namespace {

QPointF px(int xTwips, int yTwips) {
    // Divides as double, unlike twipsToPx(), so the 5-twip overhang survives as a third of a pixel
    // instead of truncating to 0.
    return {static_cast<double>(xTwips) / kTwipsPerPixel, static_cast<double>(yTwips) / kTwipsPerPixel};
}

void etched(QPainter& painter, QPointF a, QPointF b, QPointF c, QPointF d) {
    const QPalette palette;
    painter.save();
    painter.setPen(QPen(palette.color(QPalette::Dark), 1));
    painter.drawLine(a, b);
    painter.setPen(QPen(palette.color(QPalette::Light), 1));
    painter.drawLine(c, d);
    painter.restore();
}

}  // namespace

void Draw3DLineHorizontal(QPainter& painter, int x1, int y1, int x2, int y2) {
    // The highlight runs backwards: a line from (150, 300) to (1500, 300) gets one from (1505,
    // 320) to (145, 320).
    etched(painter, px(x1, y1), px(x2, y2), px(x2 + 5, y2 + 20), px(x1 - 5, y1 + 20));
}

void Draw3DLineVertical(QPainter& painter, int x1, int y1, int x2, int y2) {
    etched(painter, px(x1, y1), px(x2, y2), px(x2 + 20, y2 + 5), px(x1 + 20, y1 - 5));
}

}  // namespace tw

/*
 * Draws the program icon and the backdrop with QPainter, and makes and fits the labels that lie on
 * them. Both paint functions work in fractions of the given area, so they scale to any size, and
 * they save and restore the painter so the caller's pen, brush and font survive. Later shapes
 * cover earlier ones, which makes the drawing order part of the picture. Labels are made first,
 * given their text by the caller, and then passed to fitLabelToText.
 */
#include "core/gui/ShellArt.h"

#include "core/gui/WindowHelpers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tw {

void paintProgramIcon(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = qMin(area.width(), area.height());
    // The largest centred square: an area of 100 by 60 gives s = 60 and a box from x 20 to 80.
    const QRectF box(area.center().x() - s / 2, area.center().y() - s / 2, s, s);

    // Pins on four sides.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB0, 0xB4, 0xBC));
    const int pins = 5;
    const double pinW = s * 0.07;
    // Pins reach 0.12 s inwards while the package starts at 0.1 s, so their inner ends vanish
    // under it and no gap shows. The package must therefore be drawn after them.
    const double pinL = s * 0.12;
    for (int i = 0; i < pins; ++i) {
        // With s = 100 the pins start at 22, 36, 50, 64 and 78 and the last ends at 85, inside the
        // package's edges at 10 and 90.
        const double t = box.left() + s * 0.22 + i * s * 0.14;
        painter.drawRect(QRectF(t, box.top(), pinW, pinL));
        painter.drawRect(QRectF(t, box.bottom() - pinL, pinW, pinL));
        const double u = box.top() + s * 0.22 + i * s * 0.14;
        painter.drawRect(QRectF(box.left(), u, pinL, pinW));
        painter.drawRect(QRectF(box.right() - pinL, u, pinL, pinW));
    }

    // The package.
    const QRectF body = box.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, QColor(0x2E, 0x4A, 0x7A));
    shade.setColorAt(1, QColor(0x14, 0x24, 0x42));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(0x0C, 0x16, 0x2A), qMax(1.0, s * 0.015)));
    painter.drawRoundedRect(body, s * 0.06, s * 0.06);

    // A microcode word: three phase bars in the diagram's line colours.
    const QColor phase[3] = {QColor(0x00, 0xC0, 0x00), QColor(0xFF, 0xC0, 0x20), QColor(0xE0, 0x30, 0x30)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // Tops lie at 0.22, 0.42 and 0.62 of the body's height; widths shrink from 0.64 to 0.52
        // and 0.40 of its width.
        const QRectF bar(body.left() + body.width() * 0.18, body.top() + body.height() * (0.22 + i * 0.2),
                         body.width() * (0.64 - i * 0.12), body.height() * 0.12);
        painter.setBrush(phase[i]);
        painter.drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    }
    // Notch of pin 1.
    painter.setBrush(QColor(0x0C, 0x16, 0x2A));
    painter.drawEllipse(QPointF(body.left() + body.width() * 0.12, body.top() + body.height() * 0.12), s * 0.03, s * 0.03);
    painter.restore();
}

void paintShellBackdrop(QPainter& painter, const QRectF& area, double pathShare) {
    painter.save();
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
    sky.setColorAt(1, QColor(0xD9, 0xE3, 0xF0));
    painter.fillRect(area, sky);

    // A faint data path: three buses and register boxes along them.
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the horizontal measures of the data path use this width; the gradient and the band at
    // the foot span the whole area.
    const double w = area.width() * pathShare;
    const double h = area.height();
    const QColor line(0x9D, 0xB4, 0xD2);
    QFont font = painter.font();
    // At least 8 pixels, so the size stays valid and readable in a very low area.
    font.setPixelSize(qMax(8, static_cast<int>(h * 0.03)));
    font.setBold(true);
    painter.setFont(font);
    static const char* const kBus[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        const double y = area.top() + h * (0.42 + i * 0.13);
        painter.setPen(QPen(line, 3));
        painter.drawLine(QPointF(area.left() + w * 0.06, y), QPointF(area.left() + w * 0.94, y));
        painter.setPen(line.darker(115));
        painter.drawText(QRectF(area.left() + w * 0.945, y - h * 0.03, w * 0.05, h * 0.06), Qt::AlignCenter,
                         QString::fromLatin1(kBus[i]));
    }
    painter.setPen(QPen(line, 2));
    painter.setBrush(QColor(0xEA, 0xF0, 0xF8));
    for (int i = 0; i < 8; ++i) {
        // The eight boxes run from 0.08 to 0.885 of the path width, within the bus lines, which go
        // from 0.06 to 0.94.
        const double x = area.left() + w * (0.08 + i * 0.105);
        const QRectF reg(x, area.top() + h * 0.3, w * 0.07, h * 0.07);
        // Connects each register to bus i % 3: R0, R3 and R6 to X, R1, R4 and R7 to Y, R2 and R5
        // to Z. The end point repeats the bus height used above, so the two formulas must change
        // together.
        painter.drawLine(QPointF(reg.center().x(), reg.bottom()), QPointF(reg.center().x(), area.top() + h * (0.42 + (i % 3) * 0.13)));
        painter.drawRoundedRect(reg, 3, 3);
        painter.setPen(line.darker(115));
        painter.drawText(reg, Qt::AlignCenter, QStringLiteral("R%1").arg(i));
        // Back to the line pen, or the next connection and box would take the darker text colour.
        painter.setPen(QPen(line, 2));
    }
    // A band under the build line.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0x4A, 0x7A));
    painter.drawRect(QRectF(area.left(), area.bottom() - h * 0.075, area.width(), h * 0.075));
    painter.restore();
}

void ProgramIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintProgramIcon(painter, QRectF(rect()));
}

QLabel* makeTwipsLabel(QWidget* parent, const QString& name, int x, int y, int width, int height, double pointSize,
                       bool bold, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(twipsToPx(x), twipsToPx(y), twipsToPx(width), twipsToPx(height));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    // Callers choose only the horizontal alignment; the vertical one is always centred, and
    // fitLabelToText relies on that.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void fitLabelToText(QLabel* label) {
    // No word wrap is asked for, so only line breaks in the text itself start a new line.
    const QSize need = QFontMetrics(label->font()).boundingRect(QRect(), Qt::TextExpandTabs, label->text()).size();
    QRect place = label->geometry();
    const Qt::Alignment a = label->alignment();
    if (need.width() > place.width()) {
        const int more = need.width() - place.width();
        // Text 5 pixels too wide moves the left edge by 2 and the right edge by 3, so an odd pixel
        // is not lost.
        if (a & Qt::AlignHCenter) place.adjust(-more / 2, 0, (more + 1) / 2, 0);
        else if (a & Qt::AlignRight) place.adjust(-more, 0, 0, 0);
        else place.adjust(0, 0, more, 0);
    }
    if (need.height() > place.height()) {
        const int more = need.height() - place.height();
        // Grows evenly up and down because the text is centred vertically.
        place.adjust(0, -more / 2, 0, (more + 1) / 2);
    }
    if (const QWidget* window = label->parentWidget()) {
        const QRect room = window->rect();
        // Shifts before it cuts: in a window of pixels 0 to 99, a label at 90 to 109 moves to 80
        // to 99. The left edge is checked last and so wins when the label is wider than the
        // window; the intersection then cuts off the right.
        if (place.right() > room.right()) place.moveRight(room.right());
        if (place.left() < room.left()) place.moveLeft(room.left());
        place = place.intersected(room);
    }
    label->setGeometry(place);
}

}  // namespace tw

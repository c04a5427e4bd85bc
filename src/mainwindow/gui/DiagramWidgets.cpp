#include "mainwindow/gui/DiagramWidgets.h"

#include <QPainter>
#include <QPainterPath>

namespace tw {

DiagramLine::DiagramLine(QWidget* parent) : QWidget(parent), colour_(qRgb(0x32, 0x32, 0x32)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramLine::setColour(QRgb rgb) {
    if (rgb == colour_) return;
    colour_ = rgb;
    update();
}

void DiagramLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(colour_));
}

DiagramImage::DiagramImage(QString kind, QWidget* parent) : QWidget(parent), kind_(std::move(kind)) {}

void DiagramImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QColor body(40, 40, 46);
    const QColor pin(190, 190, 190);
    if (kind_ == "CLK") {
        // A quartz crystal between two leads with its oscillation.
        const QRectF can(r.center().x() - 14, r.top() + 6, 28, r.height() - 12);
        p.setPen(QPen(pin, 2));
        p.drawLine(QPointF(r.left() + 6, r.center().y()), QPointF(can.left(), r.center().y()));
        p.drawLine(QPointF(can.right(), r.center().y()), QPointF(r.right() - 6, r.center().y()));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(210, 210, 220));
        p.drawRoundedRect(can, 6, 6);
        p.setPen(QPen(QColor(20, 90, 20), 1.5));
        QPainterPath wave;
        wave.moveTo(can.left() + 4, can.center().y());
        for (int i = 0; i <= 20; ++i) {
            const double x = can.left() + 4 + i * (can.width() - 8) / 20.0;
            wave.lineTo(x, can.center().y() + ((i % 4 < 2) ? -5 : 5));
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        return;
    }
    // A chip package with pins on both long sides and its name.
    const bool small = r.width() < 24;
    const QRectF chip = small ? r : r.adjusted(4, 4, -4, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(pin);
    const int pins = small ? 2 : qMax(2, static_cast<int>(chip.width() / 10));
    for (int i = 0; i < pins; ++i) {
        const double x = chip.left() + (i + 0.5) * chip.width() / pins - 1.5;
        p.drawRect(QRectF(x, r.top(), 3, chip.top() - r.top() + 1));
        p.drawRect(QRectF(x, chip.bottom() - 1, 3, r.bottom() - chip.bottom() + 1));
    }
    p.setBrush(body);
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(chip, 2, 2);
    if (!small) {
        p.setPen(QColor(235, 235, 235));
        QFont f = font();
        f.setBold(true);
        f.setPointSizeF(qMax(6.0, chip.height() / 3.0));
        p.setFont(f);
        p.drawText(chip, Qt::AlignCenter, kind_);
    }
}

UnitBox::UnitBox(QWidget* parent) : QWidget(parent) {}

void UnitBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double notch = qMin(r.width() / 8, 12.0);
    // The classic ALU outline: two inputs on top, the notch between them.
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.center().x() - notch, r.top());
    path.lineTo(r.center().x(), r.top() + notch / 2);
    path.lineTo(r.center().x() + notch, r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right() - notch, r.bottom());
    path.lineTo(r.left() + notch, r.bottom());
    path.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(QColor(236, 240, 228));
    p.drawPath(path);
}

ChipDisplay::ChipDisplay(const QString& layout, QWidget* parent) : QWidget(parent) {
    const QStringList parts = layout.split(':');
    kind_ = parts.value(0);
    count_ = qMax(1, parts.value(1).toInt());
}

void ChipDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == "led") {
        const double step = r.width() / count_;
        const double d = qMin(step - 2, r.height() - 1);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 20, 20), 1));
        p.setBrush(QColor(110, 30, 30));
        for (int i = 0; i < count_; ++i) p.drawEllipse(QRectF(r.left() + i * step + 1, r.top(), d, d));
        return;
    }
    if (kind_ == "lcd") {
        p.setPen(QPen(QColor(40, 60, 40), 1));
        p.setBrush(QColor(150, 180, 120));
        p.drawRect(r);
        return;
    }
    // Seven-segment digits, unlit.
    p.fillRect(rect(), QColor(20, 20, 20));
    p.setPen(QPen(QColor(70, 30, 30), qMax(1.5, r.width() / count_ / 8)));
    const double w = r.width() / count_;
    for (int i = 0; i < count_; ++i) {
        const double x0 = r.left() + i * w + w * 0.2;
        const double x1 = r.left() + (i + 1) * w - w * 0.2;
        const double y0 = r.top() + r.height() * 0.12;
        const double ym = r.center().y();
        const double y1 = r.bottom() - r.height() * 0.12;
        p.drawLine(QPointF(x0, y0), QPointF(x1, y0));
        p.drawLine(QPointF(x0, ym), QPointF(x1, ym));
        p.drawLine(QPointF(x0, y1), QPointF(x1, y1));
        p.drawLine(QPointF(x0, y0), QPointF(x0, y1));
        p.drawLine(QPointF(x1, y0), QPointF(x1, y1));
    }
}

}  // namespace tw

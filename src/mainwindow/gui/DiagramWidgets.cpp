/*
 * Paints the pieces of the data-path diagram with QPainter: plain colour bars, pictures chosen by
 * a kind string, and the notched outline of a calculation unit with its text. UnitBox::outline
 * gives the shape both for painting and for UnitLabel, which measures its room against it.
 * UnitLabel works out its lines from the current text, font and size at each call, so it keeps no
 * layout that could go stale.
 */
#include "mainwindow/gui/DiagramWidgets.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tw {

DiagramLine::DiagramLine(QWidget* parent) : QWidget(parent), colour_(qRgb(0x32, 0x32, 0x32)) {
    // Tells Qt that paintEvent covers the whole area, so no background is drawn first. paintEvent
    // must therefore keep filling the full rectangle.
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
            // The points lie 1 pixel apart, (28 - 8) / 20, and the level changes after every
            // second one: i = 0 and 1 lie 5 above the middle, 2 and 3 lie 5 below.
            wave.lineTo(x, can.center().y() + ((i % 4 < 2) ? -5 : 5));
        }
        // Without this the light brush of the can would fill the open wave path.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        return;
    }
    if (kind_ == "PINS") {
        // The edge of a chip where its bus lines end: the body with its contacts towards the lines.
        p.fillRect(rect(), body);
        p.fillRect(QRect(0, 0, 1, height()), pin);
        return;
    }
    // A chip package with pins on both long sides and its name.
    const bool small = r.width() < 24;
    // A narrow picture gives the body the full area, so its pins end up under it and no name is
    // drawn.
    const QRectF chip = small ? r : r.adjusted(4, 4, -4, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(pin);
    const int pins = small ? 2 : qMax(2, static_cast<int>(chip.width() / 10));
    for (int i = 0; i < pins; ++i) {
        // Centres a 3 wide pin in its equal share: a body 80 wide has 8 pins, the first from 3.5
        // to 6.5. Each pin reaches 1 pixel under the body, which is painted later.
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

QPainterPath UnitBox::outline() const {
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A width of 80 gives 10; from 96 on it stays 12. It sets the slant too, so the lower edge is
    // two notches shorter than the upper: 60 against 80.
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
    return path;
}

void UnitBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline();
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(QColor(236, 240, 228));
    p.drawPath(path);
}

}  // namespace tw

namespace tw {

UnitLabel::UnitLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QStringList UnitLabel::shownLines() const {
    const QString t = text();
    const QFontMetricsF metrics(font());
    // The room at the label's lower edge, where the unit's sides come closest.
    qreal room = width();
    if (const auto* unit = qobject_cast<const UnitBox*>(parentWidget())) {
        // A strip one pixel high in the parent's coordinates, which outline uses as well.
        const QRectF band(x(), y() + height() - 1, width(), 1);
        const QRectF inside = unit->outline().intersected(QPainterPath([&] {
            QPainterPath p;
            p.addRect(band);
            return p;
        }())).boundingRect();
        room = qMin(room, inside.width() - 2);
    }
    if (metrics.horizontalAdvance(t) <= room) return {t};
    qsizetype at = t.lastIndexOf('(');
    // A bracket at the very start would leave the first line empty, so it falls through to the
    // operator search. Z:=X+Y breaks into Z:=X and +Y; an operator directly after := is no break,
    // as the loop stops before it.
    if (at <= 0) {
        const qsizetype from = t.indexOf(QStringLiteral(":=")) + 2;
        for (qsizetype i = t.size() - 1; i > from; --i) {
            if (t[i] == '+' || t[i] == '-' || t[i] == '<' || t[i] == '=') {
                at = i;
                // "<>0" and "==0" stay whole.
                while (at > from && (t[at - 1] == '<' || t[at - 1] == '=')) --at;
                break;
            }
        }
    }
    // With no place to break, the text stays on one line even if it is too wide.
    if (at <= 0) return {t};
    return {t.left(at), t.mid(at)};
}

QList<QRectF> UnitLabel::lineRects() const {
    const QStringList lines = shownLines();
    const QFontMetricsF metrics(font());
    const qreal lineHeight = metrics.height();
    // Centres the block of lines: in a height of 40, two lines of 15 start at 5 and 20.
    const qreal top = (height() - lineHeight * lines.size()) / 2;
    QList<QRectF> rects;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qreal w = metrics.horizontalAdvance(lines[i]);
        rects.append(QRectF((width() - w) / 2, top + i * lineHeight, w, lineHeight));
    }
    return rects;
}

void UnitLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QStringList lines = shownLines();
    const QList<QRectF> rects = lineRects();
    for (qsizetype i = 0; i < lines.size(); ++i) p.drawText(rects[i], Qt::AlignCenter | Qt::TextSingleLine, lines[i]);
}

}  // namespace tw

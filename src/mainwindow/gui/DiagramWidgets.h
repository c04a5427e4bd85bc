#pragma once
// The drawn pieces of the data-path diagram: coloured line bars, the pictures,
// the frames of the calculation units and stand-ins for the hosted displays.
#include <QLabel>
#include <QList>
#include <QPainterPath>
#include <QStringList>
#include <QWidget>

namespace tw {

// A data-path line: a bar in one colour. Setting the colour it already has
// costs nothing; a new colour schedules one repaint.
class DiagramLine : public QWidget {
    Q_OBJECT
public:
    explicit DiagramLine(QWidget* parent = nullptr);
    void setColour(QRgb rgb);
    QRgb colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb colour_;
};

// A picture of the diagram (clock crystal, CPU, RAM, chip), drawn from its kind.
class DiagramImage : public QWidget {
    Q_OBJECT
public:
    DiagramImage(QString kind, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString kind_;
};

// The outline of a calculation unit (the ALU, the address calculator's parts).
class UnitBox : public QWidget {
    Q_OBJECT
public:
    explicit UnitBox(QWidget* parent = nullptr);
    // The drawn outline in the box's coordinates: texts inside stay within it.
    QPainterPath outline() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A text inside a calculation unit, centred. A text too wide for the unit's
// outline breaks into two lines before its last "(" or, lacking one, before
// its last operator, so the slanted sides never cut it.
class UnitLabel : public QLabel {
    Q_OBJECT
public:
    explicit UnitLabel(const QString& text, QWidget* parent = nullptr);
    // The lines shown and where each is drawn, in the label's coordinates.
    QStringList shownLines() const;
    QList<QRectF> lineRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tw

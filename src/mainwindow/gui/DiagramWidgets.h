#pragma once
// The drawn pieces of the data-path diagram: coloured line bars, the pictures,
// the frames of the calculation units and stand-ins for the hosted displays.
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

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A seven-segment, LED-row or LCD display of a chip. Only its outline and an
// unlit face are drawn here; the periphery drives what it shows.
class ChipDisplay : public QWidget {
    Q_OBJECT
public:
    // layout: "seg7:<digits>", "led:<count>" or "lcd:<columns>".
    ChipDisplay(const QString& layout, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString kind_;
    int count_ = 1;
};

}  // namespace tw

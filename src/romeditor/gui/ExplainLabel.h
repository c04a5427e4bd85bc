#pragma once
// A label that explains its element when clicked: help pointer, a click signal.
#include <QLabel>

namespace tw {

class ExplainLabel : public QLabel {
    Q_OBJECT
public:
    ExplainLabel(const QString& name, std::uint32_t tableColour, QWidget* parent);

signals:
    void clicked(const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A plain coloured label (legend, heading) that does not react.
QLabel* colouredLabel(const QString& name, std::uint32_t tableColour, QWidget* parent);

}  // namespace tw

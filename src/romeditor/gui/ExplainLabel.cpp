/*
 * Builds the coloured labels of the ROM windows, with black text on a table colour. The clickable
 * kind reports its object name, by which the receiver can look up the matching explanation.
 */
#include "romeditor/gui/ExplainLabel.h"

#include "romeditor/gui/RomGuiText.h"

#include <QMouseEvent>

namespace tw {

namespace {
void paintBackground(QLabel* label, std::uint32_t colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, tableColour(colour));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // A label leaves its background to the parent by default; without this the Window colour would
    // not show.
    label->setAutoFillBackground(true);
}
}  // namespace

ExplainLabel::ExplainLabel(const QString& name, std::uint32_t colour, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    paintBackground(this, colour);
    setCursor(Qt::WhatsThisCursor);
}

void ExplainLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    // Sent on the press, for whichever mouse button.
    emit clicked(objectName());
}

QLabel* colouredLabel(const QString& name, std::uint32_t colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    paintBackground(label, colour);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

}  // namespace tw

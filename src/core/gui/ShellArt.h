#pragma once
// The pictures of the start screen and the about box, drawn rather than
// loaded: the program icon (a chip with a microcode word on it) and the
// background with a faint data path.
#include <QWidget>

class QLabel;
class QPainter;
class QRectF;

namespace tw {

void paintProgramIcon(QPainter& painter, const QRectF& area);

// The program icon as a widget.
class ProgramIconView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A transparent Arial label placed in twips, as the two windows lay out their texts.
QLabel* makeTwipsLabel(QWidget* parent, const QString& name, int x, int y, int width, int height, double pointSize,
                       bool bold, Qt::Alignment alignment);
// Grows such a label about its alignment until its text fits (a font wider or
// taller than the design's), staying inside its window. Call after setText.
void fitLabelToText(QLabel* label);
// pathShare: the part of the width, from the left, that the data path takes.
void paintShellBackdrop(QPainter& painter, const QRectF& area, double pathShare = 1.0);

}  // namespace tw

#pragma once
// The pictures of the start screen and the about box, drawn rather than
// loaded: the program icon (a chip with a microcode word on it) and the
// background with a faint data path.
class QPainter;
class QRectF;

namespace tw {

void paintProgramIcon(QPainter& painter, const QRectF& area);
// pathShare: the part of the width, from the left, that the data path takes.
void paintShellBackdrop(QPainter& painter, const QRectF& area, double pathShare = 1.0);

}  // namespace tw

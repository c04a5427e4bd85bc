#pragma once
// Window helpers every window uses: centring, twips, etched separators.
class QPainter;
class QWidget;

namespace tw {

// Twips as the layouts are written, 15 to a pixel (96 dpi).
inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPx(int twips) { return twips / kTwipsPerPixel; }

// One coordinate of a centred window: screen \ 2 - window \ 2, each halved
// on its own (truncating), so odd sizes round as the layouts expect.
constexpr int centredOffset(int screenExtent, int windowExtent) {
    return screenExtent / 2 - windowExtent / 2;
}

// Centres a window on the available area of its screen (primary screen when
// it has none yet). Call it when the window loads.
void CenterForm(QWidget* window);

// The width a window needs to show its whole title beside the buttons of a
// title bar (the title in the bold application font).
int titleBarWidth(const QWidget& window);

// Etched separators on a window's own painter, end points in twips: the
// shadow line, then the highlight line 20 twips below (horizontal) or right
// (vertical) and 5 twips longer at each end. Call from paintEvent.
void Draw3DLineHorizontal(QPainter& painter, int x1, int y1, int x2, int y2);
void Draw3DLineVertical(QPainter& painter, int x1, int y1, int x2, int y2);

}  // namespace tw

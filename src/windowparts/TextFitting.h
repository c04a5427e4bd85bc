#pragma once
// Texts keep their wording when the installed fonts are wider than the ones a
// layout was drawn for: the font shrinks, in small steps, until the text fits.
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace tw {

inline constexpr double kSmallestFittedPoints = 6.0;
inline constexpr double kFittingStep = 0.25;

// `font` made smaller while `tooBig(font)` holds, never below 6 points.
template <typename TooBig>
QFont shrunkFont(QFont font, TooBig tooBig) {
    while (font.pointSizeF() > kSmallestFittedPoints && tooBig(font))
        font.setPointSizeF(font.pointSizeF() - kFittingStep);
    return font;
}

// `font` made smaller until `text` is at most `room` pixels wide.
inline QFont fontFittingWidth(const QFont& font, const QString& text, int room) {
    return shrunkFont(font, [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text) > room; });
}

// The width of the widest line at this font.
inline int widestLine(const QFontMetrics& metrics, const QStringList& lines) {
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

}  // namespace tw

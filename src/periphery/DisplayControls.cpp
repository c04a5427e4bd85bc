/*
 * Holds what the LEDs, seven-segment digits and dot LCDs show, and turns chip commands into
 * changes of that state. An LCD keeps two stores: character codes in memory_, one per 6 x 8 cell,
 * and dots in bands_, one byte per column of eight dots. Text editing changes memory_ and redraws
 * from it, while figures and dot data touch only bands_, so a later redraw overwrites them. The
 * LED and digit setters raise a generation count only on a real change.
 */
#include "periphery/DisplayControls.h"

#include <algorithm>
#include <cstdlib>

namespace tw {
namespace {

// Stays in 0 to range - 1 for negative values too: wrap(-1, 16) is 15, where % alone gives -1.
// range must be above 0.
int wrap(int value, int range) {
    const int r = value % range;
    return r < 0 ? r + range : r;
}

// The figure parameters of a text: "|"-separated decimal numbers, or, with no
// "|" in it, one parameter per character code. Missing ones keep their defaults.
template <std::size_t N>
void readParameters(std::string_view text, std::array<int, N>& out) {
    // A lone number needs its bar: "12|" is the number 12, but "12" is two parameters, 49 and 50.
    if (text.find('|') == std::string_view::npos) {
        for (std::size_t i = 0; i < N && i < text.size(); ++i) out[i] = static_cast<unsigned char>(text[i]);
        return;
    }
    std::size_t i = 0;
    std::size_t start = 0;
    while (i < N && start <= text.size()) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        int value = 0;
        bool any = false;
        bool negative = false;
        for (std::size_t k = start; k < end; ++k) {
            const char ch = text[k];
            if (ch == '-' && !any) negative = true;
            if (ch >= '0' && ch <= '9') {
                any = true;
                value = std::min(value * 10 + (ch - '0'), 100000);  // far beyond any display, never overflowing
            }
        }
        // An empty field keeps its default but still takes its place: "10||5" sets parameters 0
        // and 2.
        if (any) out[i] = negative ? -value : value;
        ++i;
        start = end + 1;
    }
}

constexpr std::uint8_t kCharacterSegments[18] = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F,  // 0-9
    0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,                          // A b C d E F
    0x00, 0x40,                                                  // blank, "-"
};

}  // namespace

// ---- LED row ----

void LedCtlState::SetMode(std::int32_t mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    ++generation_;
}

void LedCtlState::SetValue(std::int32_t value) {
    if (value_ == value) return;
    value_ = value;
    ++generation_;
}

std::uint8_t LedCtlState::litLeds() const {
    const int v = value_ & 0xFF;
    if (mode_ != 1) return static_cast<std::uint8_t>(v);
    // 128 gives 1278 / 255 = 5, the lowest five LEDs; 0 gives 254 / 255 = 0 and stays dark.
    const int count = (v * 8 + 254) / 255;  // rounded up: 1 lights one LED, 255 all eight
    return static_cast<std::uint8_t>((1u << count) - 1u);
}

// ---- seven-segment digit ----

std::uint8_t segmentsOfCharacterCode(int code) {
    return code >= 0 && code < 18 ? kCharacterSegments[code] : 0;
}

void Seg7LedCtlState::SetMode(std::int32_t mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    ++generation_;
}

void Seg7LedCtlState::SetValue(int value) {
    // Narrowed before the comparison, so a value that differs only above bit 15 is no change.
    const auto v = static_cast<std::int16_t>(value & 0xFFFF);
    if (value_ == v) return;
    value_ = v;
    ++generation_;
}

// Mode 1 reads a character code with point and colon bits, mode 2 a single hex digit, and other
// modes take the low eight bits as segments. 48H in mode 1 is an 8 with its point.
std::uint16_t Seg7LedCtlState::litSegments() const {
    const int v = value_ & 0xFFFF;
    switch (mode_) {
    case 1: {
        std::uint16_t s = segmentsOfCharacterCode(v & 0x3F);
        if (v & 0x40) s |= kSegPoint;
        if (v & 0x80) s |= kSegColon;
        return s;
    }
    case 2:
        return segmentsOfCharacterCode(v & 0x0F);
    default:
        return static_cast<std::uint16_t>(v & 0xFF);
    }
}

// ---- dot-matrix LCD ----

LcdCtlState::LcdCtlState(int widthDots, int heightDots)
    : width_(std::max(6, widthDots / 6 * 6)),
      height_(std::max(8, heightDots / 8 * 8)),
      columns_(width_ / 6),
      rows_(height_ / 8),
      bands_(static_cast<std::size_t>(width_ * rows_), 0),
      memory_(static_cast<std::size_t>(columns_ * rows_), ' ') {}

void LcdCtlState::SetLcdMode(std::int32_t mode) {
    if (lcdMode_ == mode) return;
    lcdMode_ = mode;
    changed();
}

void LcdCtlState::SetXPos(int x) { xPos_ = static_cast<std::int16_t>(x & 0xFFFF); }
void LcdCtlState::SetYPos(int y) { yPos_ = static_cast<std::int16_t>(y & 0xFFFF); }
void LcdCtlState::SetLcdData(int value) { lcdData_ = static_cast<std::int16_t>(value & 0xFFFF); }

int LcdCtlState::cursorCell() const { return wrap(yPos_, rows_) * columns_ + wrap(xPos_, columns_); }

bool LcdCtlState::dot(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (bands_[static_cast<std::size_t>((y / 8) * width_ + x)] >> (y % 8)) & 1;
}

// Merges a pattern into one column byte; bits outside mask are kept whatever op is. Column F0H,
// pattern 3CH and mask 0FH give FCH under the default op. x and band must already be in range, and
// the caller has to call changed().
void LcdCtlState::combineColumn(int x, int band, int pattern, int op, int mask) {
    std::uint8_t& column = bands_[static_cast<std::size_t>(band * width_ + x)];
    const int p = pattern & mask & 0xFF;
    int c = column;
    switch (op) {
    case 1: c |= p; break;
    case 2: c &= ~p; break;
    case 3: c ^= p; break;
    default: c = (c & ~mask) | p; break;
    }
    column = static_cast<std::uint8_t>(c & 0xFF);
}

void LcdCtlState::drawCell(int cell, int op, int mask) {
    const auto glyph = glyphColumns(memory_[static_cast<std::size_t>(cell)]);
    const int x0 = (cell % columns_) * 6;
    const int band = cell / columns_;
    for (int i = 0; i < 6; ++i) combineColumn(x0 + i, band, glyph[static_cast<std::size_t>(i)], op, mask);
}

void LcdCtlState::SetCharAt(int value, int x, int y, int op, int mask) {
    const int cell = wrap(y, rows_) * columns_ + wrap(x, columns_);
    memory_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(value & 0xFF);
    drawCell(cell, op, mask);
    changed();
}

void LcdCtlState::SetByteAt(int value, int x, int y, int op, int mask) {
    combineColumn(wrap(x, width_), wrap(y, rows_), value, op, mask);
    changed();
}

// Writes from the cursor without moving it and leaves textLength_ alone, so AppendChar and
// InsertChar do not count these characters. Text mode runs on from the last cell to the first; the
// other modes wrap within their row.
void LcdCtlState::SetData(std::string_view text, int op, int mask) {
    switch (mode()) {
    case 1: {
        int x = xPos_;
        for (char ch : text) combineColumn(wrap(x++, width_), wrap(yPos_, rows_), static_cast<unsigned char>(ch), op, mask);
        break;
    }
    case 2: {
        // One dot per character, its code And mask saying set or clear.
        int x = xPos_;
        const int y = wrap(yPos_, height_);
        for (char ch : text) {
            // Row 13 is bit 5 of band 1. Passing this bit as the mask protects the other seven
            // dots of the byte.
            const int bit = 1 << (y % 8);
            combineColumn(wrap(x++, width_), y / 8, (static_cast<unsigned char>(ch) & mask) != 0 ? bit : 0, op, bit);
        }
        break;
    }
    default: {
        int cell = cursorCell();
        for (char ch : text) {
            memory_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(ch);
            drawCell(cell, op, mask);
            cell = (cell + 1) % cells();
        }
        break;
    }
    }
    changed();
}

// Adds after the counted text, not at the cursor; what does not fit is dropped.
void LcdCtlState::AppendChar(std::string& text) {
    for (char ch : text) {
        if (textLength_ >= cells()) break;
        memory_[static_cast<std::size_t>(textLength_++)] = static_cast<std::uint8_t>(ch);
    }
    PlotCharMemory();
}

void LcdCtlState::InsertChar(std::string& text) {
    const int at = std::min(cursorCell(), textLength_);
    const int n = std::min(static_cast<int>(text.size()), cells() - at);
    if (n > 0) {
        // Copied from the back because the ranges overlap upwards. With 64 cells, at 10 and n 3,
        // cells 10 to 60 move to 13 to 63 and the last three are lost.
        std::copy_backward(memory_.begin() + at, memory_.end() - n, memory_.end());
        std::copy_n(text.begin(), n, memory_.begin() + at);
        textLength_ = std::min(textLength_ + n, cells());
    }
    PlotCharMemory();
}

void LcdCtlState::BackspaceChar(std::string& text) {
    const int at = std::min(cursorCell(), textLength_);
    // Only the length of text matters: it is the number of characters to remove, at least one. The
    // limit at keeps textLength_ from going below 0.
    const int n = std::min(std::max(1, static_cast<int>(text.size())), at);
    if (n > 0) {
        std::copy(memory_.begin() + at, memory_.end(), memory_.begin() + (at - n));
        std::fill(memory_.end() - n, memory_.end(), ' ');
        textLength_ -= n;
        const int cell = at - n;
        xPos_ = static_cast<std::int16_t>(cell % columns_);
        yPos_ = static_cast<std::int16_t>(cell / columns_);
    }
    PlotCharMemory();
}

void LcdCtlState::DeleteChar(std::string& text) {
    const int at = cursorCell();
    // Past the end of the text this is 0 or less and nothing is removed. The cursor stays, as the
    // following text moves down to it.
    const int n = std::min(std::max(1, static_cast<int>(text.size())), textLength_ - at);
    if (n > 0) {
        std::copy(memory_.begin() + at + n, memory_.end(), memory_.begin() + at);
        std::fill(memory_.end() - n, memory_.end(), ' ');
        textLength_ -= n;
    }
    PlotCharMemory();
}

// Changes codes only: the dots keep showing the old text until something redraws or clears them.
void LcdCtlState::ClearMemory() {
    std::fill(memory_.begin(), memory_.end(), ' ');
    textLength_ = 0;
}

// Replaces every dot of every cell, so figures and an inversion are gone afterwards.
void LcdCtlState::PlotCharMemory() {
    for (int cell = 0; cell < cells(); ++cell) drawCell(cell, 0, 0xFF);
    changed();
}

void LcdCtlState::showCharacterSet(int first) {
    for (int cell = 0; cell < cells(); ++cell) memory_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>((first + cell) & 0xFF);
    // The memory now counts as full, so AppendChar adds nothing until text is removed or cleared.
    textLength_ = cells();
    PlotCharMemory();
}

// The cursor means a column byte in mode 1, a single dot in mode 2 and a character cell otherwise,
// so its wrapping differs too.
void LcdCtlState::GetData() {
    switch (mode()) {
    case 1: lcdData_ = bands_[static_cast<std::size_t>(wrap(yPos_, rows_) * width_ + wrap(xPos_, width_))]; break;
    case 2: lcdData_ = dot(wrap(xPos_, width_), wrap(yPos_, height_)) ? 1 : 0; break;
    default: lcdData_ = memory_[static_cast<std::size_t>(cursorCell())]; break;
    }
}

void LcdCtlState::ClearDisplay() {
    std::fill(bands_.begin(), bands_.end(), 0);
    ClearMemory();
    changed();
}

void LcdCtlState::InvertDisplay() {
    for (auto& column : bands_) column = static_cast<std::uint8_t>(~column);
    changed();
}

void LcdCtlState::putDot(int x, int y, int srx) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;  // figures are clipped, never wrapped
    const int bit = 1 << (y % 8);
    // srx 1 clears (op 2), 2 toggles (op 3) and anything else sets (op 1).
    combineColumn(x, y / 8, bit, srx == 1 ? 2 : srx == 2 ? 3 : 1, bit);
}

void LcdCtlState::plotDot(int x, int y, int srx, int mask, int step) {
    // mask is a dash pattern repeating every eight steps: 0FH draws four dots and leaves out four.
    if ((mask >> (step % 8)) & 1) putDot(x, y, srx);
}

// Integer line with both ends included; err decides which axis steps next. From (0,0) to (4,2) it
// plots (0,0), (1,1), (2,1), (3,2) and (4,2). The loop runs until the end is met, so callers clamp
// the ends to bound it.
void LcdCtlState::line(int x0, int y0, int x1, int y1, int srx, int mask) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (int step = 0;; ++step) {
        plotDot(x0, y0, srx, mask, step);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void LcdCtlState::rectangle(std::string_view text, bool fill) {
    std::array<int, 6> p{0, 0, 0, 0, 0, 0xFF};
    readParameters(text, p);
    // Corners may come in either order. Clamping to one dot outside bounds the loops and keeps an
    // outside edge invisible: on 96 columns, 200 becomes 96, which putDot rejects.
    const int x0 = std::clamp(std::min(p[0], p[2]), -1, width_);
    const int x1 = std::clamp(std::max(p[0], p[2]), -1, width_);
    const int y0 = std::clamp(std::min(p[1], p[3]), -1, height_);
    const int y1 = std::clamp(std::max(p[1], p[3]), -1, height_);
    if (fill) {
        for (int y = y0; y <= y1; ++y) {
            // Here mask selects rows, not steps: 55H fills the even ones.
            if (((p[5] >> (y & 7)) & 1) == 0) continue;
            for (int x = x0; x <= x1; ++x) putDot(x, y, p[4]);
        }
    } else {
        line(x0, y0, x1, y0, p[4], p[5]);
        line(x1, y0, x1, y1, p[4], p[5]);
        line(x1, y1, x0, y1, p[4], p[5]);
        line(x0, y1, x0, y0, p[4], p[5]);
    }
    changed();
}

void LcdCtlState::FillSquare(std::string& text) { rectangle(text, true); }
void LcdCtlState::DrawBorder(std::string& text) { rectangle(text, false); }

void LcdCtlState::DrawLineTo(std::string& text) {
    std::array<int, 4> p{0, 0, 0, 0xFF};
    readParameters(text, p);
    const int x1 = std::clamp(p[0], -1, width_);
    const int y1 = std::clamp(p[1], -1, height_);
    line(std::clamp<int>(xPos_, -1, width_), std::clamp<int>(yPos_, -1, height_), x1, y1, p[2], p[3]);
    xPos_ = static_cast<std::int16_t>(x1);
    yPos_ = static_cast<std::int16_t>(y1);
    changed();
}

void LcdCtlState::DrawLine(std::string& text) {
    std::array<int, 6> p{0, 0, 0, 0, 0, 0xFF};
    readParameters(text, p);
    line(std::clamp(p[0], -1, width_), std::clamp(p[1], -1, height_), std::clamp(p[2], -1, width_), std::clamp(p[3], -1, height_), p[4], p[5]);
    changed();
}

void LcdCtlState::DrawCircle(std::string& text) {
    std::array<int, 6> p{0, 0, 0, 0, 0, 0xFF};
    readParameters(text, p);
    const int cx = std::clamp(p[0], -width_, 2 * width_);
    const int cy = std::clamp(p[1], -height_, 2 * height_);
    const int rx = std::clamp(std::abs(p[2]), 0, 2 * width_);
    const int ry = std::clamp(std::abs(p[3]), 0, 2 * height_);
    // Midpoint ellipse, both regions; each point mirrored into the four quadrants.
    auto quad = [&](int x, int y, int step) {
        // The mirrored dots share one step number, so the dashes are symmetrical. The tests for 0
        // keep a dot on an axis from being plotted twice, which would undo it when toggling.
        plotDot(cx + x, cy + y, p[4], p[5], step);
        if (x != 0) plotDot(cx - x, cy + y, p[4], p[5], step);
        if (y != 0) plotDot(cx + x, cy - y, p[4], p[5], step);
        if (x != 0 && y != 0) plotDot(cx - x, cy - y, p[4], p[5], step);
    };
    const long long a2 = static_cast<long long>(rx) * rx;
    const long long b2 = static_cast<long long>(ry) * ry;
    long long x = 0;
    long long y = ry;
    int step = 0;
    // d1 judges the midpoint between the two candidate dots: below 0 it lies inside and y stays.
    // Radius 3 starts at 9 - 27 + 2 = -16 and gives (0,3) and (1,3).
    long long d1 = b2 - a2 * ry + a2 / 4;
    while (b2 * x < a2 * y) {
        quad(static_cast<int>(x), static_cast<int>(y), step++);
        if (d1 < 0) {
            d1 += b2 * (2 * x + 3);
        } else {
            d1 += b2 * (2 * x + 3) + a2 * (-2 * y + 2);
            --y;
        }
        ++x;
    }
    // The steep part steps y instead of x, so no row is skipped. Radius 3 arrives at (2,2) with d2
    // = 56 + 9 - 81 = -16 and gives (2,2), (3,1) and (3,0).
    long long d2 = b2 * (2 * x + 1) * (2 * x + 1) / 4 + a2 * (y - 1) * (y - 1) - a2 * b2;
    while (y >= 0) {
        quad(static_cast<int>(x), static_cast<int>(y), step++);
        if (d2 > 0) {
            d2 += a2 * (-2 * y + 3);
        } else {
            d2 += b2 * (2 * x + 2) + a2 * (-2 * y + 3);
            ++x;
        }
        --y;
    }
    changed();
}

// ---- the chips' outputs ----

void PeripheryDisplays::setSpecChar(int index, Rgb colour) {
    Rgb& c = SpecChar[static_cast<std::size_t>(index)];
    // An unchanged colour leaves the count alone, so showSpecialCharacters can write its labels on
    // every call.
    if (c == colour) return;
    c = colour;
    ++specCharGeneration;
}

PeripheryDisplays& peripheryDisplays() {
    static PeripheryDisplays displays;
    return displays;
}

void clearPortChipOutputs() {
    PeripheryDisplays& d = peripheryDisplays();
    d.Seg7LedCtl.SetMode(0);
    d.Seg7LedCtl.SetValue(0);
    d.LcdCtl.ClearDisplay();
}

void clearDisplayChipOutputs() {
    PeripheryDisplays& d = peripheryDisplays();
    for (auto& digit : d.TrSeg7LED) digit.SetValue(0);
    // Mode 0 matters: value 0 lights nothing as raw segments, but in mode 1 it is the character 0.
    for (auto& digit : d.TrSeg7LED) digit.SetMode(0);
    d.LCD.ClearDisplay();
}

void resetSpecCharColours(PeripheryDisplays& displays) {
    for (int s = 0; s < kSpecCharCount; ++s) displays.setSpecChar(s, kSpecCharDarkColour);
}

}  // namespace tw

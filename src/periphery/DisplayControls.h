#pragma once
// Headless models of the LED row / level meter, the seven-segment digit and the
// dot-matrix LCD that the port and display chips drive. The chips set their
// properties and call their methods; the widgets in gui/ only paint from them.
//
// Every change bumps the model's generation(), so a widget repaints only when
// something it shows has changed.
#include "core/BgrColour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// An 8-LED row. Mode 0: LED i is bit i of the value (LED 0 rightmost).
// Mode 1: a level bar, the lit count rising with the value (any value above 0
// lights at least one LED, 255 all eight). Any other mode shows as mode 0.
class LedCtlState {
public:
    std::int32_t Mode() const { return mode_; }
    std::int32_t Value() const { return value_; }
    void SetMode(std::int32_t mode);
    void SetValue(std::int32_t value);

    // Bit i set = LED i lit.
    std::uint8_t litLeds() const;
    std::uint64_t generation() const { return generation_; }

private:
    std::int32_t mode_ = 0;
    std::int32_t value_ = 0;
    std::uint64_t generation_ = 0;
};

// Segment bits of a digit: 0 a (top), 1 b, 2 c, 3 d, 4 e, 5 f, 6 g (middle),
// 7 the point, 8 the colon.
inline constexpr std::uint16_t kSegPoint = 1u << 7;
inline constexpr std::uint16_t kSegColon = 1u << 8;

// One seven-segment digit. Mode 0 (binary): bits 0-7 of the value drive
// segments a-g and the point directly. Mode 1 (character): bits 0-5 the
// character code (0-15 hexadecimal digits, 16 blank, 17 "-", others blank),
// bit 6 the point, bit 7 the colon. Mode 2: the value's low four bits as a
// hexadecimal digit. Other modes show as mode 0.
class Seg7LedCtlState {
public:
    std::int32_t Mode() const { return mode_; }
    std::int16_t Value() const { return value_; }
    void SetMode(std::int32_t mode);
    void SetValue(int value);  // kept as a 16-bit value, as the control holds it

    std::uint16_t litSegments() const;
    std::uint64_t generation() const { return generation_; }

private:
    std::int32_t mode_ = 0;
    std::int16_t value_ = 0;
    std::uint64_t generation_ = 0;
};

// The segments a-g of a character code in character mode (0-17; others blank).
std::uint8_t segmentsOfCharacterCode(int code);

// A dot-matrix LCD of cells of 6 by 8 dots (a 5 by 7 glyph and a spacing
// column and row). The 96 by 32 display has 16 by 4 cells, the port chip's
// 6 by 8 one a single cell.
//
// Modes (LcdMode): 0 character: XPos/YPos name a cell, LcdData a character
// code; 1 8-bit graphic: XPos a dot column, YPos a band of 8 dot rows,
// LcdData a column of 8 dots (bit 0 top); 2 pixel: XPos/YPos a dot, LcdData
// 0 or 1. Any other mode acts as 0. Positions beyond the display wrap.
//
// Ops of SetData, SetCharAt, SetByteAt: 0 write the pattern, 1 set its dots,
// 2 clear its dots, 3 invert its dots; only the mask's dots take part (op 0
// leaves the dots outside the mask as they were).
//
// The character memory holds one code per cell and a text length. SetData in
// character mode and SetCharAt write both memory and dots; the text editing
// methods edit the memory and plot it; PlotCharMemory plots it.
//
// Figure texts give their parameters either "|"-separated in decimal
// ("10|5|40|20") or, without any "|", one parameter per character code, as a
// program builds them from value bytes. Missing parameters are 0, except the
// mask, which is 255. SRX: 0 set, 1 reset, 2 invert (others set). Msk: bit
// (step mod 8) of the mask says whether the figure's step-th dot is drawn
// (lines, borders, circles) or bit (y mod 8) whether row y is (fills).
class LcdCtlState {
public:
    LcdCtlState(int widthDots, int heightDots);

    int widthDots() const { return width_; }
    int heightDots() const { return height_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    std::int32_t LcdMode() const { return lcdMode_; }
    void SetLcdMode(std::int32_t mode);
    std::int16_t XPos() const { return xPos_; }
    std::int16_t YPos() const { return yPos_; }
    void SetXPos(int x);
    void SetYPos(int y);
    std::int16_t LcdData() const { return lcdData_; }
    void SetLcdData(int value);

    void SetData(std::string_view text, int op, int mask);
    void SetCharAt(int value, int x, int y, int op, int mask);
    void SetByteAt(int value, int x, int y, int op, int mask);

    // Character memory editing; each plots the memory afterwards. Backspace
    // and Delete remove as many characters as the text holds, at least one.
    void AppendChar(std::string& text);
    void InsertChar(std::string& text);
    void BackspaceChar(std::string& text);
    void DeleteChar(std::string& text);

    void FillSquare(std::string& text);
    void DrawBorder(std::string& text);
    void DrawLineTo(std::string& text);  // from the cursor (dots); the cursor moves to the end
    void DrawLine(std::string& text);
    void DrawCircle(std::string& text);

    void ClearMemory();     // character memory blank, text length 0; the dots stay
    void PlotCharMemory();  // every cell drawn from the character memory
    void GetData();         // LcdData := what the cursor points at, by the mode
    void ClearDisplay();    // all dots off and the character memory blank
    void InvertDisplay();
    // The character memory filled with codes 0-63, 64-127, 128-191, 192-255 and plotted.
    void CharSet1() { showCharacterSet(0); }
    void CharSet2() { showCharacterSet(64); }
    void CharSet3() { showCharacterSet(128); }
    void CharSet4() { showCharacterSet(192); }

    bool dot(int x, int y) const;
    int characterAt(int cell) const { return cell >= 0 && cell < cells() ? memory_[static_cast<std::size_t>(cell)] : 0; }
    int textLength() const { return textLength_; }
    std::uint64_t generation() const { return generation_; }

private:
    int mode() const { return lcdMode_ == 1 || lcdMode_ == 2 ? lcdMode_ : 0; }
    int cells() const { return columns_ * rows_; }
    int cursorCell() const;
    void combineColumn(int x, int band, int pattern, int op, int mask);
    void drawCell(int cell, int op, int mask);
    void putDot(int x, int y, int srx);
    void plotDot(int x, int y, int srx, int mask, int step);
    void line(int x0, int y0, int x1, int y1, int srx, int mask);
    void rectangle(std::string_view text, bool fill);
    void showCharacterSet(int first);
    void changed() { ++generation_; }

    int width_;
    int height_;
    int columns_;
    int rows_;
    std::vector<std::uint8_t> bands_;   // column bytes: bands_[band * width_ + x], bit 0 the top dot
    std::vector<std::uint8_t> memory_;  // one character code per cell
    int textLength_ = 0;
    std::int32_t lcdMode_ = 0;
    std::int16_t xPos_ = 0;
    std::int16_t yPos_ = 0;
    std::int16_t lcdData_ = 0;
    std::uint64_t generation_ = 0;
};

// The 6 columns of 8 dots (bit 0 top) of character code 0..255 in the
// display's character generator.
std::array<std::uint8_t, 6> glyphColumns(int code);

// Colours of the display chip's special-character labels.
inline constexpr Rgb kSpecCharLitColour = 0x000000;
inline constexpr Rgb kSpecCharDarkColour = fromBgrColour(0xD0D0);  // (208, 208, 0)
inline constexpr int kSpecCharCount = 19;

// The chips' outputs on the main window, process-wide; the main window's
// widgets paint from them.
struct PeripheryDisplays {
    // Port chip: LED row (0) and left and right level meters (1, 2), the
    // seven-segment digit and the 8 x 6 dot LCD.
    std::array<LedCtlState, 3> LedCtl{};
    Seg7LedCtlState Seg7LedCtl{};
    LcdCtlState LcdCtl{6, 8};
    // Display chip: ten digits (0 rightmost), the 96 x 32 LCD and the
    // special-character labels' foreground colours.
    std::array<Seg7LedCtlState, 10> TrSeg7LED{};
    LcdCtlState LCD{96, 32};
    std::array<Rgb, kSpecCharCount> SpecChar{};
    std::uint64_t specCharGeneration = 0;

    PeripheryDisplays() { SpecChar.fill(kSpecCharDarkColour); }
    void setSpecChar(int index, Rgb colour);
};

PeripheryDisplays& peripheryDisplays();

// Showing or hiding the display chip turns its indicators back to unlit.
void resetSpecCharColours(PeripheryDisplays& displays);

// The machine reset's part: the port chip's seven-segment digit to mode 0 and
// value 0, its LCD cleared; the display chip's digits to value 0 and then mode
// 0, its LCD cleared.
void clearPortChipOutputs();
void clearDisplayChipOutputs();

}  // namespace tw

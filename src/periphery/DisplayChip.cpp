/*
 * Decodes a register block into a plain struct, formats the value bytes as text, and lets command
 * bit 7 send that text to the seven-segment digits or to the dot LCD. The three DispIC functions
 * differ in where the registers come from, RAM or I2C, and in which steps they run. The text lives
 * in one shared buffer, which buildDisplayText refills before runSegments or runLcd reads it.
 * Output state sits in peripheryDisplays(), so a read-back depends on the cursor and mode that an
 * LCD command left there.
 */
#include "periphery/DisplayChip.h"

#include "core/IoPortMap.h"
#include "core/NumberText.h"
#include "core/SingleFloat.h"
#include "periphery/ChipRegisters.h"
#include "periphery/DisplayControls.h"

#include <cstdint>
#include <cstdio>

namespace tw {
namespace {

constexpr int kDisplayDevice = 2;
constexpr int kDigits = 10;
constexpr int kBlankCode = 16;  // SegCharCode(" ")
constexpr int kColonBit = 0x80;
constexpr int kPointBit = 0x40;

// What a display format blanks and decorates. firstDigit is added to the x register, and lastDigit
// is where commands 1, 2, 4, 5 and 8 stop.
struct Layout {
    std::uint16_t blanked;  // bit i: digit i is blanked
    std::uint16_t colons;
    std::uint16_t points;
    int firstDigit;
    int lastDigit;
};

// Packs digit numbers into a bit set: digits({4, 6}) gives 50H.
constexpr std::uint16_t digits(std::initializer_list<int> list) {
    std::uint16_t bits = 0;
    for (int d : list) bits = static_cast<std::uint16_t>(bits | (1u << d));
    return bits;
}

// Indexed by display format 0 to 5. No digit has both a colon and a point; runSegments relies on
// that, since setting one there drops the other.
constexpr Layout kLayouts[6] = {
    {0, 0, 0, 0, 9},
    {digits({0, 1, 2, 7, 8, 9}), digits({5}), 0, 3, 6},
    {digits({0, 1, 8, 9}), digits({4, 6}), 0, 2, 7},
    {digits({0, 9}), digits({5, 7}), digits({3}), 1, 8},
    {digits({0, 9}), 0, digits({5, 7}), 1, 8},
    {0, 0, digits({8}), 0, 9},
};
constexpr Layout kNoLayout = {0, 0, 0, 0, 0};

// ---- texts ----

void appendFmt2(std::string& text, std::uint32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u", static_cast<unsigned>(v));
    text += buffer;
}

// Str(v): a leading blank for a value of 0 or more, "-" for a negative one.
void appendStr(std::string& text, long long v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, v < 0 ? "%lld" : " %lld", v);
    text += buffer;
}

// FmtE(v) with every "+" turned into a blank; the decimal mark is always ".".
void appendFmtE(std::string& text, double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%+.4E", v);
    for (char* c = buffer; *c != '\0'; ++c) {
        if (*c == '+') *c = ' ';
        else if (*c == ',') *c = '.';
    }
    text += buffer;
}

// Pads or cuts on the left, so the lowest places of a number survive; cut() below keeps the start
// of the text instead.
void rightAlign(std::string& text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    else if (text.size() > width) text.erase(0, text.size() - width);
}

void cut(std::string& text, int count) {
    if (text.size() > static_cast<std::size_t>(count)) text.resize(static_cast<std::size_t>(count));
}

void appendHex(std::string& text, int value, int digitsWanted) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (int i = digitsWanted - 1; i >= 0; --i) text += kHex[(value >> (4 * i)) & 15];
}

}  // namespace

// Formats 0 to 2 cut the text to count themselves. For the LCD the other formats ignore count,
// while for the digits SegDisplayText gets it in every case. Formats 13 to 15 produce no text of
// their own.
void buildDisplayText(int format, bool forLcd, const std::array<int, 8>& raw, int count, std::string& text) {
    text.clear();
    std::array<int, 8> b{};
    for (std::size_t i = 0; i < 8; ++i) b[i] = raw[i] & 0xFF;
    const std::uint32_t word = (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
                               (static_cast<std::uint32_t>(b[2]) << 8) | static_cast<std::uint32_t>(b[3]);
    // The digits get ten places: 4294967295 has eleven characters with its leading blank, and
    // rightAlign drops just that blank. The LCD gets neither blank nor padding.
    auto number = [&](long long v) {
        appendStr(text, v);
        if (!forLcd) rightAlign(text, 10);
        else if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    };
    // 1234.56 gives " 1.2346E 03", eleven characters. Unlike number, this keeps the leading blank
    // for the LCD too.
    auto exponent = [&](double v) {
        appendFmtE(text, v);
        if (!forLcd) rightAlign(text, 11);
    };
    // Hundredths as whole numbers; bytes above 7FH count as unsigned.
    const std::uint32_t t = word;
    switch (format) {
    case 0:
        for (int v : b) text += static_cast<char>(v);
        cut(text, count);
        break;
    case 1:
        for (int i = 0; i < (forLcd ? 8 : 5); ++i) appendHex(text, b[static_cast<std::size_t>(i)], 2);
        cut(text, count);
        break;
    case 2:
        for (int v : b) appendHex(text, v & 15, 1);
        cut(text, count);
        break;
    case 3: number(b[0]); break;
    case 4: number(b[0] * 256 + b[1]); break;
    case 5: number(word); break;
    // The narrowing cast reads the bytes as two's complement: FFH gives -1 here, and FFH FEH gives
    // -2 in the next case.
    case 6: number(static_cast<std::int8_t>(b[0])); break;
    case 7: number(static_cast<std::int16_t>(b[0] * 256 + b[1])); break;
    case 8: exponent(static_cast<std::int32_t>(word)); break;
    case 9: exponent(floatPatternToValue(word)); break;
    case 10:
        // 4530000 hundredths are 755 minutes, so the LCD gets 12:35 and the digits 1235,
        // right-aligned. The digit text has no colon because the display format can light one.
        if (forLcd) {
            const std::uint32_t m = t / 100 / 60;
            appendFmt2(text, m / 60);
            text += ':';
            appendFmt2(text, m % 60);
        } else {
            const std::uint32_t m = t / 6000;
            appendFmt2(text, m / 60);
            appendFmt2(text, m % 60);
            rightAlign(text, 11);
        }
        break;
    case 11: {
        const std::uint32_t s = t / 100;
        const std::uint32_t h = s / 3600;
        const std::uint32_t mm = (s - 3600 * h) / 60;
        appendFmt2(text, h);
        if (forLcd) text += ':';
        appendFmt2(text, mm);
        if (forLcd) text += ':';
        appendFmt2(text, s - 3600 * h - 60 * mm);
        break;
    }
    // For 4531234, 12 hours leave 211234 and 35 minutes leave 1234, which splits into 12 seconds
    // and 34 hundredths: 12:35:12.34 on the LCD.
    case 12: {
        const std::uint32_t h = t / 360000;
        const std::uint32_t r = t - 360000 * h;
        const std::uint32_t mm = r / 6000;
        const std::uint32_t r2 = r - 6000 * mm;
        const std::uint32_t ss = r2 / 100;
        appendFmt2(text, h);
        if (forLcd) text += ':';
        appendFmt2(text, mm);
        if (forLcd) text += ':';
        appendFmt2(text, ss);
        if (forLcd) text += '.';
        appendFmt2(text, r2 - 100 * ss);
        break;
    }
    default:
        break;
    }
    if (!forLcd) text.assign(SegDisplayText(text, count));  // short: no new buffer
}

namespace {

struct DisplayRegisters {
    std::array<int, 8> bytes{};
    int bufferFormat = 0;
    int displayFormat = 0;
    int count = 0;
    int command = 0;
    int x = 0;
    int y = 0;
};

DisplayRegisters readRegisters(const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    DisplayRegisters d;
    for (std::size_t i = 0; i < 8; ++i) d.bytes[i] = r[p.DispValuePort[i]];
    const int mode = r[p.DispModePort];
    d.bufferFormat = mode & 15;
    d.displayFormat = (mode >> 4) & 15;
    // A remainder, not a limit: 10 stays 10, 11 becomes 0 and 255 becomes 2.
    d.count = r[p.DispCountsPort] % 11;
    d.command = r[p.DispCmdPort];
    d.x = r[p.DispXPosPort];
    d.y = r[p.DispYPosPort];
    return d;
}

// The text buffer reused by every call, so a run does not allocate per phase.
std::string& displayText() {
    static std::string text = [] {
        std::string s;
        s.reserve(64);
        return s;
    }();
    return text;
}

// ---- seven-segment digits ----

int digitValue(int i) { return peripheryDisplays().TrSeg7LED[static_cast<std::size_t>(i)].Value(); }
void setDigit(int i, int value) { peripheryDisplays().TrSeg7LED[static_cast<std::size_t>(i)].SetValue(value); }
// A new character code, the digit's point and colon kept.
void setCode(int i, int code) { setDigit(i, (digitValue(i) & 0xC0) + (code & 0x3F)); }
int codeOf(int i) { return digitValue(i) & 0x3F; }

// Applies the layout on every command, then runs the command itself. Commands 1, 2, 4, 5 and 8
// work upwards from digit x, or within x to last.
void runSegments(const DisplayRegisters& d) {
    const Layout& layout = d.displayFormat < 6 ? kLayouts[d.displayFormat] : kNoLayout;
    for (int i = 0; i < kDigits; ++i) {
        if ((layout.blanked >> i) & 1) setDigit(i, kBlankCode);
    }
    // Points and colons go out first, so those of an earlier display format do not linger on
    // digits the new layout leaves plain.
    for (int i = 0; i < kDigits; ++i) setDigit(i, digitValue(i) & 0x3F);
    for (int i = 0; i < kDigits; ++i) {
        if ((layout.colons >> i) & 1) setDigit(i, (digitValue(i) & 0x3F) + kColonBit);
        if ((layout.points >> i) & 1) setDigit(i, (digitValue(i) & 0x3F) + kPointBit);
    }
    // Display format 1 with x register 2 starts at digit 5. A start above last, such as 10, makes
    // the x-based loops do nothing.
    int x = (d.x + layout.firstDigit) % 11;
    int last = layout.lastDigit;
    for (auto& digit : peripheryDisplays().TrSeg7LED) digit.SetMode(1);

    int n = d.count;
    switch (d.command & 0x7F) {
    case 1: {
        const std::string& text = displayText();
        // Digit numbers run against the text, so it is read from its end: "123" at x 0 puts 3 on
        // digit 0 and 1 on digit 2. Digits beyond a short text keep their characters.
        std::size_t left = text.size();
        while (left > 0 && x <= last) setCode(x++, SegCharCode(std::string_view(&text[--left], 1)));
        break;
    }
    case 2:
        while (x <= last && n > 0) {
            setCode(x++, kBlankCode);
            --n;
        }
        break;
    case 4:
        while (x <= last && n > 0) {
            // Opens a gap at x, moving codes from the top down so that none is overwritten before
            // it is copied. The code on last falls out; points and colons stay in place.
            for (int i = last - 1; i >= x; --i) setCode(i + 1, codeOf(i));
            setCode(x++, kBlankCode);
            --n;
        }
        break;
    case 5:
        while (x <= last && n > 0) {
            // Closes up over the code at x and blanks the top digit. last shrinks with each pass,
            // so the loop ends with the range even if n is larger.
            for (int i = x; i < last; ++i) setCode(i, codeOf(i + 1));
            setCode(last--, kBlankCode);
            --n;
        }
        break;
    case 6:  // every digit blank, its point and colon kept
        for (int i = 0; i < kDigits; ++i) setCode(i, kBlankCode);
        break;
    case 7:  // every point and colon off, the characters kept
        for (int i = 0; i < kDigits; ++i) setDigit(i, codeOf(i));
        break;
    case 8:
        while (x <= last) setCode(x++, 8);
        break;
    case 9:
        for (int i = 0; i < kDigits; ++i) setDigit(i, SegCharCode(std::string_view("9876543210").substr(static_cast<std::size_t>(9 - i), 1)));
        break;
    case 10:
        for (int i = 0; i < kDigits; ++i) setDigit(i, SegCharCode(std::string_view(":.- FEDCBA").substr(static_cast<std::size_t>(9 - i), 1)));
        break;
    default:
        break;
    }
}

// ---- dot LCD ----

void runLcd(const DisplayRegisters& d) {
    LcdCtlState& lcd = peripheryDisplays().LCD;
    // Position and mode are set before the command is examined, so even one that draws nothing
    // moves the cursor; readBack depends on this.
    lcd.SetXPos(d.x % 96);
    lcd.SetYPos(d.y % 32);
    const int mode = d.displayFormat == 1 || d.displayFormat == 2 ? d.displayFormat : 0;
    lcd.SetLcdMode(mode);
    if (d.displayFormat > 2) return;
    std::string& text = displayText();
    // In dot mode only bit 0 of each character counts: "0" (30H) is a clear dot and "1" (31H) a
    // set one.
    const int mask = mode == 2 ? 1 : 255;
    switch (d.command & 0x7F) {
    case 1: lcd.SetData(text, 0, mask); return;
    case 8: lcd.ClearMemory(); return;
    case 9: lcd.InvertDisplay(); return;
    case 10: lcd.PlotCharMemory(); return;
    default: break;
    }
    const int c = d.command & 0x7F;
    if (mode == 0) {
        switch (c) {
        case 4: lcd.AppendChar(text); break;
        case 5: lcd.InsertChar(text); break;
        case 6: lcd.BackspaceChar(text); break;
        case 7: lcd.DeleteChar(text); break;
        case 16: lcd.CharSet1(); break;
        case 17: lcd.CharSet2(); break;
        case 18: lcd.CharSet3(); break;
        case 19: lcd.CharSet4(); break;
        default: break;
        }
        return;
    }
    if (c >= 4 && c <= 6) {
        // Commands 4, 5 and 6 become operations 1, 2 and 3 of combineColumn: set, clear and
        // toggle.
        lcd.SetData(text, c - 3, mask);
        return;
    }
    if (mode == 1) {
        if (c == 16) lcd.FillSquare(text);
        if (c == 17) lcd.DrawBorder(text);
    } else {
        if (c == 16) lcd.DrawLineTo(text);
        if (c == 17) lcd.DrawLine(text);
        if (c == 18) lcd.DrawCircle(text);
    }
}

// Steps 1 to 5 of a DMA read: the text, then the digits or the LCD.
void runDisplay(const DisplayRegisters& d) {
    // Bit 7 alone asks for nothing, so 80H leaves even the LCD cursor where it was.
    if ((d.command & 0x7F) == 0) return;
    const bool forLcd = (d.command & 0x80) != 0;
    buildDisplayText(d.bufferFormat, forLcd, d.bytes, d.count, displayText());
    if (forLcd) runLcd(d);
    else runSegments(d);
}

// Label 7 has no bit in these registers and keeps its colour.
void showSpecialCharacters(const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    PeripheryDisplays& out = peripheryDisplays();
    auto show = [&](int label, int flags, int bit) { out.setSpecChar(label, ((flags >> bit) & 1) ? kSpecCharLitColour : kSpecCharDarkColour); };
    const int first = r[p.DispSpecCharPort[2]];   // 7AH: labels 0 to 6
    const int second = r[p.DispSpecCharPort[1]];  // 79H: labels 8 to 15
    const int third = r[p.DispSpecCharPort[0]];   // 78H: labels 16 to 18
    for (int i = 0; i <= 6; ++i) show(i, first, i);
    for (int i = 0; i <= 7; ++i) show(8 + i, second, i);
    for (int i = 0; i <= 2; ++i) show(16 + i, third, i);
}

// True for command byte 82H in display formats 0 to 2. runLcd has no case for command 2, so there
// it only sets position and mode.
bool asksReadBack(const DisplayRegisters& d) { return (d.command & 0x80) != 0 && (d.command & 0x7F) == 2 && d.displayFormat <= 2; }

// The cell at the cursor: high byte, low byte, then six zeros.
void readBack(const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    LcdCtlState& lcd = peripheryDisplays().LCD;
    lcd.GetData();
    const int data = lcd.LcdData() & 0xFFFF;
    r.set(p.DispValuePort[0], data >> 8);
    r.set(p.DispValuePort[1], data & 0xFF);
    for (std::size_t i = 2; i < 8; ++i) r.set(p.DispValuePort[i], 0);
}

}  // namespace

void DispIC_DMARd() {
    const ChipRegisters r = ChipRegisters::ram();
    runDisplay(readRegisters(r));
    showSpecialCharacters(r);
}

// Sets no cursor itself: the cell read is the one where the last LCD command left the position, so
// DispIC_DMARd has to run first.
void DispIC_DMAWr() {
    const ChipRegisters r = ChipRegisters::ram();
    if (asksReadBack(readRegisters(r))) readBack(r);
}

// The read-back follows runDisplay, which places the cursor. The command is cleared last, so the
// same registers do not run it again on the next call.
void DispIC_I2CWrite() {
    const ChipRegisters r = ChipRegisters::i2c(kDisplayDevice);
    showSpecialCharacters(r);
    const DisplayRegisters d = readRegisters(r);
    runDisplay(d);
    if (asksReadBack(d)) readBack(r);
    r.set(ioPortMap().DispCmdPort, 0);
}

void DisplayChip::saveState() {
    const PeripheryDisplays& d = peripheryDisplays();
    saved_ = Outputs{d.TrSeg7LED, d.LCD, d.SpecChar};
}

void DisplayChip::restoreState() {
    PeripheryDisplays& d = peripheryDisplays();
    d.TrSeg7LED = saved_.digits;
    d.LCD = saved_.lcd;
    // Going through setSpecChar raises specCharGeneration for each colour that changes; copying
    // the array would not.
    for (int i = 0; i < kSpecCharCount; ++i) d.setSpecChar(i, saved_.specChar[static_cast<std::size_t>(i)]);
}

}  // namespace tw

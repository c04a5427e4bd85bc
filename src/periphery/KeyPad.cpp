/*
 * Keeps the state of one on-screen key pad: the look of its keys, the table of what each key
 * sends, and the queue of pressed keys. Choosing a layout arranges the key controls, fills in
 * colours, captions and code texts, and then copies them into the key table. Pushing a key reads
 * that table and queues its codes; popping moves the oldest queued key into the recent-key fields.
 * The functions share the single object from keyPad(), and those that alter the look raise its
 * generation only when something differs.
 */
#include "periphery/KeyPad.h"

#include "core/MachineState.h"

#include <algorithm>

namespace tw {
namespace {

// One layout as "|"-separated lists. Each list needs columns * rows elements in key order, row by
// row, because a key finds its entry by its own number.
struct LayoutLists {
    int columns;
    int rows;
    std::string colours;
    std::string captions;
    std::string codes;
};

struct Row {
    const char* colours;
    const char* captions;
    const char* codes;
};

// The calculator block of layouts 3 to 5, seven keys a row.
constexpr Row kCalculatorRows[10] = {
    {"0|0|0|0|14|8|12", "PF #1|PF #2|PF #3|PF #4|2ndF|hyp|CE C", "&HF0|&HF1|&HF2|&HF3|&H01|&H11|&H02"},
    {"8|8|8|8|8|8|8", "7|8|9|/|sin|cos|tan", "&H37|&H38|&H39|&H2F|&H90|&H91|&H92"},
    {"8|8|8|8|8|8|8", "4|5|6|*|exp|ten|y^x", "&H34|&H35|&H36|&H2A|&H93|&H94|&H95"},
    {"8|8|8|8|8|8|8", "1|2|3|-|sqr|squ|rec", "&H31|&H32|&H33|&H2D|&H96|&H97|&H98"},
    {"8|8|8|8|8|8|8", "0|+/-|.|+|[{(|)}]|=", "&H30|&H1A|&H2E|&H2B|&H28|&H29|&H3D"},
    {"8|8|8|8|8|8|8", "^|v|<<|>>|INS|STO|RTN", "&H04|&H05|&H0F|&H0E|&H0B|&H07|&H0D"},
    {"8|8|8|8|8|8|8", "A|B|C|D|E|F|G", "&H41|&H42|&H43|&H44|&H45|&H46|&H47"},
    {"8|8|8|8|8|8|8", "H|I|J|K|L|M|N", "&H48|&H49|&H4A|&H4B|&H4C|&H4D|&H4E"},
    {"8|8|8|8|8|8|8", "O|P|Q|R|S|T|U", "&H4F|&H50|&H51|&H52|&H53|&H54|&H55"},
    {"8|8|8|8|8|8|8", "V|W|X|Y|Z|,|SPC", "&H56|&H57|&H58|&H59|&H5A|&H2C|&H20"},
};
constexpr const char* kAlphaRow0Captions = "PF1|PF2|PF3|PF4|2ndF|hyp|CEC";

// Joins the first `rows` rows of the block into one list per property. The separator goes before
// each row but the first, so no empty element arises between rows. With `alpha` only the captions
// of the top row change; its codes and colours stay the same.
LayoutLists calculator(int rows, bool alpha) {
    LayoutLists l{7, rows, {}, {}, {}};
    for (int i = 0; i < rows; ++i) {
        const char* sep = i == 0 ? "" : "|";
        l.colours += sep;
        l.colours += kCalculatorRows[i].colours;
        l.captions += sep;
        l.captions += i == 0 && alpha ? kAlphaRow0Captions : kCalculatorRows[i].captions;
        l.codes += sep;
        l.codes += kCalculatorRows[i].codes;
    }
    return l;
}

const std::array<LayoutLists, 6>& layouts() {
    // Built once on first use and then kept, so the lists can be passed on as string views without
    // copying.
    static const std::array<LayoutLists, 6> all = {
        LayoutLists{1, 5, "8|8|8|0|0", "PF#0|PF#1|PF#2|PF#3|PF#4", "&HF0|&HF1|&HF2|&HF3|&HF4"},
        LayoutLists{3, 5, "0|0|0|8|8|8|8|8|8|8|8|8|8|8|8", "PF #1|PF #2|PF #3|1|2|3|4|5|6|7|8|9|*|0|#",
                    "&HF0|&HF1|&HF2|&H31|&H32|&H33|&H34|&H35|&H36|&H37|&H38|&H39|&H2A|&H30|&H23"},
        LayoutLists{4, 5, "12|14|10|9|8|8|8|0|8|8|8|0|8|8|8|0|8|8|8|0",
                    "PF #1|PF #2|PF #3|PF #4|7|8|9|/|4|5|6|*|1|2|3|-|0|+/-|.|+",
                    "&HF0|&HF1|&HF2|&HF3|&H37|&H38|&H39|&H2F|&H34|&H35|&H36|&H2A|&H31|&H32|&H33|&H2D|&H30|&H1A|&H2E|&H2B"},
        calculator(5, false),
        calculator(6, false),
        calculator(10, true),
    };
    return all;
}

// Visits keys first to last (both taken modulo 80) in the direction of their sign.
template <typename Visit>
void forKeys(int first, int last, Visit&& visit) {
    // A last key below the first runs downwards: 5 to 2 visits 5, 4, 3, 2. The remainder of a
    // negative number stays negative in C++, so the range test in the loop skips such keys.
    first %= kPadKeys;
    last %= kPadKeys;
    const int step = last >= first ? 1 : -1;
    for (int k = first;; k += step) {
        if (k >= 0 && k < kPadKeys) visit(k);
        if (k == last) break;
    }
}

// Element `index` of a "|"-separated list (empty when the list is shorter).
std::string_view element(std::string_view list, int index) {
    // Steps over `index` separators: element 2 of "7|8|9" starts after the second bar and runs to
    // the end of the list.
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t bar = list.find('|', start);
        if (bar == std::string_view::npos) return {};
        start = bar + 1;
    }
    const std::size_t end = list.find('|', start);
    return list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The element's number rounded to a whole number ("12", " 9"); no number reads 0.
int numberOf(std::string_view text) {
    double v = 0;
    // A scale of 0 means no decimal point has been seen yet; afterwards it is the weight of the
    // last decimal digit.
    double scale = 0;
    bool negative = false;
    for (char ch : text) {
        if (ch == '-' && v == 0 && scale == 0) negative = true;
        else if (ch == '.' && scale == 0) scale = 1;
        else if (ch >= '0' && ch <= '9') {
            // The cap keeps a long row of digits within what the conversion to int below can hold.
            if (scale == 0) v = std::min(v * 10 + (ch - '0'), 1e6);
            else v += (ch - '0') * (scale /= 10);
        } else if (ch != ' ') break;
    }
    // Rounding is done before the sign is applied, so halves move away from zero: "2.5" gives 3
    // and "-2.5" gives -3.
    const int n = static_cast<int>(v + 0.5);
    return negative ? -n : n;
}

// The value of a code text "&Hxx" (up to four hexadecimal digits).
int hexCodeOf(std::string_view tag) {
    // The prefix is optional. Reading stops at the first character that is not a hexadecimal
    // digit, so "&H2F" gives 47 and an empty text 0.
    if (tag.size() >= 2 && tag[0] == '&' && (tag[1] == 'H' || tag[1] == 'h')) tag.remove_prefix(2);
    int v = 0;
    for (std::size_t i = 0; i < tag.size() && i < 4; ++i) {
        const char ch = tag[i];
        int digit;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        else if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        else break;
        v = v * 16 + digit;
    }
    return v;
}

// Sets `changed` only on a real difference and never clears it, so one flag can gather many
// assignments and the caller raises the generation at most once.
template <typename T>
void assign(T& target, const T& value, bool& changed) {
    if (target == value) return;
    target = value;
    changed = true;
}

void assignText(std::string& target, std::string_view value, bool& changed) {
    if (target == value) return;
    target.assign(value);  // short texts stay in the string's own buffer
    changed = true;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

KeyPadState::KeyPadState() {
    for (int k = 0; k < kPadKeys; ++k) {
        KeyControl& c = PF[static_cast<std::size_t>(k)];
        // Two hexadecimal digits of the key number: key 0 reads "T00" and key 79 "T4F".
        c.caption = std::string("T") + kHexDigits[k >> 4] + kHexDigits[k & 15];
        c.tag = "&H00";
    }
}

KeyPadState& keyPad() {
    static KeyPadState pad;
    return pad;
}

Rgb keyColourOfCode(int code) {
    static constexpr Rgb kPalette[16] = {
        0x404040, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // Only the low four bits count, so 17 gives the colour of 1 and -1 that of 15.
    return kPalette[code & 15];
}

void KeyPad_HideKeys(int first, int last) {
    KeyPadState& pad = keyPad();
    bool changed = false;
    forKeys(first, last, [&](int k) { assign(pad.PF[static_cast<std::size_t>(k)].visible, false, changed); });
    if (changed) ++pad.generation;
}

void KeyPad_ShowKeys(int first, int last) {
    KeyPadState& pad = keyPad();
    bool changed = false;
    forKeys(first, last, [&](int k) {
        KeyControl& c = pad.PF[static_cast<std::size_t>(k)];
        assign(c.visible, true, changed);
        assign(c.enabled, true, changed);
    });
    if (changed) ++pad.generation;
}

void KeyPad_ArrangeKeys(int columns, int rows, int gapUnits) {
    KeyPadState& pad = keyPad();
    // Reduces to 1 to 8 columns and 1 to 10 rows, so c * r stays within the 80 keys: 10 columns
    // become 1, and 12 rows become 1.
    int c = columns <= 0 ? 1 : columns % 9;
    int r = rows <= 0 ? 1 : rows % 11;
    // 9 columns or 11 rows would reduce to none and divide by zero below.
    if (c == 0) c = 1;
    if (r == 0) r = 1;
    const int g = gapUnits * 15;
    const int W = pad.frameWidth;
    const int H = pad.frameHeight;
    // Hiding and showing change only what differs, so a rebuild of the same layout costs no repaint.
    bool changed = false;
    for (int k = c * r; k < kPadKeys; ++k) assign(pad.PF[static_cast<std::size_t>(k)].visible, false, changed);
    for (int k = 0; k < c * r; ++k) {
        assign(pad.PF[static_cast<std::size_t>(k)].visible, true, changed);
        assign(pad.PF[static_cast<std::size_t>(k)].enabled, true, changed);
    }
    // The frame less its gaps and a reserve is shared out, then rounded down to a multiple of 15.
    // A frame 4500 wide with 3 columns and gap 15 gives (4500 - 30 - 105) / 3 = 1455.
    const int w = ((W - (c - 1) * g - 105) / c) / 15 * 15;
    const int h = ((H - (r - 1) * g - 300) / r) / 15 * 15;
    // About 7/15 of the spare width goes to the left, slightly less than half. In the example
    // above 105 is spare, so the keys start at 49 and 56 remains on the right.
    const int x0 = ((W - c * w - (c - 1) * g) / 15) * 7;
    const int y0 = ((H - r * h - (r - 1) * g) / 15) * 7;
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            KeyControl& key = pad.PF[static_cast<std::size_t>(j + c * i)];
            assign(key.left, j * (w + g) + x0, changed);
            assign(key.width, w, changed);
            assign(key.top, i * (h + g) + y0 + 105, changed);
            assign(key.height, h, changed);
        }
    }
    if (changed) ++pad.generation;
}

void KeyPad_SetColors(int first, int last, std::string_view list) {
    KeyPadState& pad = keyPad();
    bool changed = false;
    forKeys(first, last, [&](int k) {
        // The list is indexed by key number, not by distance from `first`, so keys 10 to 12 take
        // elements 10 to 12. A missing element reads as colour 0, which is dark grey with white
        // text.
        const int n = numberOf(element(list, k));
        KeyControl& c = pad.PF[static_cast<std::size_t>(k)];
        assign(c.back, keyColourOfCode(n), changed);
        assign(c.fore, n != 0 ? Rgb{0x000000} : Rgb{0xFFFFFF}, changed);
    });
    if (changed) ++pad.generation;
}

void KeyPad_SetCaptions(int first, int last, std::string_view list) {
    KeyPadState& pad = keyPad();
    bool changed = false;
    forKeys(first, last, [&](int k) { assignText(pad.PF[static_cast<std::size_t>(k)].caption, element(list, k), changed); });
    if (changed) ++pad.generation;
}

void KeyPad_SetKeyCodes(int first, int last, std::string_view list) {
    KeyPadState& pad = keyPad();
    bool changed = false;
    forKeys(first, last, [&](int k) { assignText(pad.PF[static_cast<std::size_t>(k)].tag, element(list, k), changed); });
    if (changed) ++pad.generation;
}

void KeyPad_BuildKeyTable(int columns, int rows) {
    KeyPadState& pad = keyPad();
    // The limits keep c * r within the 80 table entries, and at most 8 columns keep the column
    // within the low three bits of the scan code.
    const int c = std::clamp(columns, 1, 8);
    const int r = std::clamp(rows, 1, 10);
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            const int k = j + c * i;
            const KeyControl& control = pad.PF[static_cast<std::size_t>(k)];
            KeyEintrag& e = pad.KeyTable[static_cast<std::size_t>(k)];
            // The scan code is 128 plus eight times the row plus the column: row 2, column 3 gives
            // 147. KeyPad_PushKey() takes the row and column back out of these bits.
            e.ScanCode = static_cast<std::int16_t>(128 + (i % 32) * 8 + j);
            e.ControlIndex = static_cast<std::int16_t>(k);
            e.BackColor = static_cast<double>(control.back);
            if (e.Caption != control.caption) e.Caption = control.caption;
            e.ASCIICode = static_cast<std::int16_t>(hexCodeOf(control.tag));
        }
    }
    // Entries past this count keep what an earlier, larger layout put there; asciiOfScanCode()
    // stops here so as not to find them.
    pad.layoutKeys = c * r;
}

void KeyPad_SetLayout(int layout) {
    const auto& all = layouts();
    // A number outside 1 to 5 selects layout 0.
    const LayoutLists& l = all[static_cast<std::size_t>(layout >= 1 && layout <= 5 ? layout : 0)];
    KeyPad_ArrangeKeys(l.columns, l.rows, 1);
    const int last = l.columns * l.rows - 1;
    KeyPad_SetColors(0, last, l.colours);
    KeyPad_SetCaptions(0, last, l.captions);
    KeyPad_SetKeyCodes(0, last, l.codes);
    // Must come last, as it copies the colours, captions and code texts set just above into the
    // key table.
    KeyPad_BuildKeyTable(l.columns, l.rows);
}

void KeyPad_PushKey(int key) {
    if (key < 0 || key >= kPadKeys) return;
    KeyPadState& pad = keyPad();
    const KeyEintrag& e = pad.KeyTable[static_cast<std::size_t>(key)];
    if (pad.KeyIRQEnable == 1) machine().IRQRequest[kKeyboardIrq] = 1;
    // Bits 3 to 6 of the scan code hold the row, so only top-row keys are sticky. Each press
    // toggles the bit of the key's column: scan code 130 flips bit 2, and a second press flips it
    // back.
    if (pad.KeyStickyMode == 1 && (e.ScanCode & 0x78) == 0) pad.KeySticky ^= 1 << (e.ScanCode & 7);
    const QueuedKey pressed{key, e.ScanCode, e.ASCIICode};
    if (pad.KeyBuffered == 1) {
        // When the queue is full the new key is dropped and the older ones stay.
        if (pad.KeyQueueCount < kKeyQueueSize) pad.KeyQueue[static_cast<std::size_t>(pad.KeyQueueCount++)] = pressed;
    } else if (pad.KeyQueueCount <= 0) {
        pad.KeyQueue[0] = pressed;
        pad.KeyQueueCount = 1;
    } else {
        pad.KeyQueueCount = 1;  // only the oldest key stays queued
    }
}

void KeyPad_PopKey() {
    KeyPadState& pad = keyPad();
    // With nothing queued the recent codes become 0, so the previous key is not read a second
    // time.
    if (pad.KeyQueueCount < 1) {
        pad.KeyRecentCode = 0;
        pad.KeyRecentASCII = 0;
        pad.KeyQueueCount = 0;
        return;
    }
    pad.KeyRecentCode = pad.KeyQueue[0].scanCode;
    pad.KeyRecentASCII = pad.KeyQueue[0].asciiCode;
    // The oldest key is always at index 0, so the rest move down one place and the freed last slot
    // is blanked.
    std::copy(pad.KeyQueue.begin() + 1, pad.KeyQueue.end(), pad.KeyQueue.begin());
    pad.KeyQueue.back() = QueuedKey{};
    pad.KeyQueueCount = std::min(pad.KeyQueueCount, kKeyQueueSize) - 1;
    // Requests the interrupt again while keys remain, so a program that takes one key per
    // interrupt still gets to the rest.
    if (pad.KeyIRQEnable == 1 && pad.KeyQueueCount > 0) machine().IRQRequest[kKeyboardIrq] = 1;
}

int asciiOfScanCode(int scanCode) {
    const KeyPadState& pad = keyPad();
    // Searches the current layout only. In layout 0, with one column, scan code 136 is key 1 and
    // gives F1H; an unknown scan code gives 0.
    for (int k = 0; k < pad.layoutKeys; ++k) {
        const KeyEintrag& e = pad.KeyTable[static_cast<std::size_t>(k)];
        if (e.ScanCode == scanCode) return e.ASCIICode;
    }
    return 0;
}

void resetKeyPadState() {
    // Goes through the normal layout change, so the controls and the key table are rebuilt
    // together before the modes are switched off.
    KeyPad_SetLayout(0);
    KeyPadState& pad = keyPad();
    pad.KeyRecentCode = 0;
    pad.KeyRecentASCII = 0;
    pad.KeySticky = 0;
    pad.KeyQueue.fill(QueuedKey{});
    pad.KeyQueueHead = 0;
    pad.KeyQueueTail = 0;
    pad.KeyPadLayout = 0;
    pad.KeyIRQEnable = 0;
    pad.KeyStickyMode = 0;
    pad.KeyBuffered = 0;
}

}  // namespace tw

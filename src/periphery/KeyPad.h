#pragma once
// The on-screen key pad that the keyboard chip reads: 80 keys PF(0..79) in a
// frame, six layouts, a queue of up to eight pressed keys and the sticky
// flags. Plain state; the key pad widget paints PF and reports clicks.
#include "core/BgrColour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

inline constexpr int kPadKeys = 80;
inline constexpr int kKeyQueueSize = 8;
inline constexpr int kKeyboardIrq = 3;

struct KeyEintrag {
    std::int16_t ScanCode = 0;   // 128 + (row mod 32) * 8 + column
    std::int16_t ASCIICode = 0;  // the value of the key's code text
    std::string Caption;
    double BackColor = 0;        // 0xRRGGBB
    std::int16_t ControlIndex = 0;
};

// What a key's box PF(k) shows; places and sizes in twips within the frame.
struct KeyControl {
    std::string caption;
    std::string tag;  // the code text, "&H" and two hexadecimal digits
    Rgb back = 0xC0C0C0;
    Rgb fore = 0x000000;
    bool visible = true;
    bool enabled = true;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A pressed key as it was pressed: later layout changes do not change what it delivers.
struct QueuedKey {
    int index = 0;
    int scanCode = 0;
    int asciiCode = 0;
};

inline constexpr int kKeyPadFrameWidth = 3255;   // twips
inline constexpr int kKeyPadFrameHeight = 3795;

struct KeyPadState {
    std::array<KeyEintrag, kPadKeys> KeyTable{};
    std::array<KeyControl, kPadKeys> PF{};
    int frameWidth = kKeyPadFrameWidth;
    int frameHeight = kKeyPadFrameHeight;
    int layoutKeys = 0;  // columns x rows of the layout built last

    int KeyPadLayout = 0;
    std::array<QueuedKey, kKeyQueueSize> KeyQueue{};
    int KeyQueueCount = 0;
    int KeySticky = 0;
    int KeyRecentCode = 0;
    int KeyRecentASCII = 0;
    int KeyIRQEnable = 0;
    int KeyStickyMode = 0;
    int KeyBuffered = 0;
    // The keyboard chip's ring pointers during an update.
    int KeyQueueHead = 0;
    int KeyQueueTail = 0;

    // Grows with every change of what PF shows.
    std::uint64_t generation = 0;

    KeyPadState();
};

KeyPadState& keyPad();

// Builds layout 0 to 5 (any other value: 0). Leaves the queue, the sticky
// flags and KeyPadLayout alone.
void KeyPad_SetLayout(int layout);
void KeyPad_ArrangeKeys(int columns, int rows, int gapUnits);
void KeyPad_SetColors(int first, int last, std::string_view list);
void KeyPad_SetCaptions(int first, int last, std::string_view list);
void KeyPad_SetKeyCodes(int first, int last, std::string_view list);
void KeyPad_HideKeys(int first, int last);
void KeyPad_ShowKeys(int first, int last);
void KeyPad_BuildKeyTable(int columns, int rows);
// A click on key k (0..79; others are ignored).
void KeyPad_PushKey(int key);
// The oldest queued key into KeyRecentCode and KeyRecentASCII (0 and 0 when none).
void KeyPad_PopKey();

// The background colour of a colour code; codes 0 and 8 are the pad's greys.
Rgb keyColourOfCode(int code);

// The ASCII code of the current layout's key with this scan code, 0 when none has it.
int asciiOfScanCode(int scanCode);

// The program start's key-pad part: layout 0, the queue, flags and recent key cleared.
void resetKeyPadState();

}  // namespace tw

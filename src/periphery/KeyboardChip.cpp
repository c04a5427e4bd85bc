/*
 * Carries pressed keys from the key pad's queue into the chip's registers, in RAM or on I2C. The
 * mode register is decoded before a command runs, since the command picks its path by the decoded
 * buffer switch. Unbuffered, one key is popped straight into the code registers; buffered, the
 * whole queue moves into the register ring and one key is taken from it. Both paths also publish
 * the sticky flags.
 */
#include "periphery/KeyboardChip.h"

#include "core/IoPortMap.h"
#include "periphery/ChipRegisters.h"
#include "periphery/KeyPad.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

constexpr int kKeyboardDevice = 6;
constexpr int kRing = 8;

// What the chip itself wrote into each ring cell, per register file (RAM,
// I2C): a cell still holding that code delivers the ASCII value of the key
// that was pressed, whatever layout is shown when it is taken.
struct RingShadow {
    // -1 equals no register byte, so an unused cell falls back to the current layout's ASCII
    // lookup.
    int code = -1;
    int ascii = 0;
};
std::array<std::array<RingShadow, kRing>, 2> g_shadow{};

std::array<RingShadow, kRing>& shadowOf(const ChipRegisters& r) { return g_shadow[r.isI2C() ? 1 : 0]; }

// Mode 2BH, for example, carries layout 3 in its low bits and gives IRQ enable 1, sticky 0 and
// buffered 1.
void decodeSwitches(int mode) {
    KeyPadState& pad = keyPad();
    pad.KeyIRQEnable = (mode >> 3) & 1;
    pad.KeyStickyMode = (mode >> 4) & 1;
    pad.KeyBuffered = (mode >> 5) & 1;
}

void decodeModeDma(int mode) {
    KeyPadState& pad = keyPad();
    const int type = mode & 7;
    if (type != pad.KeyPadLayout) {
        // Types 6 and 7 build layout 0 and so never equal the stored layout.
        pad.KeyPadLayout = type <= 5 ? type : 0;
        // Rebuilding only on a change spares the keys' set-up on DMA accesses that keep the
        // layout.
        KeyPad_SetLayout(pad.KeyPadLayout);
    }
    decodeSwitches(mode);
}

void updateBuffered(const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    KeyPadState& pad = keyPad();
    auto& shadow = shadowOf(r);
    pad.KeyRecentCode = 0;
    pad.KeyRecentASCII = 0;
    r.set(p.KeyCodePort, 0);
    r.set(p.KeyASCIIPort, 0);
    std::array<int, kRing> ring{};
    for (int i = 0; i < kRing; ++i) ring[static_cast<std::size_t>(i)] = r[p.KeyBufferPort[static_cast<std::size_t>(i)]];
    int tail = r[p.KeyTailPort];
    int head = r[p.KeyHeadPort];
    pad.KeyQueueTail = tail;
    pad.KeyQueueHead = head;
    const int queued = std::min(pad.KeyQueueCount, kKeyQueueSize);
    for (int i = 0; i < queued; ++i) {
        QueuedKey& key = pad.KeyQueue[static_cast<std::size_t>(i)];
        // One cell stays free so that a full ring differs from an empty one: with head 0 and tail
        // 7 the next tail would equal the head, so the ring holds seven keys at most.
        if ((tail + 1) % kRing != head % kRing) {
            const auto cell = static_cast<std::size_t>(tail % kRing);
            ring[cell] = key.scanCode & 0xFF;
            // The code is masked as in the ring, or the comparison below would fail for codes over
            // 255.
            shadow[cell] = RingShadow{key.scanCode & 0xFF, key.asciiCode};
            tail = (tail + 1) % kRing;
        }
        key = QueuedKey{};  // taken, or lost in a full ring
    }
    pad.KeyQueueCount = 0;
    // Taking follows filling, so a key pressed while the ring was empty is delivered in this same
    // update. One key leaves per command; the rest wait in the registers.
    if (tail % kRing != head % kRing) {
        const auto cell = static_cast<std::size_t>(head % kRing);
        const int code = ring[cell];
        const int ascii = shadow[cell].code == code ? shadow[cell].ascii : asciiOfScanCode(code);
        pad.KeyRecentCode = code;
        pad.KeyRecentASCII = ascii;
        r.set(p.KeyCodePort, code);
        r.set(p.KeyASCIIPort, ascii);
        head = (head + 1) % kRing;
    }
    pad.KeyQueueTail = tail;
    pad.KeyQueueHead = head;
    r.set(p.KeyHeadPort, head);
    r.set(p.KeyTailPort, tail);
    for (int i = 0; i < kRing; ++i) r.set(p.KeyBufferPort[static_cast<std::size_t>(i)], ring[static_cast<std::size_t>(i)]);
    r.set(p.KeyStickyPort[0], 0);
    r.set(p.KeyStickyPort[1], pad.KeySticky);
}

void updateUnbuffered(const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    KeyPad_PopKey();
    const KeyPadState& pad = keyPad();
    r.set(p.KeyCodePort, pad.KeyRecentCode);
    r.set(p.KeyASCIIPort, pad.KeyRecentASCII);
    r.set(p.KeyStickyPort[0], 0);
    r.set(p.KeyStickyPort[1], pad.KeySticky);
}

void clearBuffer(const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    KeyPadState& pad = keyPad();
    pad.KeyRecentCode = 0;
    pad.KeyRecentASCII = 0;
    pad.KeySticky = 0;
    pad.KeyQueueTail = 0;
    pad.KeyQueueHead = 0;
    for (int port : {p.KeyCodePort, p.KeyASCIIPort, p.KeyStickyPort[0], p.KeyStickyPort[1], p.KeyHeadPort, p.KeyTailPort}) r.set(port, 0);
    // Unbuffered, only the first buffer register is zeroed. Keys still waiting in the pad's queue
    // are kept.
    const int cells = pad.KeyBuffered == 1 ? kRing : 1;
    for (int i = 0; i < cells; ++i) r.set(p.KeyBufferPort[static_cast<std::size_t>(i)], 0);
    shadowOf(r).fill(RingShadow{});
}

void runCommand(const ChipRegisters& r, int command) {
    if (command == 1) {
        if (keyPad().KeyBuffered == 1) updateBuffered(r);
        else updateUnbuffered(r);
    } else if (command == 2) {
        clearBuffer(r);
    }
}

}  // namespace

void KeyPadIC_DMARd() { decodeModeDma(ChipRegisters::ram()[ioPortMap().KeyModePort]); }

void KeyPadIC_DMAWr() {
    const ChipRegisters r = ChipRegisters::ram();
    decodeModeDma(r[ioPortMap().KeyModePort]);
    runCommand(r, r[ioPortMap().KeyCmdPort]);
}

void KeyPadIC_I2CWrite() {
    const IoPortMap& p = ioPortMap();
    const ChipRegisters r = ChipRegisters::i2c(kKeyboardDevice);
    const int mode = r[p.KeyModePort];
    const int command = r[p.KeyCmdPort];
    KeyPadState& pad = keyPad();
    pad.KeyPadLayout = (mode & 7) > 5 ? 0 : mode & 7;
    KeyPad_SetLayout(pad.KeyPadLayout);
    decodeSwitches(mode);
    runCommand(r, command);
    // Clearing the command keeps a later transfer from running it again unless it is written anew.
    r.set(p.KeyCmdPort, 0);
}

}  // namespace tw

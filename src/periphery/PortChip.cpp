/*
 * Turns the port registers into display states. A DMA read works on RAM and an I2C write on the
 * device's own registers, and both go through the same helpers for meters, segment and LCD. The
 * LCD helper sets the mode before it looks at the command, because the mode decides what a command
 * does.
 */
#include "periphery/PortChip.h"

#include "core/IoPortMap.h"
#include "periphery/ChipRegisters.h"
#include "periphery/DisplayControls.h"

namespace tw {
namespace {

constexpr int kPortDevice = 1;

void showLevelMeters(PeripheryDisplays& d, const ChipRegisters& r, int mode) {
    const IoPortMap& p = ioPortMap();
    d.LedCtl[1].SetMode(mode);
    d.LedCtl[2].SetMode(mode);
    d.LedCtl[1].SetValue(r[p.PegelPort[0]]);
    d.LedCtl[2].SetValue(r[p.PegelPort[1]]);
}

void showSegment(PeripheryDisplays& d, const ChipRegisters& r, int mode) {
    const IoPortMap& p = ioPortMap();
    d.Seg7LedCtl.SetMode(mode);
    // Three high bits and eight low bits form an 11-bit value: registers 0AH and 41H give 2 * 256
    // + 65 = 577.
    d.Seg7LedCtl.SetValue((r[p.Segment7Port[0]] & 7) * 256 + r[p.Segment7Port[1]]);
}

void runLcd(LcdCtlState& lcd, const ChipRegisters& r) {
    const IoPortMap& p = ioPortMap();
    // The remainder folds the register onto modes 0 to 2, so 5 becomes 2; mode 2 runs no command.
    lcd.SetLcdMode(r[p.LCD8x6ModePort] % 3);
    const int mode = lcd.LcdMode();
    const int command = r[p.LCD8x6CmdPort];
    if (mode == 0) {
        lcd.SetXPos(0);
        lcd.SetYPos(0);
        lcd.SetLcdData(r[p.LCD8x6Port[0]]);
        if (command == 1) lcd.SetCharAt(lcd.LcdData(), lcd.XPos(), lcd.YPos(), 0, 255);
    } else if (mode == 1 && command == 1) {
        lcd.SetYPos(0);
        for (int x = 0; x < 6; ++x) {
            lcd.SetXPos(x);
            lcd.SetLcdData(r[p.LCD8x6Port[static_cast<std::size_t>(x)]]);
            lcd.SetByteAt(lcd.LcdData(), lcd.XPos(), lcd.YPos(), 0, 255);
        }
    }
    if (mode == 0 || mode == 1) {
        if (command == 2) lcd.InvertDisplay();
        if (command == 3) lcd.ClearDisplay();
    }
}

}  // namespace

void PortChip::saveState() {
    // The displays hold what was last shown, which the registers may no longer match, so their
    // states are copied.
    const PeripheryDisplays& d = peripheryDisplays();
    saved_ = Outputs{d.LedCtl, d.Seg7LedCtl, d.LcdCtl};
}

void PortChip::restoreState() {
    PeripheryDisplays& d = peripheryDisplays();
    d.LedCtl = saved_.leds;
    d.Seg7LedCtl = saved_.segment;
    d.LcdCtl = saved_.lcd;
}

void PortIC_DMARd() {
    const IoPortMap& p = ioPortMap();
    const ChipRegisters r = ChipRegisters::ram();
    PeripheryDisplays& d = peripheryDisplays();
    d.LedCtl[0].SetMode(r[p.Port8BitModePort] & 1);
    d.LedCtl[0].SetValue(r[p.Port8BitPort]);
    showLevelMeters(d, r, r[p.PegelModePort] & 1);
    showSegment(d, r, r[p.Segment7ModePort] % 3);
    // The command stays in its register, so a further DMA read runs it again until the register
    // changes.
    runLcd(d.LcdCtl, r);
}

void PortIC_I2CWrite() {
    const IoPortMap& p = ioPortMap();
    const ChipRegisters r = ChipRegisters::i2c(kPortDevice);
    PeripheryDisplays& d = peripheryDisplays();
    d.LedCtl[0].SetMode(r[p.Port8BitModePort]);
    d.LedCtl[0].SetValue(r[p.Port8BitPort]);
    showSegment(d, r, r[p.Segment7ModePort]);
    showLevelMeters(d, r, r[p.PegelModePort]);
    runLcd(d.LcdCtl, r);
    r.set(p.LCD8x6CmdPort, 0);
}

}  // namespace tw

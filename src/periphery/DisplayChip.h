#pragma once
// The display chip (70H..7FH, DMA bit 1, I2C device 2): builds a text from
// its eight value bytes by one of thirteen buffer formats and writes it to
// the ten seven-segment digits (command bit 7 clear) or hands it to the
// 96 x 32 dot LCD (bit 7 set); shows the nineteen special characters; reads
// an LCD cell back into the value bytes.
#include "periphery/Chip.h"
#include "periphery/DisplayControls.h"

#include <array>
#include <string>

namespace tw {

enum class BufferFormat : int {
    ByteToASCII, NibbleToBCD, ByteToBCD, UnSigned1Byte, UnSigned2Byte, UnSigned4Byte,
    Signed1Byte, Signed2Byte, Signed4ByteExp, ShortRealExp, TimeHM, TimeHMS, TimeHMSC,
};

enum class DisplayFormat : int {
    PlainDigits, HourMinute, HourMinuteSecond, TimeHundredths, DateDots, ExponentDigits,
};

// The DisplayText of buffer format `format` (0..15) for the digits
// (forLcd false, ending in SegDisplayText(text, count)) or the LCD.
// `bytes` are the value bytes 0..7 (each used And FFH); count is 0..10.
void buildDisplayText(int format, bool forLcd, const std::array<int, 8>& bytes, int count, std::string& text);

void DispIC_DMARd();     // registers 70H..7FH to the digits or the LCD, then the special characters
void DispIC_DMAWr();     // the LCD cell at the cursor into 70H, 71H; 72H..77H cleared
void DispIC_I2CWrite();  // the same work on I2C registers 0..15 of device 2; register 14 cleared

class DisplayChip final : public PeripheralChip {
public:
    void dmaRead() override { DispIC_DMARd(); }
    void dmaWrite() override { DispIC_DMAWr(); }
    void i2cWrite() override { DispIC_I2CWrite(); }
    void clearOutputs() override { clearDisplayChipOutputs(); }
    void saveState() override;
    void restoreState() override;

private:
    struct Outputs {
        std::array<Seg7LedCtlState, 10> digits{};
        LcdCtlState lcd{96, 32};
        std::array<Rgb, kSpecCharCount> specChar{};
    };
    Outputs saved_{};
};

}  // namespace tw

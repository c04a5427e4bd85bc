#pragma once
// The port chip (60H..6FH, DMA bit 0, I2C device 1): copies its registers to
// the LED row, the level meters, the seven-segment digit and the 8 x 6 LCD
// and runs the LCD command. Writing a register alone shows nothing.
#include "periphery/Chip.h"
#include "periphery/DisplayControls.h"

#include <array>
namespace tw {

void PortIC_DMARd();     // registers 60H..6FH; modes reduced, the command register kept
void PortIC_I2CWrite();  // I2C registers 0..15 of device 1; modes passed whole, register 14 cleared

class PortChip final : public PeripheralChip {
public:
    void dmaRead() override { PortIC_DMARd(); }
    void i2cWrite() override { PortIC_I2CWrite(); }
    void clearOutputs() override { clearPortChipOutputs(); }
    void saveState() override;
    void restoreState() override;

private:
    struct Outputs {
        std::array<LedCtlState, 3> leds{};
        Seg7LedCtlState segment{};
        LcdCtlState lcd{6, 8};
    };
    Outputs saved_{};
};

}  // namespace tw

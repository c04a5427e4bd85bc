#pragma once
// The keyboard chip (A0H..AFH, DMA bit 5, I2C device 6, IRQ line 3): decodes
// the key-pad layout and switches from its mode register and, on command,
// takes keys from the key pad: one at a time (unbuffered) or through an
// eight-cell ring of scan codes in its registers (buffered).
#include "periphery/Chip.h"
#include "periphery/KeyPad.h"
namespace tw {

void KeyPadIC_DMARd();     // mode decode only
void KeyPadIC_DMAWr();     // mode decode and the command on A0H..AFH
void KeyPadIC_I2CWrite();  // the same on I2C registers 0..15 of device 6; clears register 14

class KeyboardChip final : public PeripheralChip {
public:
    void dmaRead() override { KeyPadIC_DMARd(); }
    void dmaWrite() override { KeyPadIC_DMAWr(); }
    void i2cWrite() override { KeyPadIC_I2CWrite(); }
    void initState() override { resetKeyPadState(); }
    void saveState() override { saved_ = keyPad(); }
    void restoreState() override { keyPad() = saved_; }

private:
    KeyPadState saved_{};
};

}  // namespace tw

#pragma once
// The periphery's steps inside the three phases and the reset, called by the
// engine at their exact places. The periphery core implements them; until it
// is attached the engine runs with NullPeripheryHooks, which does nothing.
namespace tw {

class PeripheryHooks {
public:
    virtual ~PeripheryHooks() = default;

    // Phase 1, before the MDR read: latch pending I2C and one-shot DMA requests.
    virtual void IODMA_PortCheck() {}
    // Phase 2, before the ALU, in this order: DMA transfers, I2C write, IRQ detection.
    virtual void IODMA_DMA_WriteRead() {}
    virtual void IODMA_I2C_WriteData() {}
    virtual void IODMA_IRQ_Detect() {}
    // Phase 3, first: complete an I2C read, then store the latched interrupt events.
    virtual void IODMA_I2C_ReadData() {}
    virtual void IODMA_IRQ_StoreEvent() {}

    // The steps of phase 2 and those at the start of phase 3, each group in
    // the order above: the engine calls these; a periphery may run its steps
    // without a call each.
    virtual void calculatePhaseSteps() {
        IODMA_DMA_WriteRead();
        IODMA_I2C_WriteData();
        IODMA_IRQ_Detect();
    }
    virtual void putPhaseSteps() {
        IODMA_I2C_ReadData();
        IODMA_IRQ_StoreEvent();
    }
    // Phase 3, last: one time step of the chips.
    virtual void PeripheryCycle() {}

    // The I2C write step of chip `device` (1 port, 2 display, 3 event, 4 clock,
    // 5 sensor, 6 keyboard, 7 output buffer, 8 input buffer).
    virtual void chipI2CWrite(int /*device*/) {}

    // Reset: the port chip's seven-segment display to mode 0 and value 0, its LCD cleared.
    virtual void clearPortChipOutputs() {}
    // Reset: the display chip's ten digits to value 0, then mode 0; its dot LCD cleared.
    virtual void clearDisplayChipOutputs() {}

    // The rate measurement keeps the chips as it found them: it saves their
    // internal state before it runs phases and restores it afterwards.
    virtual void saveChipState() {}
    virtual void restoreChipState() {}
};

class NullPeripheryHooks final : public PeripheryHooks {};

}  // namespace tw

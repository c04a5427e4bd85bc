#pragma once
// A blank machine with its port map and a periphery over test doubles: its
// own display model, a chip time that stands still unless moved and a
// scripted random source.
#include "core/DisplayModel.h"
#include "core/IoPortMap.h"
#include "core/JoinedText.h"
#include "core/MachineState.h"
#include "core/RandomSource.h"
#include "periphery/PeripheryCore.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tw::test {

class FakeChipTime final : public ChipTime {
public:
    LocalMoment localNow() override { return moment; }
    double monotonicSeconds() override { return monotonic; }
    LocalMoment moment{};
    double monotonic = 5000.0;
};

// Hands out the numbers pushed into `values` in turn, then 0.5.
class ScriptedRandom final : public RandomSource {
public:
    double next() override { return index < values.size() ? values[index++] : 0.5; }
    std::vector<double> values;
    std::size_t index = 0;
};

// Logs its handler calls as "R<device>", "W<device>", "I<device>".
class RecordingChip final : public PeripheralChip {
public:
    RecordingChip() = default;
    RecordingChip(int device, std::vector<std::string>* log) : device_(device), log_(log) {}
    void dmaRead() override { log_->push_back(joinedText("R", std::to_string(device_))); }
    void dmaWrite() override { log_->push_back(joinedText("W", std::to_string(device_))); }
    void i2cWrite() override { log_->push_back(joinedText("I", std::to_string(device_))); }

private:
    int device_ = 0;
    std::vector<std::string>* log_ = nullptr;
};

inline int peek(int address) { return machine().ExtRAM[static_cast<std::size_t>(address)].Wert; }
inline void poke(int address, int value) {
    machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value);
}
inline std::int16_t& i2cReg(int device, int reg) {
    return machine().I2CRegs[static_cast<std::size_t>(device)][static_cast<std::size_t>(reg)];
}

class MachineTest : public ::testing::Test {
protected:
    MachineTest() {
        resetMachineToProgramStart();
        Init_IOPortMap();
    }
    const IoPortMap& ports = ioPortMap();
};

class PeripheryTest : public MachineTest {
protected:
    DisplayModel display;
    FakeChipTime time;
    ScriptedRandom random;
    PeripheryCore core{display, time, random};

    // Ends after phase 3 of a microinstruction, as the engine runs the steps.
    void microinstruction() {
        core.IODMA_PortCheck();
        core.IODMA_DMA_WriteRead();
        core.IODMA_I2C_WriteData();
        core.IODMA_IRQ_Detect();
        core.IODMA_I2C_ReadData();
        core.IODMA_IRQ_StoreEvent();
        core.PeripheryCycle();
    }
    // An I2C request as a program writes it: data and address first, then id and command.
    void requestI2C(int device, int command, int reg, std::vector<int> bytes = {}) {
        for (std::size_t i = 0; i < bytes.size() && i < 4; ++i) poke(ports.I2CWrBufPort[i], bytes[i]);
        poke(ports.I2CRegAdrPort, reg);
        poke(ports.I2CDevIDPort, device);
        poke(ports.I2CCmdPort, command);
    }
    // The request sent at once, as a dialog's send button does.
    void sendI2C(int device, int command, int reg, std::vector<int> bytes = {}) {
        requestI2C(device, command, reg, std::move(bytes));
        core.IODMA_PortCheck();
        core.IODMA_I2C_WriteData();
        core.IODMA_I2C_ReadData();
    }
    void dmaTransfer(int readOnce, int writeOnce) {
        poke(ports.DMARdOncePort, readOnce);
        poke(ports.DMAWrOncePort, writeOnce);
        core.IODMA_PortCheck();
        core.IODMA_DMA_WriteRead();
    }
};

}  // namespace tw::test

#pragma once
// What the controller and chip dialogs do to the machine, between two
// phases, as the dialogs' buttons and boxes ask: a register edit, a DMA
// write-read, an I2C request, an interrupt request by hand and a periphery
// cycle. RAM writes go through SetExtRAM with the tracking option (a changed
// cell sets the unsaved mark whatever the option); bus steps are the
// periphery core's own, so the latches they leave are those the next phase
// uses. An action that may have changed the bus display tells the main
// window at once (MachineObserver::displayChanged).
#include <array>

namespace tw {

// The user's value for a register cell (a byte); an unchanged value writes nothing.
void writeDialogRegister(int address, int value);

// Sets bit d of Write Once (5FH) and then of Read Once (5DH), latches and runs
// one DMA pass: every device whose once bit is set is served, this one
// included, and the served once bits are cleared unless a Perm. bit stands.
void dmaWriteRead(int dmaBit);

// One I2C request to `device`: 50H := device, 51H := command And 7,
// 52H := the register address, 54H..57H := the write bytes, then the latch,
// the write and the read step. Returns the read buffer 58H..5BH after it.
struct I2CRequest {
    int device = 0;
    int command = 0;
    int registerAddress = 0;
    std::array<int, 4> writeBytes{};
};
std::array<int, 4> sendI2CRequest(const I2CRequest& request);

// IRQRequest(line) := active, then the interrupt detection.
void setIrqRequest(int line, bool active);

// One periphery cycle (the event counter, the clock's interval, the sensor).
void runPeripheryCycle();

}  // namespace tw

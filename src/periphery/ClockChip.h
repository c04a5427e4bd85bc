#pragma once
// The clock chip (device 4, IRQ line 1): a real-time clock that runs with the
// host's clock shifted by two offsets that programs set, delivering time and
// date in a count or a field format, and an interval timer on line 1.
#include "periphery/Chip.h"
#include "periphery/ChipRegisters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct ClockChipState {
    int ClockIRQEnable = 0;     // mode bit 7
    int ClockDateFormat = 0;    // mode bit 6: 0 seconds since 2000, 1 year/month/day
    int ClockDateInterval = 0;  // hundredths, from mode bits 5-4
    int ClockTimeFormat = 0;    // mode bit 3: 0 hundredths since midnight, 1 h/m/s/c
    int ClockTimeInterval = 0;  // hundredths, from mode bits 2-0
    double ClockTimeOffset = 0;  // seconds
    double ClockDateOffset = 0;  // seconds
    double ClockTimerStamp = 0;  // monotonic hundredths at the last interval interrupt
    bool operator==(const ClockChipState&) const = default;
};

// Interval of the time-interval field n (0..7) and the date-interval field m (0..3), in hundredths.
int clockTimeInterval(int n);
int clockDateInterval(int m);

class ClockChip final : public PeripheralChip {
public:
    explicit ClockChip(ChipTime& time) : time_(&time) {}

    void dmaRead() override;   // ClockIC_DMARd: commands 1, 3, 5, 6
    void dmaWrite() override;  // ClockIC_DMAWr: commands 2, 4, stored directly
    void i2cWrite() override;  // ClockIC_I2CWrite: all six commands on I2C registers
    void initState() override;
    void saveState() override { saved_ = state; }
    void restoreState() override { state = saved_; }

    // The interval step of the periphery cycle.
    // One time step; a chip that is off returns at once, without a call.
    void cycle() {
        if (state.ClockIRQEnable == 1) step();
    }

    // Time base: R, the host's seconds since 01.01.2000 00:00:00, and S, the
    // simulated ones (R plus both offsets).
    double Clock_GetRealSeconds();
    double Clock_GetSimSeconds();
    // "DD.MM.YYYY" and "HH:MM:SS" of S rounded to the nearest second.
    std::string Clock_SimDateStr();
    std::string Clock_SimTimeStr();
    // Offsets that make the simulated clock show a given time of day
    // ("HH:MM:SS": the whole seconds from the host's present second to today
    // at that time) or date ("DD.MM.YYYY": whole days from today, in
    // seconds). Nothing for a text that is not such a time or date.
    std::optional<double> Clock_TimeOffset(std::string_view timeText);
    std::optional<double> Clock_DateOffset(std::string_view dateText);

    ClockChipState state{};

private:
    void step();
    void decodeMode(int mode);
    // Decodes the mode from `regs`, then runs their command when it is a set
    // (and `sets`) or a get (and `gets`); gets store into RAM directly.
    void transfer(const ChipRegisters& regs, bool sets, bool gets);
    ChipTime* time_;
    ClockChipState saved_{};
};

}  // namespace tw

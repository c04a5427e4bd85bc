/*
 * Supplies the chips with the host's clocks and with a RAM store that bypasses SetExtRAM.
 */
#include "periphery/Chip.h"

#include "core/Clock.h"
#include "core/DateTimeText.h"
#include "core/MachineObserver.h"

namespace tw {

namespace {
class HostChipTime final : public ChipTime {
public:
    LocalMoment localNow() override {
        const LocalTimeSnapshot local = hostLocalTime();
        LocalMoment m;
        // Difference of two day numbers: 0 on 1 January 2000, 366 a year later, as 2000 was a leap
        // year.
        m.daysSince2000 = DaysFromCivil(local.year, local.month, local.day) - DaysFromCivil(2000, 1, 1);
        m.secondsOfDay = local.secondsOfDay;
        return m;
    }
    double monotonicSeconds() override { return systemClock().monotonicSeconds(); }
};
}  // namespace

ChipTime& hostChipTime() {
    static HostChipTime host;
    return host;
}

void storeRamDirect(int address, int value) {
    ExtRAMZelle& cell = machine().ExtRAM[static_cast<std::size_t>(address & 0x3FFF)];
    const auto byte = static_cast<std::int16_t>(value & 0xFF);
    // An unchanged cell needs no new disassembly, so observers hear only of real changes.
    if (cell.Wert == byte) return;
    cell.Wert = byte;
    if (hasObservers()) notifyDisassemblyStale();
}

}  // namespace tw

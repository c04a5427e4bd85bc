#include "periphery/Chip.h"

#include "core/Clock.h"
#include "core/DateTimeText.h"
#include "core/MachineObserver.h"

#include <chrono>
#include <ctime>

namespace tw {

namespace {
class HostChipTime final : public ChipTime {
public:
    LocalMoment localNow() override {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t t = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
        LocalMoment m;
        m.daysSince2000 = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) - DaysFromCivil(2000, 1, 1);
        m.secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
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
    if (cell.Wert == byte) return;
    cell.Wert = byte;
    if (hasObservers()) notifyDisassemblyStale();
}

}  // namespace tw

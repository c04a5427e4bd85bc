#include "periphery/ChipTable.h"

#include "core/DateTimeText.h"
#include "core/MachineObserver.h"

#include <chrono>
#include <ctime>

namespace tw {

namespace {
PeripheralChip& noChip() {
    static PeripheralChip none;
    return none;
}
bool inRange(int device) { return device >= 1 && device <= kChipCount; }
}  // namespace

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
    double monotonicSeconds() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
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

void ChipTable::install(int device, PeripheralChip& chip) {
    if (inRange(device)) slots_[static_cast<std::size_t>(device)] = &chip;
}

void ChipTable::remove(int device) {
    if (inRange(device)) slots_[static_cast<std::size_t>(device)] = nullptr;
}

PeripheralChip& ChipTable::chip(int device) {
    if (!inRange(device)) return noChip();
    PeripheralChip* c = slots_[static_cast<std::size_t>(device)];
    return c ? *c : noChip();
}

bool ChipTable::installed(int device) const {
    return inRange(device) && slots_[static_cast<std::size_t>(device)] != nullptr;
}

}  // namespace tw

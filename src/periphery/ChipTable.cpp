/*
 * Maps device numbers to chip handlers, with an empty chip standing in wherever no handler is
 * installed, so callers need no null check.
 */
#include "periphery/ChipTable.h"

namespace tw {

namespace {
PeripheralChip& noChip() {
    static PeripheralChip none;
    return none;
}
bool inRange(int device) { return device >= 1 && device <= kChipCount; }
}  // namespace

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

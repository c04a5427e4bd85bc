#include "workfiles/WorkLoading.h"

#include "workfiles/FileMessages.h"

namespace tw {

LoadedWork loadWorkPair(const WorkPair& pair) {
    RamReadResult ram = readRamFile(pair.ramPath);
    RomReadResult rom = readRomFile(pair.romPath);
    LoadedWork work;
    work.ok = ram.report.complete() && rom.report.complete();
    if (work.ok) {
        file_messages::append(work.message, ram.report.damage);
        file_messages::append(work.message, rom.report.damage);
    } else {
        // A refusal says only why: notes on values it does not load would contradict it.
        work.message = file_messages::workNotOpened();
        file_messages::append(work.message, ram.report.shortfall);
        file_messages::append(work.message, rom.report.shortfall);
    }
    work.ram = std::move(ram.image);
    work.rom = std::move(rom.image);
    return work;
}

void installWork(MachineState& m, const LoadedWork& work, const WorkPair& pair) {
    if (!work.ok || !work.rom || !work.ram) return;  // a refused work never reaches the machine
    installRom(m, *work.rom);
    installRam(m, *work.ram);
    bindWorkPair(m, pair);
    m.DatenGeaendert = 0;
}

}  // namespace tw

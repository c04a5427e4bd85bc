#pragma once
// The process-wide machine state. Plain data; the owners' operations live in
// their own modules (phase engine, reset, periphery core, work files).
#include "core/FixedText.h"
#include "core/MicrocodeWord.h"

#include <array>
#include <cstdint>
#include <string>

namespace tw {

struct ExtRAMZelle {
    std::int16_t Adresse = 0;  // the cell's own address
    std::int16_t Wert = 0;     // byte value 0 to 255
};

inline constexpr int kIoDevices = 8;
inline constexpr int kI2CDevices = 9;  // device 0 (none) and 1 to 8
inline constexpr int kIrqLines = 8;    // entries 0 to 5 used

struct MachineState {
    // Memories
    std::array<MikroCodeWort, kRomWords> MikroROM{};
    std::array<ExtRAMZelle, kRamCells> ExtRAM{};
    std::array<double, 8> AllzweckRegister{};

    // CPU and sequencer
    MikroCodeWort AktMikrocode{};
    int MCARWert = 0;
    int NextMCAR = 0;
    int MCNWert = 0;
    int MCOPWert = 0;
    std::int32_t MARWert = 0;
    double MDRWert = 0;
    std::string MDRText = "00H";  // the MDR's content: 2n hex digits and "H"
    int ByteAnzahlWert = 0;
    int IOStatusWert = 0;
    double XRegister = 0;
    double YRegister = 0;
    double ZRegister = 0;
    int ALUCode = 0;
    int CCReg = 0;
    int ALUCCReg = 0;
    int MCARCCReg = 0;
    int MaskeWert = 0;
    int Phasenzaehler = 0;
    FixedText<20> AktMnemonik{};

    // Options and work state
    int Sprache = 0;
    int SpracheRegistry = 0;
    std::string ProgrammRevision;
    int ErkundungsmodusAktiv = 1;
    int RAMROMTracking = 1;
    int Leitungssimulation = 1;
    int InterneAktivitaeten = 1;
    int StepDelay = 0;
    std::string DateiName;
    std::string DateiEndung;
    std::string RomFileSuffix = ".ROM";  // the bound pair's extensions as spelt on disk
    std::string RamFileSuffix = ".RAM";
    int DatenGeaendert = 0;
    int EditBits = 32;
    int EditBasis = 16;

    // Run flags, targets and rate counters (counters as doubles: they pass 2^24)
    int FreeRunAktiv = 0;
    int LIEAktiv = 0;
    int BreakPointAktiv = 0;
    int LIEAdresse = 0;
    int BreakSegment = 0;
    double SpeedStartZeit = 0;
    double SpeedJetztZeit = 0;
    double Phasenzaehler_Gesamt = 0;
    double MikrocodeZaehler = 0;
    double MCZaehler = 0;

    // Periphery-owned state kept here because the work file and the phases share it
    std::array<int, kIrqLines> IRQRequest{};
    int IRQStatus = 0;
    std::array<std::array<std::int16_t, 256>, kI2CDevices> I2CRegs{};
    std::array<std::array<std::int16_t, 256>, kIoDevices> IODevRAM{};
};

namespace detail {
extern MachineState theMachine;
}

// The one machine of the process (inline: the phases read it many times).
inline MachineState& machine() { return detail::theMachine; }

// Back to the state at program start (for tests and the start-up path).
void resetMachineToProgramStart();

}  // namespace tw

/*
 * Gives engine tests a known start and a readable trace of what ran. makeWord turns a WordSpec
 * into a microcode word, word() puts it into the ROM and startAt() makes it current; the periphery
 * calls and memory events that follow land in one log. The machine is the single object behind
 * machine(), shared by the tests, so the fixture's constructor resets it each time.
 */
#pragma once
// A blank machine in the microcode simulation mode with an engine over test
// doubles: its own display model, a recording periphery, a manual clock and a
// fixed random sequence. Words are written into the ROM with `word()`.
#include "core/AluTexts.h"
#include "core/Clock.h"
#include "core/DisplayModel.h"
#include "core/MachineInit.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/Mdr.h"
#include "core/PeripheryHooks.h"
#include "core/PhaseEngine.h"
#include "core/RandomSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::test {

// Writes every periphery step and every tracked memory event into one log.
class EventLog final : public PeripheryHooks, public MachineObserver {
public:
    void IODMA_PortCheck() override { log.push_back("PortCheck"); }
    void IODMA_DMA_WriteRead() override { log.push_back("DMA"); }
    void IODMA_I2C_WriteData() override { log.push_back("I2CWrite"); }
    void IODMA_IRQ_Detect() override { log.push_back("IRQDetect"); }
    void IODMA_I2C_ReadData() override { log.push_back("I2CRead"); }
    void IODMA_IRQ_StoreEvent() override { log.push_back("IRQStore"); }
    void PeripheryCycle() override { log.push_back("Cycle"); }
    void chipI2CWrite(int device) override { log.push_back("ChipI2C" + std::to_string(device)); }
    void clearPortChipOutputs() override { log.push_back("ClearPort"); }
    void clearDisplayChipOutputs() override { log.push_back("ClearDisplay"); }
    void saveChipState() override { log.push_back("SaveChips"); }
    void restoreChipState() override { log.push_back("RestoreChips"); }

    void ramCellRead(int address) override { log.push_back("Read" + std::to_string(address)); }
    void ramCellWritten(int address) override { log.push_back("Write" + std::to_string(address)); }
    void microcodeFetched(int address) override { log.push_back("Fetch" + std::to_string(address)); }

    // Both interfaces append here, so one comparison also checks the order between periphery steps
    // and memory accesses. Addresses are decimal: a read of 10H appears as Read16.
    std::vector<std::string> log;
};

// Fields of a word, given as the digit texts; unset fields stay "0".
struct WordSpec {
    const char* mode = "00";
    const char* next = "00";
    const char* mask = "0000";
    const char* alu = "0000000";
    const char* xbus = "00000000";
    const char* ybus = "00000000";
    const char* zbus = "00000000";
    const char* switches = "00000000";  // ZtoMAR ZtoMDR MDRtoZ MDRtoY MDRtoMCOP MARtoZ IOStatusHi IOStatusLo
    // Two binary digits holding the byte count minus one: startAt turns 00 into 1 and 11 into 4.
    const char* bytes = "00";
    // Null means unset: word() then keeps the text already in the ROM cell.
    const char* mnemonic = nullptr;
};

inline MikroCodeWort makeWord(const WordSpec& s) {
    MikroCodeWort w = blankMicrocodeWord();
    w.MCMode = s.mode;
    w.MCNextMode = s.next;
    w.MCNextMaske = s.mask;
    w.ALU_FC = s.alu;
    w.XBus = s.xbus;
    w.YBus = s.ybus;
    w.ZBus = s.zbus;
    // Needs eight digits: with seven the last switch gets empty text, with fewer substr throws.
    const std::string sw = s.switches;
    w.ZtoMAR = sw.substr(0, 1);
    w.ZtoMDR = sw.substr(1, 1);
    w.MDRtoZ = sw.substr(2, 1);
    w.MDRtoY = sw.substr(3, 1);
    w.MDRtoMCOP = sw.substr(4, 1);
    w.MARtoZ = sw.substr(5, 1);
    w.IOStatusHi = sw.substr(6, 1);
    w.IOStatusLo = sw.substr(7, 1);
    w.ByteFormat = s.bytes;
    if (s.mnemonic) w.Mnemonik = s.mnemonic;
    return w;
}

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(display, events, clock, random) {
        resetMachineToProgramStart();
        Init_ALUOperationen();
        Init_MCAROperationen(0);
        Init_ROMBemerkungen();
        Init_ROM_RAM();
        MachineState& m = machine();
        // Set after the reset and the table setup, so these values stand whatever those calls
        // wrote.
        m.ErkundungsmodusAktiv = 0;
        m.RAMROMTracking = 0;
        m.Leitungssimulation = 0;
        m.InterneAktivitaeten = 0;
        m.Sprache = 1;
        addObserver(&events);
    }
    // Runs before the members are destroyed, so events is unregistered while it still exists.
    ~EngineFixture() override { removeObserver(&events); }

    static MachineState& m() { return machine(); }
    static void word(int address, const WordSpec& s) {
        MikroCodeWort w = makeWord(s);
        // The blank word carries its own address text, so the cell's is put back before the cell
        // is overwritten.
        w.Adresse = machine().MikroROM[static_cast<std::size_t>(address)].Adresse;
        if (!s.mnemonic) w.Mnemonik = machine().MikroROM[static_cast<std::size_t>(address)].Mnemonik;
        machine().MikroROM[static_cast<std::size_t>(address)] = w;
    }
    // Stored as 16 signed bits: 0xFFFF reads back as -1.
    static void ram(int address, int value) { machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value); }
    static int ram(int address) { return machine().ExtRAM[static_cast<std::size_t>(address)].Wert; }
    // Makes `address` the current word about to run its phase 1, as after a reset.
    void startAt(int address) {
        m().MCARWert = address;
        // Takes a copy, so word() has to be called before startAt() for the same address.
        m().AktMikrocode = m().MikroROM[static_cast<std::size_t>(address)];
        m().Phasenzaehler = 3;
        // Two binary digits give 0 to 3: Hi 1 and Lo 0 make 2.
        m().IOStatusWert = (m().AktMikrocode.IOStatusHi[0] - '0') * 2 + (m().AktMikrocode.IOStatusLo[0] - '0');
        m().ByteAnzahlWert = (m().AktMikrocode.ByteFormat[0] - '0') * 2 + (m().AktMikrocode.ByteFormat[1] - '0') + 1;
        m().ALUCode = 0;
        refitMdr(m(), m().ByteAnzahlWert);
    }

    DisplayModel display;
    EventLog events;
    ManualClock clock{1000.0, 0.0};
    FixedSequenceRandom random{0.5};
    // Declared last because members are built in declaration order and the constructor is handed
    // the doubles above.
    PhaseEngine engine;
};

}  // namespace tw::test

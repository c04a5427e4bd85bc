/*
 * Puts the machine state and its display into a start state in one pass. The microword is settled
 * first, because the field displays, ALU code, byte count and next-address rule are all read from
 * it. Registers, flags, MAR and next address are then drawn from the engine's random source, and
 * MDR is built from the RAM bytes at the drawn MAR. Each value is stored in the machine state
 * before its label is refreshed. The order of the draws is part of the behaviour: with a fixed
 * sequence, moving one changes every value after it.
 */
#include "core/Reset.h"

#include "core/AluTexts.h"
#include "core/DiagramTexts.h"
#include "core/DisplayModel.h"
#include "core/MachineState.h"
#include "core/Mdr.h"
#include "core/MemoryAccess.h"
#include "core/PeripheryHooks.h"
#include "core/PhaseEngine.h"
#include "core/RandomSource.h"
#include "core/WordFields.h"

#include <cmath>

namespace tw {

void Init_Grundzustand(PhaseEngine& engine) {
    MachineState& m = machine();
    DisplayModel& d = engine.display();
    RandomSource& rng = engine.random();

    // The 0 in NextMCAR lasts until the random draw further down; MCARWert stays 0, so the
    // mnemonic and remark shown are those of word 0.
    m.Phasenzaehler = 3;
    m.NextMCAR = 0;
    m.MCARWert = 0;
    // In exploring mode the current microword is kept and the rest of the reset is shown for it;
    // otherwise word 0 is fetched. The reference w is bound to the stored word, so it must not be
    // replaced further down.
    if (m.ErkundungsmodusAktiv != 1) m.AktMikrocode = GetMikrocode(0, m.RAMROMTracking);
    const MikroCodeWort& w = m.AktMikrocode;

    showWordFields(d, w);
    showPhaseCaptions(d, m.Sprache, 1, PhaseName::Get);

    // The generator was seeded once for the process; drawing goes on from its state.
    for (int i = 0; i < 8; ++i) {
        m.AllzweckRegister[static_cast<std::size_t>(i)] = randomRegisterValue(rng);
        d.showValue(generalRegisterLabel(i));
    }

    // The mask keeps seven bits, so the index into the function table stays within 0 to 127.
    m.ALUCode = fieldValue(w.ALU_FC) & 0x7F;
    d.setText(Label::ALU_Operation, ALUFunktionen[static_cast<std::size_t>(m.ALUCode)].Name.trimmedRight());

    m.ZRegister = randomRegisterValue(rng);
    m.YRegister = randomRegisterValue(rng);
    m.XRegister = randomRegisterValue(rng);
    d.showValue(Label::Z_Register);
    d.showValue(Label::Y_Register);
    d.showValue(Label::X_Register);

    m.IOStatusWert = ioStatusOf(w);
    m.ByteAnzahlWert = byteCountOf(w);
    d.showNumber(Label::ByteAnzahl, NumberCaption::ByteCount, m.ByteAnzahlWert);
    showIoStatus(d, m.Sprache, m.IOStatusWert);

    // Since next() stays below 1, each of the three flag values lies between 0 and 14.
    m.CCReg = static_cast<int>(std::floor(rng.next() * 15.0));
    m.MCARCCReg = static_cast<int>(std::floor(rng.next() * 15.0));
    m.ALUCCReg = static_cast<int>(std::floor(rng.next() * 15.0));
    d.setText(Label::CC_Register, flagText(m.CCReg).view());
    d.showNumber(Label::MCAR_CC_Register, NumberCaption::Flags, m.MCARCCReg);
    d.showNumber(Label::CC_Register_ALU, NumberCaption::Flags, m.ALUCCReg);

    // The MAR label shows MARWert itself, not a RAM cell's address field from a file.
    m.MARWert = static_cast<std::int32_t>(std::floor(rng.next() * 16383.0));
    d.showValue(Label::MAR);

    {
        // The bytes are joined with the lowest address as the most significant: 12H and 34H with n
        // = 2 give 1234H. The address wraps at 14 bits, so from 16382 four bytes come from 16382,
        // 16383, 0 and 1.
        const int n = mdrByteCount(m);
        std::uint32_t pattern = 0;
        for (int i = 0; i < n; ++i)
            pattern = (pattern << 8) |
                      static_cast<std::uint32_t>(m.ExtRAM[static_cast<std::size_t>((m.MARWert + i) & 0x3FFF)].Wert & 0xFF);
        setMdr(m, pattern, n);
        d.showValue(Label::MDR);
    }

    // Rounding to nearest instead of truncating makes both ends, 0 and 1023, reachable.
    m.NextMCAR = static_cast<int>(std::nearbyint(rng.next() * 1023.0));
    d.showNumber(Label::MCAR_Speicher, NumberCaption::Hex3, m.MCARWert);
    // The calculator shows the address before the next one; before 000H that is 3FFH.
    d.showNumber(Label::MCAR_Adressrechner, NumberCaption::Hex3, (m.NextMCAR - 1) & 0x3FF);
    d.showNumber(Label::NextMCAR_Adressrechner, NumberCaption::Hex3, m.NextMCAR);

    showMaskFields(d, w);
    // The factor is 1 as soon as one flag selected by the mask is set in CCReg.
    d.setText(Label::MCAR_Faktor, (fieldValue(w.MCNextMaske) & m.CCReg) != 0 ? " 1" : " 0");
    showNextAddressRule(d, m.Sprache, w, false);
    const ShortText word = wordText(w);
    d.setText(Label::MCDR_Speicher, word.view());
    d.setText(Label::MCDR_Adressrechner, word.view());

    // Four words form a segment and its first word carries the mnemonic, hence the division by 4
    // here and the multiplication in the lookup.
    m.MCOPWert = m.MCARWert / 4;
    d.showValue(Label::MCOP);
    m.AktMnemonik = m.MikroROM[static_cast<std::size_t>(4 * m.MCOPWert)].Mnemonik;
    d.setText(Label::MnemonikLabel, m.AktMnemonik.view());

    d.setText(Label::Beschreibung, m.MikroROM[static_cast<std::size_t>(m.MCARWert)].Bemerkung.trimmedRight());
    showRemarkHeading(d, m.Sprache, w);
    d.setText(Label::MCRateLabel, " @  0 MCs/s");

    // The states are copied, changed and written back together, so those not named here keep their
    // value; in exploring mode that includes simulationControlsEnabled.
    ControlStates c = d.controls();
    c.singlePhaseEnabled = c.tactEnabled = c.freeRunEnabled = c.lieEnabled = c.breakPointEnabled = true;
    const bool exploring = m.ErkundungsmodusAktiv == 1;
    c.runButtonsVisible = !exploring;
    c.editorsEnabled = true;
    if (!exploring) c.simulationControlsEnabled = true;
    c.editButtonsEnabled = true;
    d.setControls(c);

    PeripheryBusDisplay bus = d.peripheryBus();
    bus.IRQBus.fill(kColourBusIdle);
    bus.IRQBus[6] = kColourControllerIdle;
    for (int i = 1; i <= 6; ++i) bus.IRQStatusLabelVisible[static_cast<std::size_t>(i)] = false;
    d.setText(Label::IRQStatusLabel0, "IRQ:  ---");
    m.IRQRequest.fill(0);
    m.IRQStatus = 0;

    for (int i = 1; i <= 9; ++i) bus.I2CBus[static_cast<std::size_t>(i)] = kColourBusIdle;
    bus.I2CBus[0] = kColourControllerIdle;
    for (int i = 1; i <= 8; ++i) bus.I2CStatusLabelVisible[static_cast<std::size_t>(i)] = false;
    d.setText(Label::I2CStatusLabel0, "I2C:  ---");
    for (auto& device : m.I2CRegs) device.fill(0);
    d.setPeripheryBus(bus);

    PeripheryHooks& p = engine.periphery();
    // The I2C registers are already zero when the chips are written, device 1 first and then 2 to
    // 8.
    p.clearPortChipOutputs();
    p.chipI2CWrite(1);
    p.clearDisplayChipOutputs();
    for (int device = 2; device <= 8; ++device) p.chipI2CWrite(device);

    // The bus display is read afresh, so that anything the chip calls changed in it is not
    // overwritten by the older copy.
    bus = d.peripheryBus();
    for (int i = 1; i <= 9; ++i) {
        bus.DMASchreibBus[static_cast<std::size_t>(i)] = kColourBusIdle;
        bus.DMALeseBus[static_cast<std::size_t>(i)] = kColourBusIdle;
    }
    bus.DMASchreibBus[10] = kColourControllerIdle;
    bus.DMALeseBus[10] = kColourControllerIdle;
    for (int i = 1; i <= 9; ++i) bus.DMAStatusLabelVisible[static_cast<std::size_t>(i)] = false;
    d.setPeripheryBus(bus);
    setLanguageText(d, kDmaReading, m.Sprache);

    // Last, because the lines should be coloured from the finished state.
    if (m.Leitungssimulation == 1) engine.colourLinesOfNextPhase();
}

}  // namespace tw

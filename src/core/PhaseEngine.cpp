/*
 * Runs the microinstruction cycle on the shared machine() state: the phase counter selects the
 * phase that is due, and the get and put phases move registers, MDR and external RAM as the fields
 * of the current word direct. The put phase closes an instruction by loading the next word with
 * its I/O status and byte count, on which the next get phase relies, so the phases must run in the
 * order 1, 2, 3. Decoded words are compared with their source before use, which lets an edited
 * word take effect.
 */
#include "core/PhaseEngine.h"

#include "core/AluTexts.h"
#include "core/Clock.h"
#include "core/DecodedWord.h"
#include "core/DiagramTexts.h"
#include "core/DisplayModel.h"
#include "core/LineSimulation.h"
#include "core/MachineState.h"
#include "core/Mdr.h"
#include "core/MemoryAccess.h"
#include "core/NumberText.h"
#include "core/PeripheryHooks.h"
#include "core/RandomSource.h"


#include <algorithm>

namespace tw {

namespace {

constexpr int kRamMask = 0x3FFF;
constexpr int kRomMask = 0x3FF;

// The inner remainder can be negative, so 3 is added before the second one: counter 3 gives 1, and
// -1 gives 3.
int phaseAfter(int counter) { return ((counter % 3) + 3) % 3 + 1; }

}  // namespace

PhaseEngine::PhaseEngine(DisplayModel& display, PeripheryHooks& periphery, Clock& clock, RandomSource& random)
    : display_(&display),
      periphery_(&periphery),
      clock_(&clock),
      random_(&random),
      romDecoded_(std::make_unique<std::array<DecodedWord, kRomWords>>()) {
    setPeriphery(periphery);
}

void PhaseEngine::setPeriphery(PeripheryHooks& periphery) {
    periphery_ = &periphery;
    // NullPeripheryHooks is final, so the cast succeeds for that type alone; the phases skip the
    // hook calls when the flag is false.
    peripheryAttached_ = dynamic_cast<NullPeripheryHooks*>(&periphery) == nullptr;
}

void PhaseEngine::Einzelphase() {
    const int counter = machine().Phasenzaehler;
    runPhase(counter >= 1 && counter <= 3 ? counter % 3 : ((counter % 3) + 3) % 3);
}

void PhaseEngine::runPhase(int a) {
    MachineState& m = machine();
    // Set before the phase runs, because the phase's heading and the colouring below derive the
    // following phase from it.
    m.Phasenzaehler = a + 1;
    if (a == 0)
        Holphase();
    else if (a == 1)
        Rechenphase();
    else
        Bringphase();
    if (m.Leitungssimulation == 1) colourLinesOfNextPhase();
    m.Phasenzaehler_Gesamt += 1;
}

// The single phases that complete the microinstruction, each as Einzelphase runs it.
void PhaseEngine::MCZyklusVervollstaendigen() {
    MachineState& m = machine();
    // Falls through to the end of the instruction: counter 3 runs a whole new one, 1 runs phases 2
    // and 3, 2 runs phase 3.
    switch (m.Phasenzaehler) {
        case 3: runPhase(0); [[fallthrough]];
        case 1: runPhase(1); [[fallthrough]];
        case 2: runPhase(2); break;
        default: break;
    }
    m.MikrocodeZaehler += 1;
}

void PhaseEngine::Waitstates(int zahl) {
    if (zahl <= 0) return;
    const double start = clock_->monotonicSeconds();
    while ((clock_->monotonicSeconds() - start) * 100.0 <= static_cast<double>(zahl)) {
    }
}

namespace {
// The colouring of `phase` from the machine as it stands when the lines are read.
int coloursOfComingPhase(int phase, std::uint32_t* out) {
    // Read at the time of the call, not of the registration; only the phase number is fixed
    // beforehand.
    const MachineState& m = machine();
    const LineColours colours = linesForComingPhase(phase, m.AktMikrocode, m.ALUCode, m.Leitungssimulation == 1);
    std::copy(colours.colour.begin(), colours.colour.end(), out);
    return static_cast<int>(colours.colour.size());
}
static_assert(kLineCount <= static_cast<std::size_t>(kMaxDiagramLines));
}  // namespace

void PhaseEngine::colourLinesOfNextPhase() {
    // Worked out when shown: a run colours the lines after every phase, but shows only some.
    display_->colourLinesWhenRead(coloursOfComingPhase, phaseAfter(machine().Phasenzaehler));
}

const DecodedWord& PhaseEngine::decodeCurrentWord() {
    // Goes into edited_, not into romDecoded_, whose entries belong to ROM words. A reference
    // obtained earlier shows the new fields from here on if it pointed to edited_.
    edited_ = decodeWord(machine().AktMikrocode);
    current_ = &edited_;
    return edited_;
}

void PhaseEngine::showPhaseHeading(int nextPhase, PhaseName name) {
    MachineState& m = machine();
    showPhaseCaptions(*display_, m.Sprache, nextPhase, name);
    Waitstates(m.StepDelay);
}

void PhaseEngine::Holphase() {
    MachineState& m = machine();
    const bool shown = m.InterneAktivitaeten == 1;

    phaseHeading(phaseAfter(m.Phasenzaehler), PhaseName::Calculate);
    setLanguageText(*display_, kDmaWaiting, m.Sprache);
    if (peripheryAttached_) periphery_->IODMA_PortCheck();
    const DecodedWord& w = currentWord(DecodedWord::kGetFields);

    // Status 1 reads n bytes, highest first: 0x12 and 0x34 become 0x1234. The mask applies to each
    // address, so a read starting at 0x3FFF continues at 0.
    if (m.IOStatusWert == 1) {
        const int n = mdrByteCount(m);
        std::uint32_t pattern = 0;
        for (int i = 0; i < n; ++i)
            pattern = (pattern << 8) | static_cast<std::uint32_t>(GetExtRAM((m.MARWert + i) & kRamMask, m.RAMROMTracking) & 0xFF);
        setMdr(m, pattern, n);
        display_->showValue(Label::MDR);
    }

    // A negative register number means that no register is selected and X keeps its value; Y below
    // works alike.
    if (w.xRegister >= 0) m.XRegister = m.AllzweckRegister[static_cast<std::size_t>(w.xRegister)];
    if (shown) display_->showValue(Label::X_Register);

    if (w.yRegister >= 0) m.YRegister = m.AllzweckRegister[static_cast<std::size_t>(w.yRegister)];
    if (shown) display_->showValue(Label::Y_Register);

    // Comes after the register move, so the MDR wins when the word asks for both.
    if (w.mdrToY) {
        m.YRegister = mdrZeroExtended(m);
        if (shown) display_->showValue(Label::Y_Register);
    }
    if (w.mdrToMcop) {
        m.MCOPWert = static_cast<int>(mdrPattern(m) & 0xFFu);
        if (shown) display_->showValue(Label::MCOP);
    }
    if (shown) {
        showMaskFields(*display_, m.AktMikrocode);
    }
    m.ALUCode = w.aluCode;
    if (shown) {
        showAluOperation();
        display_->setText(Label::MCDR_Adressrechner, display_->text(Label::MCDR_Speicher));
        display_->showNumber(Label::MCAR_Adressrechner, NumberCaption::Hex3, m.MCARWert);
    }
}

void PhaseEngine::Bringphase() {
    MachineState& m = machine();
    const bool shown = m.InterneAktivitaeten == 1;

    phaseHeading(phaseAfter(m.Phasenzaehler), PhaseName::Get);
    setLanguageText(*display_, kDmaReading, m.Sprache);
    if (peripheryAttached_) periphery_->putPhaseSteps();

    {
        // The word that ran; the periphery steps above do not change it.
        const DecodedWord& w = currentWord(DecodedWord::kPutMoves);
        const int n = mdrByteCount(m);
        if (w.zToMar) {
            // The pattern is a floor modulo, so Z = -1 gives 0x3FFF and 16385 gives 1.
            m.MARWert = static_cast<std::int32_t>(patternOf(m.ZRegister) & kRamMask);
            display_->showValue(Label::MAR);
        }
        if (w.zToMdr) {
            setMdr(m, patternOf(m.ZRegister), n);
            display_->showValue(Label::MDR);
        }
        // The order of the moves matters: Z loads MAR and MDR with its old value before MDR or MAR
        // replaces it, and the registers at the end get the final Z.
        if (w.mdrToZ) {
            m.ZRegister = mdrZeroExtended(m);
            display_->showValue(Label::Z_Register);
        }
        if (m.MCARWert >= 20) {
            m.AktMnemonik = m.MikroROM[static_cast<std::size_t>(m.NextMCAR & kRomMask)].Mnemonik;
            // Compared with the label, not with the earlier AktMnemonik, so whatever else writes
            // this label influences MCZaehler.
            if (display_->text(Label::MnemonikLabel) != m.AktMnemonik.view()) {
                m.MCZaehler += 1;
                display_->setText(Label::MnemonikLabel, m.AktMnemonik.view());
            }
        }
        if (w.marToZ) {
            m.ZRegister = m.MARWert;
            display_->showValue(Label::Z_Register);
        }
        // Status 2 writes with the MAR and MDR as just loaded, highest byte first: for two bytes
        // of 0x1234, 0x12 goes to MARWert and 0x34 to the next address.
        if (m.IOStatusWert == 2) {
            const std::uint32_t pattern = mdrPattern(m);
            for (int i = 0; i < n; ++i)
                SetExtRAM((m.MARWert + i) & kRamMask, static_cast<int>((pattern >> (8 * (n - 1 - i))) & 0xFFu),
                          m.RAMROMTracking);
        }
        // Bit i selects register i, so 0x05 stores Z in registers 0 and 2.
        if (w.zRegisters != 0) {
            for (int i = 0; i < 8; ++i) {
                if ((w.zRegisters & (1u << i)) == 0) continue;
                m.AllzweckRegister[static_cast<std::size_t>(i)] = m.ZRegister;
                display_->showValue(generalRegisterLabel(i));
            }
        }
    }

    m.MCARWert = m.NextMCAR & kRomMask;  // modulo 1024, also of a negative address
    bool fetchedAsDecoded = false;
    if (m.ErkundungsmodusAktiv != 1) {
        // Checked against the ROM word, not against the copy just written
        // (reading that back at once waits for the copy's stores).
        const MikroCodeWort& source = m.MikroROM[static_cast<std::size_t>(m.MCARWert)];
        DecodedWord& fetched = (*romDecoded_)[static_cast<std::size_t>(m.MCARWert)];
        if (!fetched.isOf(source)) fetched = decodeWord(source);
        current_ = &fetched;
        // A window that followed the fetch may have changed the words: then check again.
        fetchedAsDecoded = !fetchMicrocode(m.MCARWert, m.RAMROMTracking, m.AktMikrocode);
    }
    // From here on w is the word of the next instruction; with ErkundungsmodusAktiv at 1 it is
    // whatever AktMikrocode holds, as nothing was fetched.
    const DecodedWord& w = fetchedAsDecoded ? *current_ : currentWord();

    if (shown) showCurrentWordFields();
    m.IOStatusWert = w.ioStatus;
    showIoStatus(*display_, m.Sprache, m.IOStatusWert);
    m.ByteAnzahlWert = w.byteCount;
    if (shown) display_->showNumber(Label::ByteAnzahl, NumberCaption::ByteCount, m.ByteAnzahlWert);
    // refitMdr must stay left of shown: with the operands swapped, the MDR would not be refitted
    // while internal activities are displayed.
    if ((!mdrFits(m, m.ByteAnzahlWert) && refitMdr(m, m.ByteAnzahlWert)) || shown) display_->showValue(Label::MDR);
    if (shown) {
        display_->showNumber(Label::MCAR_Speicher, NumberCaption::Hex3, m.MCARWert);
        display_->showRemarkOf(m.ErkundungsmodusAktiv == 1 ? 0 : m.MCARWert);
        showRemarkHeading(*display_, m.Sprache, m.AktMikrocode);
        showPhaseHeadingOnly(*display_, m.Sprache, 1);
        display_->setText(Label::MnemonikLabel, m.MikroROM[static_cast<std::size_t>(m.MCARWert)].Mnemonik.view());
    }
    m.ALUCode = w.aluCode;
    if (shown) {
        showAluOperation();
        showNextAddressRule(*display_, m.Sprache, m.AktMikrocode, true);
    }
    if (peripheryAttached_) periphery_->PeripheryCycle();
}

void PhaseEngine::showCurrentWordFields() { showWordFields(*display_, machine().AktMikrocode); }

void PhaseEngine::showAluOperation() {
    display_->setText(Label::ALU_Operation, ALUFunktionen[static_cast<std::size_t>(machine().ALUCode & 0x7F)].Name.trimmedRight());
}

PhaseEngine& engine() {
    // Declared before the engine, so it is destroyed after it and the engine's pointer to it stays
    // valid.
    static NullPeripheryHooks noPeriphery;
    static PhaseEngine theEngine(displayModel(), noPeriphery, systemClock(), processRandom());
    return theEngine;
}

}  // namespace tw

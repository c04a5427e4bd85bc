// Phase 2 of the engine: the periphery's calculate-phase bus work, the ALU
// and the next-address calculation.
#include "core/Alu.h"
#include "core/DiagramTexts.h"
#include "core/DisplayModel.h"
#include "core/Interrupt.h"
#include "core/MachineState.h"
#include "core/NextAddress.h"
#include "core/PeripheryHooks.h"
#include "core/PhaseEngine.h"

namespace tw {

// Takes the operand registers through the ALU and ends with the next microcode address. The order
// matters: the periphery's steps run before the ALU, and the flags are copied to MCARCCReg before
// calculateNextAddress receives the machine.
void PhaseEngine::Rechenphase() {
    MachineState& m = machine();
    const bool shown = m.InterneAktivitaeten == 1;

    // The double remainder keeps the digit within 1 to 3 for a negative counter too: 4 gives 2,
    // and -1 gives -1 + 3 = 2, hence 3.
    phaseHeading(((m.Phasenzaehler % 3) + 3) % 3 + 1, PhaseName::Put);
    setLanguageText(*display_, kDmaWriting, m.Sprache);
    if (peripheryAttached_) periphery_->calculatePhaseSteps();

    const int code = m.ALUCode & 0x7F;
    // These two codes work on the machine state directly and bypass executeAlu. The comma
    // expression makes the exit count as entered, while IrqEnter can report false and then no
    // label is refreshed.
    if (code == kAluIrqEnter || code == kAluIrqExit) {
        // Their register and CC labels are shown whether or not internal activities are.
        const bool entered = code == kAluIrqEnter ? IrqEnter(m) : (IrqExit(m), true);
        if (entered) {
            display_->showValue(generalRegisterLabel(0));
            display_->showValue(generalRegisterLabel(7));
            if (code == kAluIrqExit) {
                display_->showValue(generalRegisterLabel(1));
                display_->showValue(Label::CC_Register);
            }
        }
    } else {
        const AluRegisters out = executeAlu(code, AluRegisters{m.XRegister, m.YRegister, m.ZRegister, m.ALUCCReg, m.CCReg}, *random_);
        m.XRegister = out.X;
        m.YRegister = out.Y;
        m.ZRegister = out.Z;
        m.ALUCCReg = out.ALUCCReg;
        m.CCReg = out.CCReg;
    }
    if (shown) {
        display_->showValue(Label::Z_Register);
        display_->showValue(Label::X_Register);
        display_->showValue(Label::Y_Register);
    }
    // Copied whether or not activities are shown, because the display switch must not change the
    // machine's result.
    m.MCARCCReg = m.ALUCCReg;
    if (shown) {
        display_->showNumber(Label::CC_Register_ALU, NumberCaption::Flags, m.ALUCCReg);
        display_->showNumber(Label::MCAR_CC_Register, NumberCaption::Flags, m.MCARCCReg);
    }
    if (aluLoadsCCReg(code)) display_->showValue(Label::CC_Register);

    const NextAddressOutcome next = calculateNextAddress(m, currentWord(DecodedWord::kCalculateFields).next, shown);
    // An empty caption leaves the label's previous text standing.
    if (!next.factorCaption.empty()) display_->setText(Label::MCAR_Faktor, next.factorCaption);
    if (next.nextMcarSet && shown) display_->showNumber(Label::NextMCAR_Adressrechner, NumberCaption::Hex3, m.NextMCAR);
}

}  // namespace tw

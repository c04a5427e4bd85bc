#include "core/McpsMeasurement.h"

#include "core/Clock.h"
#include "core/DisplayModel.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/PeripheryHooks.h"
#include "core/PhaseEngine.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tw {

namespace {

// One group of a pass: ALU code c, then k single phases.
struct Step {
    int code;
    int phases;
};

struct Kind {
    std::string_view label;
    std::array<Step, 3> steps;
    int stepCount;
    int counted;  // microinstructions per pass
};

// Kind 1 yields between its two phases of code 8 and the last one.
constexpr std::array<Kind, kMcpsKinds> kKinds{{
    {"MCPS(NOP):", {{{0, 3}}}, 1, 1},
    {"MCPS(ADD|SUB):", {{{6, 3}, {8, 2}}}, 2, 2},
    {"MCPS(SAL|SAR):", {{{12, 3}, {13, 3}}}, 2, 2},
    {"MCPS(FADD|FSUB):", {{{98, 3}, {99, 3}}}, 2, 2},
    {"MCPS(FMUL|FDIV):", {{{100, 3}, {101, 3}}}, 2, 2},
    {"MCPS(FSIN|FCOS|FTAN):", {{{113, 3}, {114, 3}, {115, 3}}}, 3, 3},
    {"MCPS(FEXP):", {{{108, 3}}}, 1, 1},
    {"MCPS(FLN):", {{{109, 3}}}, 1, 1},
    {"MCPS(FSQRT):", {{{106, 3}}}, 1, 1},
    {"MCPS(RNDSeed):", {{{127, 3}}}, 1, 1},
    {"MCPS(SINTtoF):", {{{76, 3}}}, 1, 1},
    {"MCPS(FToSINT):", {{{97, 3}}}, 1, 1},
}};

constexpr double kPattern2_23456789 = 0x400F0329;
constexpr double kPattern1_26987468 = 0x3FA28B40;
constexpr double kPattern0_23456789 = 0x3E703290;
constexpr double kPattern4321_56 = 0x45870C7A;

FixedText<7> codeDigits(int code) {
    char digits[7];
    for (int i = 0; i < 7; ++i) digits[i] = ((code >> (6 - i)) & 1) ? '1' : '0';
    return FixedText<7>(std::string_view(digits, 7));
}

// The blank word's fields, keeping the word's mnemonic and remark.
void clearControlFields(MikroCodeWort& w) {
    MikroCodeWort blank = blankMicrocodeWord();
    blank.Mnemonik = w.Mnemonik;
    blank.Bemerkung = w.Bemerkung;
    w = blank;
}

void setKindRegisters(MachineState& m, int art) {
    switch (art) {
        case 0:
        case 1: m.XRegister = 0; m.YRegister = 0; break;
        case 2: m.XRegister = 1; m.YRegister = 2; break;
        case 3:
        case 4: m.XRegister = kPattern2_23456789; m.YRegister = kPattern1_26987468; break;
        case 5:
        case 6:
        case 7:
        case 8: m.YRegister = kPattern0_23456789; break;
        case 10: m.YRegister = 1234; break;
        case 11: m.YRegister = kPattern4321_56; break;
        default: break;
    }
}

// Puts the machine back as it was, keeping what the measurement is meant to
// change: the rate counters it counted into and run flags set meanwhile.
void restoreMachine(const MachineState& saved) {
    MachineState& m = machine();
    const double phases = m.Phasenzaehler_Gesamt;
    const double tacts = m.MikrocodeZaehler;
    const double codes = m.MCZaehler;
    const double start = m.SpeedStartZeit;
    const double last = m.SpeedJetztZeit;
    const int freeRun = m.FreeRunAktiv;
    const int lie = m.LIEAktiv;
    const int breakPoint = m.BreakPointAktiv;
    m = saved;
    m.Phasenzaehler_Gesamt = phases;
    m.MikrocodeZaehler = tacts;
    m.MCZaehler = codes;
    m.SpeedStartZeit = start;
    m.SpeedJetztZeit = last;
    m.FreeRunAktiv = freeRun;
    m.LIEAktiv = lie;
    m.BreakPointAktiv = breakPoint;
}

}  // namespace

std::string_view mcpsReportLabel(int art) {
    if (art < 0 || art >= kMcpsKinds) return {};
    return kKinds[static_cast<std::size_t>(art)].label;
}

float GetMCPS(int art, int scal, PhaseEngine& engine, const std::function<void()>& yieldToUi, McpsOptions options) {
    if (art < 0 || art >= kMcpsKinds) return 0.0f;  // nothing was run, nothing to restore
    const Kind& kind = kKinds[static_cast<std::size_t>(art)];

    const auto saved = std::make_unique<MachineState>(machine());
    const auto savedDisplay = std::make_unique<DisplayModel>(engine.display());
    engine.periphery().saveChipState();

    MachineState& m = machine();
    if (options == McpsOptions::StepDelayAndTrackingOff) {
        m.StepDelay = 0;       // the simulator alone, not the step delay
        m.RAMROMTracking = 0;  // and no editor following it
    }
    clearControlFields(m.AktMikrocode);
    setKindRegisters(m, art);

    std::array<FixedText<7>, 3> codes{};
    for (std::size_t s = 0; s < codes.size(); ++s) codes[s] = codeDigits(kind.steps[s].code);

    const std::int64_t passes64 = scal > 0 ? static_cast<std::int64_t>(scal) * 1000 / 100 : 0;
    const std::int32_t passes = passes64 > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(passes64);

    // The editors that follow the phases note them as they do in a run; the
    // notes are void once the machine is put back.
    beginDeferredFollowing();
    Clock& clock = engine.clock();
    const double t0 = clock.monotonicSeconds();
    for (std::int32_t pass = 0; pass < passes; ++pass) {
        for (int s = 0; s < kind.stepCount; ++s) {
            const Step& step = kind.steps[static_cast<std::size_t>(s)];
            machine().AktMikrocode.ALU_FC = codes[static_cast<std::size_t>(s)];
            for (int p = 0; p < step.phases; ++p) engine.Einzelphase();
        }
        if (art == 1) {
            if (yieldToUi) yieldToUi();
            engine.Einzelphase();
        }
    }
    const double t1 = clock.monotonicSeconds();

    restoreMachine(*saved);
    engine.display().restoreFrom(*savedDisplay);
    engine.periphery().restoreChipState();
    endDeferredFollowing(CatchUp::RunAbandoned);

    const double seconds = t1 - t0;
    if (!(seconds > 0)) return 0.0f;
    return static_cast<float>(static_cast<double>(passes) * kind.counted / seconds);
}

}  // namespace tw

/*
 * Turns a microcode word and an ALU code into one colour per diagram line. A phase colouring
 * starts from a copy of the idle colouring and paints the paths in use over it, so whatever a
 * phase does not mention stays idle. The two fixed colourings are built on first use and then only
 * copied. A separate table ties each line to the window control that shows it. Nothing here
 * depends on earlier calls, so the same arguments give the same colours.
 */
#include "core/LineSimulation.h"

#include <initializer_list>

namespace tw {
namespace {

namespace lc = line_colour;

// Indexed by the numeric value of Line, so the entries must stand in the order of the enum. For
// example CC_RegisterToMCAR_0 has the value 16 and entry 16 is {"CC_RegisterToMCAR", 0}. The
// assertion below compares only the number of entries; two swapped entries would still compile.
constexpr LineControl kControls[] = {
    {"MCDR_SpeicherTOMCBus"}, {"MCDR_Busleitung"}, {"MCDR_BusToAktuellerMC"},
    {"MCDR_AdressrechnerToMCBus"}, {"MCDR_AdressrechnerToMCN"}, {"MCNtoMaske"},
    {"MCAR_SpeicherToBus"}, {"MCAR_AdressrechnerToBus"}, {"MCAdressdatenbus"},
    {"NextMCAR_AdressrechnerToBus"}, {"MCARToNextMCAR"}, {"MCNToNextMCAR"},
    {"MCOPtoMCALU"}, {"MaskeToMCALU"}, {"FaktorToMCALU"}, {"MCAR_CC_RegistertoMCALU"},
    {"CC_RegisterToMCAR", 0}, {"CC_RegisterToMCAR", 1}, {"CC_RegisterToMCAR", 2},
    {"CC_RegisterToALU"}, {"X_BusToALU"}, {"Y_BusToALU"},
    {"RegisterToX_Bus", 0}, {"RegisterToX_Bus", 1}, {"RegisterToX_Bus", 2}, {"RegisterToX_Bus", 3},
    {"RegisterToX_Bus", 4}, {"RegisterToX_Bus", 5}, {"RegisterToX_Bus", 6}, {"RegisterToX_Bus", 7},
    {"X_Busleitung"},
    {"RegisterToY_Bus", 0}, {"RegisterToY_Bus", 1}, {"RegisterToY_Bus", 2}, {"RegisterToY_Bus", 3},
    {"RegisterToY_Bus", 4}, {"RegisterToY_Bus", 5}, {"RegisterToY_Bus", 6}, {"RegisterToY_Bus", 7},
    {"Y_Busleitung"},
    {"Y_BusToMDR", 0}, {"Y_BusToMDR", 1}, {"Y_BusToMDR", 2}, {"Y_BusToMDR", 3},
    {"Z_BusTORegister", 0}, {"Z_BusTORegister", 1}, {"Z_BusTORegister", 2}, {"Z_BusTORegister", 3},
    {"Z_BusTORegister", 4}, {"Z_BusTORegister", 5}, {"Z_BusTORegister", 6}, {"Z_BusTORegister", 7},
    {"Z_Busleitung", 0}, {"Z_Busleitung", 1}, {"Z_Busleitung", 2},
    {"Z_BusToZ_Register"}, {"MDRToZ_Bus"}, {"MARToZ_Bus"}, {"MCOP_AdressrechnerToZ_Bus"},
    {"DMASchreibBus", 0}, {"DMASchreibBus", 1}, {"DMASchreibBus", 2}, {"DMASchreibBus", 3}, {"DMASchreibBus", 4},
    {"DMASchreibBus", 5}, {"DMASchreibBus", 6}, {"DMASchreibBus", 7}, {"DMASchreibBus", 8}, {"DMASchreibBus", 9},
    {"DMALeseBus", 0}, {"DMALeseBus", 1}, {"DMALeseBus", 2}, {"DMALeseBus", 3}, {"DMALeseBus", 4},
    {"DMALeseBus", 5}, {"DMALeseBus", 6}, {"DMALeseBus", 7}, {"DMALeseBus", 8}, {"DMALeseBus", 9},
};
static_assert(std::size(kControls) == kLineCount, "one control per line");

// A run of consecutive lines: `first` and the `count` - 1 after it.
struct LineRun {
    Line first;
    int count = 1;
};

// Later calls overwrite earlier ones, so the order of paint calls decides the colour of a line
// named twice. A run {RegisterToX_Bus_0, 8} covers that line and the seven after it in the enum.
// There is no bounds check: a run must end before Line::Count.
void paint(LineColours& c, Rgb colour, std::initializer_list<LineRun> runs) {
    for (const LineRun& run : runs) {
        for (int i = 0; i < run.count; ++i) c[lineAt(run.first, i)] = colour;
    }
}

bool on(char switchCharacter) { return switchCharacter == '1'; }

LineColours buildIdle() {
    LineColours c;
    c.colour.fill(lc::Keep);
    paint(c, lc::Idle,
          {{Line::MCDR_SpeicherTOMCBus}, {Line::MCDR_AdressrechnerToMCBus}, {Line::MCDR_BusToAktuellerMC},
           {Line::MCDR_Busleitung}, {Line::MCDR_AdressrechnerToMCN}, {Line::MCNtoMaske},
           {Line::MCAR_SpeicherToBus}, {Line::MCAR_AdressrechnerToBus}, {Line::MCAdressdatenbus},
           {Line::NextMCAR_AdressrechnerToBus}, {Line::MCARToNextMCAR}, {Line::MCNToNextMCAR},
           {Line::MCOP_AdressrechnerToZ_Bus},
           {Line::MCOPtoMCALU}, {Line::MaskeToMCALU}, {Line::FaktorToMCALU}, {Line::MCAR_CC_RegistertoMCALU},
           {Line::CC_RegisterToMCAR_0, 3}, {Line::CC_RegisterToALU},
           {Line::Y_BusToMDR_3},
           {Line::Z_BusTORegister_0, 8}, {Line::RegisterToY_Bus_0, 8}, {Line::RegisterToX_Bus_0, 8},
           {Line::X_Busleitung}, {Line::X_BusToALU}, {Line::Y_Busleitung}, {Line::Y_BusToALU},
           {Line::Z_Busleitung_0}, {Line::Z_Busleitung_2}, {Line::Z_BusToZ_Register}});
    // Stubs take the window's background colour and so disappear while idle, instead of showing
    // dark grey.
    paint(c, lc::IdleStub,
          {{Line::MDRToZ_Bus}, {Line::MARToZ_Bus}, {Line::Y_BusToMDR_0, 3}, {Line::Z_Busleitung_1},
           {Line::DMASchreibBus_0}, {Line::DMALeseBus_0}});
    return c;
}

LineColours buildAllActive() {
    LineColours c;
    paint(c, lc::MicrocodeData,
          {{Line::MCDR_AdressrechnerToMCBus}, {Line::MCDR_SpeicherTOMCBus}, {Line::MCDR_Busleitung},
           {Line::MCDR_BusToAktuellerMC}});
    paint(c, lc::MicrocodeAddress,
          {{Line::MCDR_AdressrechnerToMCN}, {Line::MCNtoMaske}, {Line::MCAR_SpeicherToBus},
           {Line::MCAR_AdressrechnerToBus}, {Line::MCAdressdatenbus}, {Line::NextMCAR_AdressrechnerToBus},
           {Line::MCARToNextMCAR}, {Line::MCNToNextMCAR}, {Line::CC_RegisterToMCAR_0, 3}, {Line::MCOPtoMCALU},
           {Line::MaskeToMCALU}, {Line::MCAR_CC_RegistertoMCALU}, {Line::FaktorToMCALU}});
    paint(c, lc::XBus, {{Line::RegisterToX_Bus_0, 8}, {Line::X_Busleitung}, {Line::X_BusToALU}});
    paint(c, lc::YBus,
          {{Line::RegisterToY_Bus_0, 8}, {Line::Y_Busleitung}, {Line::Y_BusToALU}, {Line::Y_BusToMDR_0, 4},
           {Line::DMALeseBus_0, 10}});
    paint(c, lc::ZBus,
          {{Line::MDRToZ_Bus}, {Line::MARToZ_Bus}, {Line::MCOP_AdressrechnerToZ_Bus}, {Line::Z_Busleitung_0, 3},
           {Line::Z_BusToZ_Register}, {Line::Z_BusTORegister_0, 8}, {Line::CC_RegisterToALU},
           {Line::DMASchreibBus_0, 10}});
    return c;
}

// Both fixed colourings are built once; a phase colouring starts from a copy.
const LineColours& idle() {
    static const LineColours colours = buildIdle();
    return colours;
}

const LineColours& allActive() {
    static const LineColours colours = buildAllActive();
    return colours;
}

void getPhase(LineColours& c, const MikroCodeWort& w) {
    paint(c, lc::MicrocodeData,
          {{Line::MCDR_AdressrechnerToMCBus}, {Line::MCDR_SpeicherTOMCBus}, {Line::MCDR_Busleitung}});
    paint(c, lc::MicrocodeAddress,
          {{Line::MCDR_AdressrechnerToMCN}, {Line::MCNtoMaske}, {Line::MCAR_SpeicherToBus},
           {Line::MCAR_AdressrechnerToBus}, {Line::MCAdressdatenbus}});
    // The trunk line is painted along with the branch, here and in the loop below, because it
    // starts out idle and has to light up as soon as one branch uses it.
    if (on(w.MDRtoY[0])) paint(c, lc::YBus, {{Line::Y_BusToMDR_0, 4}, {Line::Y_Busleitung}});
    if (on(w.MDRtoMCOP[0])) {
        paint(c, lc::ZBus, {{Line::MDRToZ_Bus}, {Line::MCOP_AdressrechnerToZ_Bus}, {Line::Z_Busleitung_0, 3}});
    }
    // Character i of the bus field stands for register line i. With '1' at positions 0 and 3 of
    // XBus, RegisterToX_Bus 0 and 3 and the X trunk light up; with no '1' at all the trunk stays
    // idle. Several registers may be lit at once.
    for (int i = 0; i < 8; ++i) {
        const auto bit = static_cast<std::size_t>(i);
        if (on(w.XBus[bit])) paint(c, lc::XBus, {{registerToXBus(i)}, {Line::X_Busleitung}});
        if (on(w.YBus[bit])) paint(c, lc::YBus, {{registerToYBus(i)}, {Line::Y_Busleitung}});
    }
    c[Line::DMASchreibBus_0] = lc::IdleStub;
    c[Line::DMALeseBus_0] = lc::YBus;
}

// Bit 7 of the code is masked off before the comparison, so 188 counts like 60 (188 - 128 = 60).
// Code 62 lies inside the range but does not count.
bool loadsCCRegisterFromZ(int aluCode) {
    const int code = aluCode & 0x7F;
    return code == 60 || code == 61 || code == 63;
}

void calculatePhase(LineColours& c, const MikroCodeWort& w, int aluCode) {
    c[Line::MCARToNextMCAR] = lc::MicrocodeAddress;
    if (loadsCCRegisterFromZ(aluCode)) c[Line::CC_RegisterToALU] = lc::ZBus;
    paint(c, lc::MicrocodeAddress, {{Line::CC_RegisterToMCAR_0, 3}});
    // Mode "11" computes the next address from MCOP and the factor; every other mode takes it
    // straight from MCN, so only one of the two groups is lit. Within "11", an MCNextMode other
    // than "00", "01" or "10" lights neither.
    if (w.MCMode == "11") {
        if (w.MCNextMode == "00") {
            paint(c, lc::MicrocodeAddress, {{Line::MCOPtoMCALU}, {Line::FaktorToMCALU}});
        } else if (w.MCNextMode == "01" || w.MCNextMode == "10") {
            // Both conditional jumps read MCOP, the mask and the flags and set the factor.
            paint(c, lc::MicrocodeAddress,
                  {{Line::MCOPtoMCALU}, {Line::MaskeToMCALU}, {Line::MCAR_CC_RegistertoMCALU}, {Line::FaktorToMCALU}});
        }
    } else {
        c[Line::MCNToNextMCAR] = lc::MicrocodeAddress;
    }
    // Both ALU inputs light up whatever the bus fields of the word say. The register lines and bus
    // trunks are idle again in this phase, because the colouring did not start from the fetch
    // phase.
    c[Line::X_BusToALU] = lc::XBus;
    c[Line::Y_BusToALU] = lc::YBus;
    c[Line::DMASchreibBus_0] = lc::IdleStub;
    c[Line::DMALeseBus_0] = lc::IdleStub;
}

void putPhase(LineColours& c, const MikroCodeWort& w) {
    paint(c, lc::MicrocodeData,
          {{Line::MCDR_SpeicherTOMCBus}, {Line::MCDR_BusToAktuellerMC}, {Line::MCDR_Busleitung}});
    paint(c, lc::MicrocodeAddress,
          {{Line::MCAR_SpeicherToBus}, {Line::MCAdressdatenbus}, {Line::NextMCAR_AdressrechnerToBus}});
    // Collects whether anything uses the Z bus, so that the trunk and the Z register line are
    // painted once after all branches are checked. MAR and MDR each have a single line for both
    // directions, hence the two switches in each test.
    bool zTrunk = false;
    if (on(w.MARtoZ[0]) || on(w.ZtoMAR[0])) {
        c[Line::MARToZ_Bus] = lc::ZBus;
        zTrunk = true;
    }
    if (on(w.ZtoMDR[0]) || on(w.MDRtoZ[0])) {
        c[Line::MDRToZ_Bus] = lc::ZBus;
        zTrunk = true;
    }
    for (int i = 0; i < 8; ++i) {
        if (on(w.ZBus[static_cast<std::size_t>(i)])) {
            c[zBusToRegister(i)] = lc::ZBus;
            zTrunk = true;
        }
    }
    if (zTrunk) paint(c, lc::ZBus, {{Line::Z_BusToZ_Register}, {Line::Z_Busleitung_0, 3}});
    c[Line::DMASchreibBus_0] = lc::ZBus;
    c[Line::DMALeseBus_0] = lc::IdleStub;
}

}  // namespace

LineControl lineControl(Line line) {
    const auto i = static_cast<std::size_t>(line);
    // Line::Count or a value beyond it gives an empty name with index -1 rather than a read past
    // the table.
    return i < kLineCount ? kControls[i] : LineControl{};
}

void LineColours::applyTo(LineColours& shown) const {
    for (std::size_t i = 0; i < kLineCount; ++i) {
        if (colour[i] != line_colour::Keep) shown.colour[i] = colour[i];
    }
}

LineColours lineColours(LineColouring colouring, const MikroCodeWort& word, int aluCode) {
    // One object built and returned on every path: GCC 12 at -O2 drops the
    // phases' last stores when an early return splits this function.
    LineColours c = colouring == LineColouring::AllActive ? allActive() : idle();
    switch (colouring) {
        case LineColouring::GetPhase: getPhase(c, word); break;
        case LineColouring::CalculatePhase: calculatePhase(c, word, aluCode); break;
        case LineColouring::PutPhase: putPhase(c, word); break;
        // Idle and AllActive are already complete from the copy above and need no painting.
        default: break;
    }
    return c;
}

LineColours linesForComingPhase(int phase, const MikroCodeWort& word, int aluCode, bool lineSimulationOn) {
    if (!lineSimulationOn) return allActive();
    // The remainder of a negative number is negative in C++, so 3 is added and the modulo taken
    // again: -1 gives -1, then 2, the calculate phase. Phase 3 gives 0 and falls to the default,
    // the put phase; 4 wraps to 1.
    switch (((phase % 3) + 3) % 3) {
        case 1: return lineColours(LineColouring::GetPhase, word, aluCode);
        case 2: return lineColours(LineColouring::CalculatePhase, word, aluCode);
        default: return lineColours(LineColouring::PutPhase, word, aluCode);
    }
}

}  // namespace tw

#pragma once
// Line simulation: which data paths of the diagram the coming phase uses.
// A pure function of the current word, the ALU code and the colouring asked
// for; the main window paints what it returns.
#include "core/MicrocodeWord.h"
#include "core/BgrColour.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

// Every line that a colouring sets. Indexed lines (RegisterToX_Bus(i) ...) are
// consecutive; use the helpers below to reach element i.
enum class Line : std::uint8_t {
    // microcode data
    MCDR_SpeicherTOMCBus,
    MCDR_Busleitung,
    MCDR_BusToAktuellerMC,
    MCDR_AdressrechnerToMCBus,
    MCDR_AdressrechnerToMCN,
    MCNtoMaske,
    // microcode addresses
    MCAR_SpeicherToBus,
    MCAR_AdressrechnerToBus,
    MCAdressdatenbus,
    NextMCAR_AdressrechnerToBus,
    MCARToNextMCAR,
    MCNToNextMCAR,
    // address-calculator inputs
    MCOPtoMCALU,
    MaskeToMCALU,
    FaktorToMCALU,
    MCAR_CC_RegistertoMCALU,
    CC_RegisterToMCAR_0, CC_RegisterToMCAR_1, CC_RegisterToMCAR_2,
    // ALU inputs
    CC_RegisterToALU,
    X_BusToALU,
    Y_BusToALU,
    // X bus
    RegisterToX_Bus_0, RegisterToX_Bus_1, RegisterToX_Bus_2, RegisterToX_Bus_3,
    RegisterToX_Bus_4, RegisterToX_Bus_5, RegisterToX_Bus_6, RegisterToX_Bus_7,
    X_Busleitung,
    // Y bus
    RegisterToY_Bus_0, RegisterToY_Bus_1, RegisterToY_Bus_2, RegisterToY_Bus_3,
    RegisterToY_Bus_4, RegisterToY_Bus_5, RegisterToY_Bus_6, RegisterToY_Bus_7,
    Y_Busleitung,
    Y_BusToMDR_0, Y_BusToMDR_1, Y_BusToMDR_2, Y_BusToMDR_3,
    // Z bus
    Z_BusTORegister_0, Z_BusTORegister_1, Z_BusTORegister_2, Z_BusTORegister_3,
    Z_BusTORegister_4, Z_BusTORegister_5, Z_BusTORegister_6, Z_BusTORegister_7,
    Z_Busleitung_0, Z_Busleitung_1, Z_Busleitung_2,
    Z_BusToZ_Register,
    MDRToZ_Bus,
    MARToZ_Bus,
    MCOP_AdressrechnerToZ_Bus,
    // DMA controller lines (line 0 runs between the RAM and the controller)
    DMASchreibBus_0, DMASchreibBus_1, DMASchreibBus_2, DMASchreibBus_3, DMASchreibBus_4,
    DMASchreibBus_5, DMASchreibBus_6, DMASchreibBus_7, DMASchreibBus_8, DMASchreibBus_9,
    DMALeseBus_0, DMALeseBus_1, DMALeseBus_2, DMALeseBus_3, DMALeseBus_4,
    DMALeseBus_5, DMALeseBus_6, DMALeseBus_7, DMALeseBus_8, DMALeseBus_9,
    Count
};

inline constexpr std::size_t kLineCount = static_cast<std::size_t>(Line::Count);

constexpr Line lineAt(Line first, int index) { return static_cast<Line>(static_cast<int>(first) + index); }
constexpr Line registerToXBus(int i) { return lineAt(Line::RegisterToX_Bus_0, i); }
constexpr Line registerToYBus(int i) { return lineAt(Line::RegisterToY_Bus_0, i); }
constexpr Line zBusToRegister(int i) { return lineAt(Line::Z_BusTORegister_0, i); }
constexpr Line yBusToMdr(int i) { return lineAt(Line::Y_BusToMDR_0, i); }
constexpr Line zBusleitung(int i) { return lineAt(Line::Z_Busleitung_0, i); }
constexpr Line ccRegisterToMcar(int i) { return lineAt(Line::CC_RegisterToMCAR_0, i); }
constexpr Line dmaSchreibBus(int i) { return lineAt(Line::DMASchreibBus_0, i); }
constexpr Line dmaLeseBus(int i) { return lineAt(Line::DMALeseBus_0, i); }

// The main window's control for a line: its object name and, for control
// arrays, the element index (-1 for a single control).
struct LineControl {
    std::string_view name;
    int index = -1;
};
LineControl lineControl(Line line);

// The colours of the line simulation, 0xRRGGBB.
namespace line_colour {
inline constexpr Rgb Idle = fromBgrColour(0x323232);          // dark grey
inline constexpr Rgb IdleStub = fromBgrColour(0x00C000);      // green: the window background
inline constexpr Rgb MicrocodeData = fromBgrColour(0x008080); // olive
inline constexpr Rgb MicrocodeAddress = fromBgrColour(0x0000FF);  // red
inline constexpr Rgb XBus = fromBgrColour(0x808000);          // teal
inline constexpr Rgb YBus = fromBgrColour(0xFFFF00);          // cyan (also the DMA read bus)
inline constexpr Rgb ZBus = fromBgrColour(0xFF0000);          // blue (also the DMA write bus)
// A line the colouring leaves as it is (DMA lines 1..9 outside the
// all-active colouring: the periphery colours them).
inline constexpr Rgb Keep = 0xFFFFFFFFu;
}  // namespace line_colour

struct LineColours {
    std::array<Rgb, kLineCount> colour{};

    Rgb operator[](Line line) const { return colour[static_cast<std::size_t>(line)]; }
    Rgb& operator[](Line line) { return colour[static_cast<std::size_t>(line)]; }
    bool operator==(const LineColours&) const = default;

    // Applies this colouring to what is shown: every line not marked Keep.
    void applyTo(LineColours& shown) const;
};

enum class LineColouring : std::uint8_t {
    Idle,        // Leitungen_Ruhe
    AllActive,   // Leitungen_Aktiv
    GetPhase,    // Leitungssimulation_Holphase (before phase 1)
    CalculatePhase,  // Leitungssimulation_Rechenphase (before phase 2)
    PutPhase,    // Leitungssimulation_Bringphase (before phase 3)
};

// The colours of `colouring` for `word` and `aluCode` (the word and code are
// read only by the three phase colourings).
LineColours lineColours(LineColouring colouring, const MikroCodeWort& word, int aluCode);

// The colouring for the phase that runs next: 1, 2 or 3 (any other value is
// taken modulo 3, 0 standing for 3). With line simulation off the lines show
// the all-active colouring; it is applied once, when the option is switched
// off or the base view is set up, not after every phase (it sets the DMA
// lines 1..9 that the periphery colours).
LineColours linesForComingPhase(int phase, const MikroCodeWort& word, int aluCode, bool lineSimulationOn);

}  // namespace tw

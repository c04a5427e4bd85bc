#pragma once
// What the main window's data-path diagram shows, as plain state that the
// engine, the reset and the run controls write and the window renders.
//
// Change tracking: every write that changes something bumps generation();
// each label, the line colours, the periphery bus display and the control
// states carry the generation of their last change. A window keeps the
// generation it last rendered and repaints only what is newer.
//
// Value labels (the MDR, MAR, registers) may be marked with showValue()
// instead of given a text: the text is then formatted from the machine state
// when it is read. That keeps text formatting off the per-phase path while
// internal activities are hidden.
//
// Placeholder captions (internal activities off, "Registerbezeichnung") are
// the window's business: it shows them instead of these texts and never
// writes them here, so no value is lost.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace tw {

enum class Label : std::uint8_t {
    Einzelphasetaste,         // single-phase button caption
    Dreiphasentakt,           // three-phase tact button caption
    FreeRun,                  // free-run button caption
    LoadIncExecZyklus,        // LIE button caption
    Break_Point,              // breakpoint button caption
    Bezeichnung_AktuellerMC,  // phase heading
    DMAStatusLabel0,
    IRQStatusLabel0,
    I2CStatusLabel0,
    MDR,
    MAR,
    X_Register,
    Y_Register,
    Z_Register,
    Allzweckregister0,
    Allzweckregister1,
    Allzweckregister2,
    Allzweckregister3,
    Allzweckregister4,
    Allzweckregister5,
    Allzweckregister6,
    Allzweckregister7,
    MCOP,
    MCN,
    MCAR_Maske,
    ALU_Operation,
    MCAR_Adressrechner,
    MCAR_Speicher,
    MCDR_Adressrechner,
    MCDR_Speicher,
    MC,
    MCNext,
    ALU_FC,
    X_Bus,
    Y_Bus,
    Z_Bus,
    IOSchalter,
    IOModus,
    IOStatus,
    ByteAnzahl,
    MnemonikLabel,
    Beschreibung,
    Beschreibungsfeldueberschrift,
    MaskenALULabel,
    MC_Operation,
    CC_Register_ALU,
    MCAR_CC_Register,
    CC_Register,
    NextMCAR_Adressrechner,
    MCAR_Faktor,
    Speeddisplay,
    ClkRateLabel,
    MCRateLabel,
    CodeRateLabel,
    Count
};
inline constexpr int kLabelCount = static_cast<int>(Label::Count);

constexpr Label generalRegisterLabel(int i) {
    return static_cast<Label>(static_cast<int>(Label::Allzweckregister0) + i);
}

// Colours are 0xRRGGBB.
inline constexpr std::uint32_t kColourBusIdle = 0x00C000;        // green
inline constexpr std::uint32_t kColourControllerIdle = 0x323232; // dark grey

// The colours of the data-path lines, indexed by the line simulation's line
// index; a colour of kKeepLineColour in a new colouring leaves the line as it is.
inline constexpr int kMaxDiagramLines = 160;
inline constexpr std::uint32_t kKeepLineColour = 0xFFFFFFFFu;

// The periphery's bus lines and status labels in the diagram. The DMA lines 1
// to 9 are line colours as well: a write to either view sets both.
struct PeripheryBusDisplay {
    std::array<std::uint32_t, 8> IRQBus{};
    std::array<bool, 7> IRQStatusLabelVisible{};   // entries 1 to 6 used
    std::array<std::uint32_t, 10> I2CBus{};
    std::array<bool, 9> I2CStatusLabelVisible{};   // entries 1 to 8 used
    std::array<std::uint32_t, 11> DMASchreibBus{};
    std::array<std::uint32_t, 11> DMALeseBus{};
    std::array<bool, 10> DMAStatusLabelVisible{};  // entries 1 to 9 used
    bool operator==(const PeripheryBusDisplay&) const = default;
};

// Enabled and visible states of the controls that the reset and the run
// controls switch. The base view (mode entries, New, Open) clears them.
struct ControlStates {
    // Clock buttons: single phase, tact, free run, LIE cycle, breakpoint run.
    bool singlePhaseEnabled = false;
    bool tactEnabled = false;
    bool freeRunEnabled = false;
    bool lieEnabled = false;
    bool breakPointEnabled = false;
    // Tact, free run, LIE and breakpoint buttons shown (hidden in the exploration mode).
    bool runButtonsVisible = false;
    // Editor menus and buttons, the remark box and the Reset button.
    bool editorsEnabled = false;
    // Save, print, the word text boxes and the speed slider (microcode simulation mode).
    bool simulationControlsEnabled = false;
    // Element edit buttons, controller configuration buttons, device button, key pad.
    bool editButtonsEnabled = false;
    bool operator==(const ControlStates&) const = default;
};

// How a number given with showNumber() is written when it is read:
// three hex digits and "H", four binary digits and "B", the byte count.
enum class NumberCaption : std::uint8_t { None, Hex3, Flags, ByteCount };

class DisplayModel {
public:
    DisplayModel();

    // Sets the text of a label; a text equal to the current one changes nothing.
    void setText(Label label, std::string_view text);
    // The same for a text with static storage (a literal): repeating the last
    // literal given costs one pointer comparison.
    void setLiteral(Label label, const char* text) {
        const int i = index(label);
        if (literal_[i] == text) return;
        if (literal_[i] == nullptr) {
            changeLiteral(label, text);  // the text was set otherwise: compare it once
            return;
        }
        // Copied into the text when read.
        literal_[i] = text;
        number_[i] = NumberCaption::None;
        pending_[i] = true;
        revisions_[i] = ++generation_;
    }
    // Marks a value label as showing its state variable now (MDR, MAR, X, Y,
    // Z, R0 to R7, MCOP, CC_Register); formatted when read.
    void showValue(Label label);

    // Marks `label` as showing `value` written as `caption`, formatted when
    // read; the same number again changes nothing.
    void showNumber(Label label, NumberCaption caption, int value);

    // Marks the remark box as showing the remark of ROM word `romWord`, cut
    // of its trailing blanks when read.
    void showRemarkOf(int romWord);

    // The label's text (formats a pending value first).
    const std::string& text(Label label) const;
    std::uint64_t revision(Label label) const { return revisions_[index(label)]; }

    void setLineColours(const std::uint32_t* colours, int count);
    // Line colours worked out when they are read: `source` writes those of
    // `phase` (at most kMaxDiagramLines) and returns their count. Only the
    // colouring that is shown is computed; a later setLineColours replaces it.
    using LineSource = int (*)(int phase, std::uint32_t* colours);
    void colourLinesWhenRead(LineSource source, int phase) {
        lineSource_ = source;
        linePhase_ = phase;
    }
    const std::array<std::uint32_t, kMaxDiagramLines>& lineColours() const {
        resolveLines();
        return lines_;
    }
    int lineCount() const {
        resolveLines();
        return lineCount_;
    }
    std::uint64_t linesRevision() const {
        resolveLines();
        return linesRevision_;
    }

    void setPeripheryBus(const PeripheryBusDisplay& bus);
    // One entry of the bus display, e.g. setBusEntry(&PeripheryBusDisplay::IRQBus, 6, colour);
    // the revision changes only when the entry does.
    template <typename T, std::size_t N, typename V>
    void setBusEntry(std::array<T, N> PeripheryBusDisplay::*line, int i, V value) {
        T& entry = (bus_.*line)[static_cast<std::size_t>(i)];
        if (entry == static_cast<T>(value)) return;
        // A colouring asked for earlier was written before this entry: it may not win over it.
        if constexpr (std::is_same_v<T, std::uint32_t>) resolveLines();
        entry = static_cast<T>(value);
        busRevision_ = ++generation_;
        if constexpr (std::is_same_v<std::array<T, N>, decltype(PeripheryBusDisplay::DMASchreibBus)>) {
            if (line == &PeripheryBusDisplay::DMASchreibBus || line == &PeripheryBusDisplay::DMALeseBus) {
                shareDmaLine(line == &PeripheryBusDisplay::DMASchreibBus, i);
            }
        }
    }
    const PeripheryBusDisplay& peripheryBus() const { return bus_; }
    std::uint64_t peripheryBusRevision() const { return busRevision_; }

    void setControls(const ControlStates& controls);
    const ControlStates& controls() const { return controls_; }
    std::uint64_t controlsRevision() const { return controlsRevision_; }

    // Bumped by every change; 0 only for a model nothing was written to.
    std::uint64_t generation() const { return generation_; }
    // Takes over everything `saved` shows with the revisions it had there:
    // a window that rendered in between sees a revision other than its own
    // and repaints, one that did not has nothing to do, and a label never
    // written stays so (its design text shows). The generation keeps counting
    // up, so later changes get revisions no window has seen.
    void restoreFrom(const DisplayModel& saved);

private:
    static constexpr int index(Label l) { return static_cast<int>(l); }
    // Copies DMA bus entry i (write or read bus) into the line colours when it is one they share.
    void shareDmaLine(bool write, int i);
    void formatPending(int i) const;
    void changeLiteral(Label label, const char* text);

    mutable std::array<std::string, kLabelCount> texts_;
    mutable std::array<bool, kLabelCount> pending_{};
    std::array<const char*, kLabelCount> literal_{};  // the literal the text was last set from
    int remarkWord_ = 0;  // the ROM word whose remark a pending Beschreibung shows
    std::array<NumberCaption, kLabelCount> number_{};  // a number the text is formatted from
    std::array<int, kLabelCount> numberValue_{};
    std::array<std::uint64_t, kLabelCount> revisions_{};
    void resolveLines() const {
        if (lineSource_ != nullptr) computeLines();
    }
    void computeLines() const;
    void storeLines(const std::uint32_t* colours, int count);

    std::array<std::uint32_t, kMaxDiagramLines> lines_{};
    int lineCount_ = 0;
    std::uint64_t linesRevision_ = 0;
    // A colouring asked for but not computed yet (computed when read, from the state then).
    mutable LineSource lineSource_ = nullptr;
    mutable int linePhase_ = 0;
    PeripheryBusDisplay bus_{};
    std::uint64_t busRevision_ = 0;
    ControlStates controls_{};
    std::uint64_t controlsRevision_ = 0;
    std::uint64_t generation_ = 0;
};

// The display model of the process's main window.
DisplayModel& displayModel();

}  // namespace tw

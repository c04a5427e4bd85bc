/*
 * Lets the user change a register or a microcode field of the machine through a number entry. The
 * table kButtons gives each button its titles, width, base and label. A click runs through
 * clickElementButton: elementEntry prepares the entry, EditSystemzahl asks for the number,
 * applyElementEntry stores it in MachineState and updates the DisplayModel, and
 * recolourComingPhase redraws the lines where the field matters. Registers are stored as numbers,
 * while fields are stored as digit text in AktMikrocode, and the values that depend on them are
 * then worked out again from that word.
 */
#include "captions/ElementEditing.h"

#include "core/AluTexts.h"
#include "core/DiagramTexts.h"
#include "core/LineSimulation.h"
#include "core/MachineState.h"
#include "core/Mdr.h"
#include "core/NextAddress.h"
#include "core/NumberText.h"
#include "core/WordFields.h"
#include "numbersystem/NumberEntry.h"

#include <array>
#include <cstdint>

namespace tw {

namespace {

// Phases before which a field button colours the lines again, as bits of k = counter mod 3.
constexpr unsigned kBeforeGet = 1u, kBeforeCalculate = 2u, kBeforePut = 4u, kBeforeEvery = 7u;

// What a button needs to open its entry and to show the result. The suffix is H or B for registers
// and empty for fields, whose labels show bare digits.
struct ButtonRow {
    ElementButton button;
    std::string_view name;
    const char* german;
    const char* english;
    int bits;            // 0: from the MDR's byte count
    int base;
    Label label;
    const char* suffix;  // after the entry's text in the label
    // A set of the kBefore bits; 0 means an edit of this field never recolours the lines.
    unsigned recolour;   // field buttons only
};

// Written out in full because a row's name is only a view and needs text that lives as long as the
// table.
constexpr std::string_view kGeneralRegisterButtons[8] = {"Button_Register(0)", "Button_Register(1)", "Button_Register(2)",
                                                         "Button_Register(3)", "Button_Register(4)", "Button_Register(5)",
                                                         "Button_Register(6)", "Button_Register(7)"};

// The titles get the register's digit appended.
constexpr ButtonRow generalRegisterRow(int i) {
    // Adds i to the first register button, so the eight register buttons must stay consecutive in
    // ElementButton.
    return {static_cast<ElementButton>(static_cast<int>(ElementButton::Button_Register0) + i), kGeneralRegisterButtons[i],
            "Allzweckregister R", "All-purpose Register R", 32, 16, generalRegisterLabel(i), "H", 0};
}

// One row per button, in the order of ElementButton.
constexpr std::array<ButtonRow, kElementButtonCount> kButtons{{
    {ElementButton::Button_CC, "Button_CC", "CC-Register des Mikrocode-Adressrechners",
     "CC Register of the Microcode Address Calculator", 4, 2, Label::MCAR_CC_Register, "B", 0},
    {ElementButton::Button_Maske, "Button_Maske", "Maske f\xC3\xBCr bedingte Spr\xC3\xBCnge", "Mask for Conditional Jumps", 4, 2,
     Label::MCAR_Maske, "B", 0},
    {ElementButton::Button_MCN, "Button_MCN", "MCN-Adresse", "MCN Address", 6, 2, Label::MCN, "B", 0},
    {ElementButton::Button_MCAR_MCAR, "Button_MCAR_MCAR", "MCAR-Register im MC-Adressrechner",
     "MCAR Register of the Microcode Address Calculator", 10, 16, Label::MCAR_Adressrechner, "H", 0},
    {ElementButton::Button_MCAR_Next, "Button_MCAR_Next", "MC-Next-Register im Adressrechner",
     "MCNext Register in the MC Address Calculator", 10, 16, Label::NextMCAR_Adressrechner, "H", 0},
    {ElementButton::Button_MCOP, "Button_MCOP", "MCOP-Register im Adressrechner", "MCOP Register in the MC Address Calculator", 8,
     16, Label::MCOP, "H", 0},
    // Entered with 12 bits, stored reduced to the address register's 0 to 3FFH.
    {ElementButton::Button_MCROM_MCAR, "Button_MCROM_MCAR", "MCAR des MC-ROMs", "MCAR of the MC-ROM", 12, 16, Label::MCAR_Speicher,
     "H", 0},
    {ElementButton::Button_CC_Register_ALU, "Button_CC_Register_ALU", "Condition-Code-Register der ALU",
     "ALU's Condition Code Register", 4, 2, Label::CC_Register_ALU, "B", 0},
    {ElementButton::Button_CC_Register, "Button_CC_Register", "Condition-Code-Register", "Condition Code Register", 4, 2,
     Label::CC_Register, "B", 0},
    {ElementButton::Button_X_Register, "Button_X_Register", "X-Register der ALU", "X Register of the ALU", 32, 16, Label::X_Register,
     "H", 0},
    {ElementButton::Button_Y_Register, "Button_Y_Register", "Y-Register der ALU", "Y Register of the ALU", 32, 16, Label::Y_Register,
     "H", 0},
    {ElementButton::Button_Z_Register, "Button_Z_Register", "Z-Register der ALU", "Z Register of the ALU", 32, 16, Label::Z_Register,
     "H", 0},
    generalRegisterRow(0),
    generalRegisterRow(1),
    generalRegisterRow(2),
    generalRegisterRow(3),
    generalRegisterRow(4),
    generalRegisterRow(5),
    generalRegisterRow(6),
    generalRegisterRow(7),
    {ElementButton::Button_MAR, "Button_MAR", "MAR des externen RAM's", "MAR of the External RAM", 14, 16, Label::MAR, "H", 0},
    {ElementButton::Button_MDR, "Button_MDR", "MDR des externen RAM's", "MDR of the External RAM", 0, 16, Label::MDR, "H", 0},
    {ElementButton::MC_Button, "MC_Button", "MC-Schalter des aktuellen Mikrocodes", "MC switches of the current microcode", 2, 2,
     Label::MC, "", kBeforeEvery},
    {ElementButton::MCNext_Button, "MCNext_Button", "MCNext-Schalter des aktuellen Mikrocodes",
     "MCNext switches of the current microcode", 6, 2, Label::MCNext, "", kBeforeEvery},
    {ElementButton::ALU_FC_Button, "ALU_FC_Button", "ALU-Funktions-Code des aktuellen Mikrocodes",
     "ALU Function Code switches of the current microcode", 7, 2, Label::ALU_FC, "", kBeforeCalculate},
    {ElementButton::X_Bus_Button, "X_Bus_Button", "X-Bus-Schalter des aktuellen Mikrocodes", "X Bus switches of the current microcode",
     8, 2, Label::X_Bus, "", kBeforeGet},
    {ElementButton::Y_Bus_Button, "Y_Bus_Button", "Y-Bus-Schalter des aktuellen Mikrocodes", "Y Bus switches of the current microcode",
     8, 2, Label::Y_Bus, "", kBeforeGet},
    {ElementButton::Z_Bus_Button, "Z_Bus_Button", "Z-Bus-Schalter des aktuellen Mikrocodes", "Z Bus switches of the current microcode",
     8, 2, Label::Z_Bus, "", kBeforePut},
    {ElementButton::IOSchalter_Button, "IOSchalter_Button", "IO-Schalter und RAM-Modus des aktuellen Mikrocodes",
     "IO switches of the current microcode", 8, 2, Label::IOSchalter, "", kBeforeEvery},
    {ElementButton::IOModus_Button, "IOModus_Button", "IO-RAM-Format des aktuellen Mikrocodes",
     "Byteformat switches of the current microcode", 2, 2, Label::IOModus, "", 0},
}};

// Indexes the table directly, so a row out of enum order would give a button another one's data.
// Count must not get here; the public functions turn it away first.
const ButtonRow& rowOf(ElementButton button) { return kButtons[static_cast<std::size_t>(button)]; }

// Gives 0 to 7 for the general registers and -1 for every other button, which callers use as the
// test for "not a general register".
int registerIndex(ElementButton button) {
    const int i = static_cast<int>(button) - static_cast<int>(ElementButton::Button_Register0);
    return i >= 0 && i < 8 ? i : -1;
}

// The switch fields of the IO-switch button, in word order.
template <class Word>
auto ioSwitches(Word& w) {
    // Returns pointers, so one list serves both reading in fieldDigits (const word) and writing in
    // storeFields. Its order decides which digit belongs to which switch: the first is ZtoMAR, the
    // last two are the IO status.
    return std::array{&w.ZtoMAR, &w.ZtoMDR, &w.MDRtoZ, &w.MDRtoY, &w.MDRtoMCOP, &w.MARtoZ, &w.IOStatusHi, &w.IOStatusLo};
}

// The field texts a field button edits, joined in their order.
std::string fieldDigits(ElementButton button, const MikroCodeWort& w) {
    switch (button) {
        case ElementButton::MC_Button: return w.MCMode.str();
        // Two mode digits, then four mask digits; storeFields must cut the entry at the same
        // place.
        case ElementButton::MCNext_Button: return w.MCNextMode.str() + w.MCNextMaske.str();
        case ElementButton::ALU_FC_Button: return w.ALU_FC.str();
        case ElementButton::X_Bus_Button: return w.XBus.str();
        case ElementButton::Y_Bus_Button: return w.YBus.str();
        case ElementButton::Z_Bus_Button: return w.ZBus.str();
        case ElementButton::IOSchalter_Button: {
            std::string s;
            for (const FixedText<1>* f : ioSwitches(w)) s += f->view();
            return s;
        }
        case ElementButton::IOModus_Button: return w.ByteFormat.str();
        default: return {};
    }
}

// The register value an entry opens on.
double registerValue(ElementButton button, const MachineState& m) {
    const int r = registerIndex(button);
    // The general registers are settled before the switch, which has no cases for them.
    if (r >= 0) return m.AllzweckRegister[static_cast<std::size_t>(r)];
    switch (button) {
        case ElementButton::Button_CC: return m.MCARCCReg;
        case ElementButton::Button_Maske: return m.MaskeWert;
        case ElementButton::Button_MCN: return m.MCNWert;
        case ElementButton::Button_MCAR_MCAR:
        // Both MCAR buttons open on the same register; they differ in the width of the entry, 12
        // bits here and 10 for the other.
        case ElementButton::Button_MCROM_MCAR: return m.MCARWert;
        case ElementButton::Button_MCAR_Next: return m.NextMCAR;
        case ElementButton::Button_MCOP: return m.MCOPWert;
        case ElementButton::Button_CC_Register_ALU: return m.ALUCCReg;
        case ElementButton::Button_CC_Register: return m.CCReg;
        case ElementButton::Button_X_Register: return m.XRegister;
        case ElementButton::Button_Y_Register: return m.YRegister;
        case ElementButton::Button_Z_Register: return m.ZRegister;
        case ElementButton::Button_MAR: return m.MARWert;
        case ElementButton::Button_MDR: return m.MDRWert;
        default: return 0;
    }
}

// Stores the entry in the register and then writes its label. Two cases return early because their
// label must show something other than the entered text, and a button that is no register returns
// before anything is changed.
void applyRegister(ElementButton button, const NumberEntryResult& r, MachineState& m, DisplayModel& d) {
    const ButtonRow& row = rowOf(button);
    // Integer registers take the entered bit pattern (an entry of FF is 255,
    // not -1); the 32-bit registers the signed value the entry reads.
    const int pattern = static_cast<int>(r.pattern & 0x7FFFFFFFu);
    const int reg = registerIndex(button);
    if (reg >= 0) {
        m.AllzweckRegister[static_cast<std::size_t>(reg)] = r.value;
    } else {
        switch (button) {
            // The masks in these cases keep a register within its hardware width whatever the
            // pattern holds: 4 bits leave 0 to 15, 6 bits 0 to 63, 10 bits 0 to 3FFH.
            case ElementButton::Button_CC: m.MCARCCReg = pattern & 0xF; break;
            case ElementButton::Button_Maske: m.MaskeWert = pattern & 0xF; break;
            case ElementButton::Button_MCN: m.MCNWert = pattern & 0x3F; break;
            case ElementButton::Button_MCAR_MCAR: m.MCARWert = pattern & 0x3FF; break;
            case ElementButton::Button_MCROM_MCAR:
                // The label shows what is stored, not the wider entry.
                m.MCARWert = pattern & 0x3FF;
                // An entry of 7FF is stored as 3FF, and 400 as 0, so the text is made from the
                // register. Falling through to the common setText would show the entry instead.
                d.setText(row.label, IntToBaseStr(m.MCARWert, 16, 3) + row.suffix);
                return;
            case ElementButton::Button_MCAR_Next: m.NextMCAR = pattern & 0x3FF; break;
            case ElementButton::Button_MCOP: m.MCOPWert = pattern & 0xFF; break;
            case ElementButton::Button_CC_Register_ALU: m.ALUCCReg = pattern & 0xF; break;
            case ElementButton::Button_CC_Register: m.CCReg = pattern & 0xF; break;
            case ElementButton::Button_X_Register: m.XRegister = r.value; break;
            case ElementButton::Button_Y_Register: m.YRegister = r.value; break;
            case ElementButton::Button_Z_Register: m.ZRegister = r.value; break;
            case ElementButton::Button_MAR: m.MARWert = pattern & 0x3FFF; break;
            case ElementButton::Button_MDR:
                // The pattern goes in together with the byte count now in force. The label then
                // comes from showValue, and the return keeps the entry's text from replacing it.
                setMdr(m, r.pattern, mdrByteCount(m));
                d.showValue(Label::MDR);
                return;
            default: return;
        }
    }
    // Reached by the general registers and by the cases that end in break; the entry's own text is
    // shown with the H or B added.
    d.setText(row.label, r.text + row.suffix);
}

// The entry's digits into the fields, each left-aligned (FixedText cuts or pads with blanks).
void storeFields(ElementButton button, std::string_view digits, MikroCodeWort& w) {
    // Past the end of the digits this gives an empty view, where substr would throw for a start
    // beyond the end. A short entry therefore leaves the later fields blank: of 101, the mode gets
    // 10 and the mask 1 followed by blanks.
    auto part = [&](std::size_t from, std::size_t count) {
        return from < digits.size() ? digits.substr(from, count) : std::string_view{};
    };
    switch (button) {
        case ElementButton::MC_Button: w.MCMode = digits; break;
        case ElementButton::MCNext_Button:
            w.MCNextMode = part(0, 2);
            w.MCNextMaske = part(2, 4);
            break;
        case ElementButton::ALU_FC_Button: w.ALU_FC = digits; break;
        case ElementButton::X_Bus_Button: w.XBus = digits; break;
        case ElementButton::Y_Bus_Button: w.YBus = digits; break;
        case ElementButton::Z_Bus_Button: w.ZBus = digits; break;
        case ElementButton::IOSchalter_Button: {
            std::size_t i = 0;
            // One digit per switch, in the order of ioSwitches, so the digits land where
            // fieldDigits read them.
            for (FixedText<1>* f : ioSwitches(w)) *f = part(i++, 1);
            break;
        }
        case ElementButton::IOModus_Button: w.ByteFormat = digits; break;
        default: break;
    }
}

// Names the rule by which the word finds its successor. It reads the word itself, so the new
// digits must be stored first. A rule number outside the table clears the label instead of reading
// past the texts.
void showRuleText(const MikroCodeWort& w, DisplayModel& d) {
    const int rule = nextAddressRule(w);
    d.setText(Label::MC_Operation,
              rule >= 0 && rule < kMCNextTexte ? MCNextTexte[static_cast<std::size_t>(rule)].trimmedRight() : std::string_view{});
}

void applyField(ElementButton button, const NumberEntryResult& r, MachineState& m, DisplayModel& d) {
    MikroCodeWort& w = m.AktMikrocode;
    // The digits go into the word first, because the cases below read their values back from it.
    // The three bus fields have no such value and need only the word and the label.
    storeFields(button, r.text, w);
    d.setText(rowOf(button).label, r.text);
    switch (button) {
        case ElementButton::MC_Button:
        case ElementButton::MCNext_Button: showRuleText(w, d); break;
        case ElementButton::ALU_FC_Button:
            // The mask keeps the code within 0 to 127, as it is used as an index in the next step.
            // recolourComingPhase also reads ALUCode later in the same click.
            m.ALUCode = fieldValue(w.ALU_FC) & 0x7F;
            d.setText(Label::ALU_Operation, ALUFunktionen[static_cast<std::size_t>(m.ALUCode)].Name.trimmedRight());
            break;
        case ElementButton::IOSchalter_Button:
            // Of the eight switches only the last two make up this status, a number from 0 to 3;
            // the other six are kept in the word alone.
            m.IOStatusWert = ioStatusOf(w) & 3;
            showIoStatus(d, m.Sprache, m.IOStatusWert);
            break;
        case ElementButton::IOModus_Button: {
            // The new byte count is read back from the word, then kept in the machine and shown.
            // The MDR has to be refitted to it before its label is refreshed, or the label would
            // still show the value for the old count.
            const int n = byteCountOf(w);
            m.ByteAnzahlWert = n;
            d.setText(Label::ByteAnzahl, byteCountText(n).view());
            // From the MDR's value, never from what its label shows.
            refitMdr(m, n);
            d.showValue(Label::MDR);
            break;
        }
        default: break;
    }
}

}  // namespace

// Count has no row, so it gets an empty name.
std::string elementButtonName(ElementButton button) {
    if (button == ElementButton::Count) return {};
    return std::string(rowOf(button).name);
}

std::optional<ElementButton> elementButtonByName(std::string_view name) {
    // The whole name must match, including the brackets of names such as Button_Register(3); an
    // unknown name gives no button.
    for (const ButtonRow& row : kButtons)
        if (row.name == name) return row.button;
    return std::nullopt;
}

bool isFieldButton(ElementButton button) {
    // Relies on the enum's order: everything from MC_Button up to Count is a field button, so a
    // new register button has to go before MC_Button.
    return static_cast<int>(button) >= static_cast<int>(ElementButton::MC_Button) && button != ElementButton::Count;
}

// Works out what the entry opens with and changes nothing. There is no entry for Count or for a
// language other than 0 and 1, since the table has titles for those two only.
std::optional<ElementEntry> elementEntry(ElementButton button, const MachineState& m) {
    if (button == ElementButton::Count || (m.Sprache != 0 && m.Sprache != 1)) return std::nullopt;
    const ButtonRow& row = rowOf(button);
    ElementEntry e;
    // Only the MDR's row has 0 bits; its width follows the current byte count, so 2 bytes give a
    // 16-bit entry.
    e.bits = row.bits != 0 ? row.bits : 8 * mdrByteCount(m);
    e.base = row.base;
    e.title = m.Sprache == 0 ? row.german : row.english;
    const int reg = registerIndex(button);
    // One character is enough because the index is 0 to 7: register 3 gives "All-purpose Register
    // R3".
    if (reg >= 0) e.title += static_cast<char>('0' + reg);
    // A field is kept as text and has to be turned into a number for the entry; a register already
    // is one.
    e.start = isFieldButton(button) ? static_cast<double>(bitFieldValue(fieldDigits(button, m.AktMikrocode))) : registerValue(button, m);
    return e;
}

void applyElementEntry(ElementButton button, const NumberEntryResult& result, MachineState& m, DisplayModel& d) {
    if (button == ElementButton::Count) return;
    if (isFieldButton(button))
        applyField(button, result, m, d);
    else
        applyRegister(button, result, m, d);
}

bool recoloursBefore(ElementButton button, int phasenzaehler) {
    if (!isFieldButton(button)) return false;
    // In C++ the remainder of a negative number is negative. Adding 3 and taking the remainder
    // again keeps k within 0 to 2: a counter of -1 gives 2, and 5 gives 2 as well.
    const int k = ((phasenzaehler % 3) + 3) % 3;
    // With k = 1 the bit tested is 2, so the ALU code button recolours and the bus buttons don't.
    return (rowOf(button).recolour & (1u << k)) != 0;
}

void recolourComingPhase(ElementButton button, const MachineState& m, DisplayModel& d) {
    // Does nothing unless line simulation is on and the field counts in the coming phase;
    // registers never pass this test.
    if (m.Leitungssimulation != 1 || !recoloursBefore(button, m.Phasenzaehler)) return;
    const int k = ((m.Phasenzaehler % 3) + 3) % 3;
    // Phases are numbered from 1 here, so k = 0 asks for phase 1. The colours come from the word
    // and ALUCode as they are now, so the edit has to be applied before this call.
    const LineColours colours = linesForComingPhase(k + 1, m.AktMikrocode, m.ALUCode, true);
    d.setLineColours(colours.colour.data(), static_cast<int>(colours.colour.size()));
}

Label elementLabel(ElementButton button) {
    return button == ElementButton::Count ? Label::Count : rowOf(button).label;
}

// Writes the label a button would have if its entry were confirmed unchanged. The machine is not
// touched and the user is not asked.
void showElementStartValue(ElementButton button, const MachineState& m, DisplayModel& d) {
    const std::optional<ElementEntry> entry = elementEntry(button, m);
    if (!entry) return;
    const ButtonRow& row = rowOf(button);
    if (row.label == Label::MDR) {
        d.showValue(Label::MDR);  // the MDR's own text
        return;
    }
    // The value goes through an editor with the entry's width and base, so the label gets the same
    // digits an entry would give it.
    NumberSystemEditor editor;
    editor.open(entry->start, entry->bits, entry->base);
    if (const std::optional<NumberEntryResult> start = entryResult(editor)) d.setText(row.label, start->text + row.suffix);
}

// Returns true only when a number was entered and applied. A cancelled entry leaves register,
// field and label alone and also skips the recolouring.
bool clickElementButton(ElementButton button, MachineState& m, DisplayModel& d) {
    const std::optional<ElementEntry> entry = elementEntry(button, m);
    std::optional<NumberEntryResult> result;
    if (entry) {
        // EditSystemzahl gets only the start value and the title as arguments, so width and base
        // are put into the machine before the call.
        m.EditBits = entry->bits;
        m.EditBasis = entry->base;
        result = EditSystemzahl(entry->start, entry->title);
        if (result) applyElementEntry(button, *result, m, d);
    }
    // The byte-format button does nothing in another language and colours no lines.
    if (button != ElementButton::IOModus_Button && (result || !entry)) recolourComingPhase(button, m, d);
    // Still false when there was no entry to open, even if the lines were coloured again.
    return result.has_value();
}

}  // namespace tw

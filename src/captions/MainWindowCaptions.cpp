/*
 * Holds the German and English wording of the main window as constant tables keyed by control
 * name, and builds from them the few captions that need computing. The tables go out as spans, the
 * lookup functions scan them row by row, and further helpers strip access keys, shorten a long
 * work name or append a phase digit. Language 0 is German and 1 is English; most functions that
 * choose by language answer an empty optional for other values. Nothing here keeps mutable state,
 * so the functions can be called in any order.
 */
#include "captions/MainWindowCaptions.h"

#include <array>

namespace tw {

// The language rule for one table row. An empty optional means an unknown language, which callers
// can tell apart from a caption that is merely empty; phaseButtonCaption passes it on unchanged.
std::optional<std::string_view> captionText(const CaptionEntry& entry, int sprache) {
    if (sprache == 0) return entry.german;
    if (sprache == 1) return entry.english;
    return std::nullopt;
}

namespace {

// Each row gives the item name, the German caption and the English caption. An '&' marks the
// access key, and a trailing " ..." is cut by menuCaptionInText. Umlauts are written as UTF-8
// bytes, and some literals are split behind them because a hex escape takes in every hex digit
// that follows: in "\xC3\x96" "ffnen" the two f would otherwise become part of the escape.
constexpr CaptionEntry kMenu[] = {
    {"Menue_Datei", "&Datei", "&File"},
    {"Datei_Neu", "&Neu ...", "&New ..."},
    {"Datei_\xC3\x96" "ffnen", "\xC3\x96" "&ffnen ...", "O&pen ..."},
    {"Datei_Sichern", "&Speichern", "&Save"},
    {"Datei_Sichern_als", "Speichern &unter ...", "Save &as ..."},
    {"Druck_MikrocodeROM", "Druck/Export &Mikrocode-ROM ...", "Print/Export &Microcode ROM ..."},
    {"Druck_RAM", "Druck/Export &Externes-RAM ...", "Print/Export &External RAM ..."},
    {"Druckereinstellung", "D&ruckereinstellung ...", "&Printer Settings ..."},
    {"ImportROMMenu", "Import Mi&krocode-ROM", "Import Mi&crocode ROM"},
    {"ImportRAMMenu", "Import E&xternes-RAM", "Import E&xternal RAM"},
    {"Beenden", "&Beenden", "&Exit"},
    {"Editor_Menu", "&Editoren", "&Editors"},
    {"ROM_Editor_Menu", "Mikrocode R&OM", "Microcode R&OM"},
    {"RAM_Editor_Menu", "Externes R&AM", "External R&AM"},
    {"Maschinenbefehl_Menu", "&Maschinenbefehle", "&Machine Codes"},
    {"Optionen", "&Optionen", "&Options"},
    {"Simulationsmodus", "&Simulationsmodus", "&Simulation Mode"},
    {"Erkundungsmodus", "&Erkundungsmodus", "&Exploration Mode"},
    {"Mikrocodesimulation", "&Mikrocodesimulation", "&Microcode Simulation"},
    {"Simulationsstufe", "Si&mulationsstufe", "Simulation &Level"},
    {"R0_7", "&Register", "&Register"},
    {"ALU_Register", "... und ALU", "... and A&LU"},
    {"ALU_Reg_RAM", "... und RAM", "... and R&AM"},
    {"ALU_Reg_RAM_ROM", "... und Mikrocode-R&OM", "... and Microcode R&OM"},
    {"ALU_Reg_RAM_ROM_Adresse", "... und &Mikrocode-Adressrechner", "... and &Microcode Address Calculator"},
    {"Komplette_CPU", "&komplette CPU", "&Complete CPU"},
    {"IC_Menue(0)", "IO-DMA Controller-IC", "IO-DMA-Controller IC"},
    {"IC_Menue(1)", "... und Port-IC", "... and Port IC"},
    {"IC_Menue(2)", "... und Anzeige-IC", "... and Display IC"},
    {"IC_Menue(3)", "... und Ereignis-IC", "... and Event IC"},
    {"IC_Menue(4)", "... und Zeitgeber-IC", "... and Clock IC"},
    {"IC_Menue(5)", "... und Sensor-IC", "... and Sensor IC"},
    {"IC_Menue(6)", "... und Tastatur-IC", "... and Key-Board IC"},
    {"IC_Menue(7)", "... und Ausgabepuffer-IC", "... and Output-Buffer IC"},
    {"IC_Menue(8)", "... und Eingabepuffer-IC", "... and Input-Buffer IC"},
    {"Komplette_CPU_Peripherie", "komplette CPU und IC-Peripherie", "Complete CPU and IC-Periphery"},
    {"Sichtbarkeit", "Si&chtbarkeit", "&Visibility"},
    {"LeitungssimulationMenue", "&Leitungssimulation", "&Circuitry Simulation"},
    {"InternalActiveMenue", "&IC-interne Aktivit\xC3\xA4t", "&IC-internal Activity"},
    {"RAMROMTrackingMenue", "RAM/ROM Nachverfolgung", "RAM/ROM Activity Tracking"},
    {"Registerbezeichnung", "&Registerbezeichnungen", "&Register Names"},
    {"Sprache_Menu", "S&prachen", "&Languages"},
    {"Sprache_Deutsch", "&Deutsch", "&German"},
    {"Sprache_Englisch", "&Englisch", "&English"},
    {"PerfIndexMenu", "&Performance Index", "&Performance Index"},
    {"Index", "&Dokumentation", "&Documentation"},
    {"Menue_Examples", "&Mikrocode Beispiele", "&Microcode Examples"},
    {"Infosueber", "&Info \xC3\xBC" "ber ...", "&Info about ..."},
};
// Stops the build when a row is added or removed without changing the number here. It checks the
// count only, not names or duplicates; of two rows with the same name the lookups would find just
// the first.
static_assert(std::size(kMenu) == 48);

// Design captions that differ from the German column above.
constexpr std::pair<std::string_view, std::string_view> kMenuDesign[] = {
    {"ALU_Register", "... und A&LU"},
    {"ALU_Reg_RAM", "... und R&AM"},
    {"ALU_Reg_RAM_ROM", "... und Mikrocode-ROM"},
    {"ALU_Reg_RAM_ROM_Adresse", "... und Mikrocode-Adressrechner"},
    {"Komplette_CPU_Peripherie", "kompl. CPU und Peripherie"},
    {"InternalActiveMenue", "&Interne Aktivit\xC3\xA4ten"},
    {"RAMROMTrackingMenue", "Tracking RAM and ROM"},
    {"Registerbezeichnung", "&Registerbezeichnung"},
    {"Sprache_Menu", "Spr&achen"},
    {"Infosueber", "In&fo \xC3\xBC" "ber ..."},
    {"Hilfefenster", "&?"},
};

// Same row layout as the menu table, but the order carries no meaning: Allzweckregister(3) stands
// far from its siblings, so a row has to be found by name and not by position.
constexpr CaptionEntry kControls[] = {
    {"CodeRateLabel", " @ 0.0 Codes/s", " @ 0.0 Codes/s"},
    {"MCRateLabel", " @ 0.0 MCs/s", " @ 0.0 MCs/s"},
    {"ClkRateLabel", " @ 0.0 Clks/s", " @ 0.0 Clks/s"},
    {"MC", "MC", "MC"},
    {"MCNext", "MCNext", "MCNext"},
    {"IOModus", "Ft", "Ft"},
    {"CC_Register", "Flags", "Flags"},
    {"MCAR_CC_Register", "Flags", "Flags"},
    {"CC_Register_ALU", "Flags", "Flags"},
    {"Break_Point", "&Break-Point", "&Break-Point"},
    {"FreeRun", "&Free-Run", "&Free-Run"},
    {"Register", "32-Bit Register", "32-Bit Register"},
    {"ALU_Chip", "32-Bit ALU", "32-Bit ALU"},
    {"Allzweckregister(3)", "LOOP-Index I", "LOOP-Index I"},
    {"MCAR_Speicher", "Adresse", "Address"},
    {"ROMFormatLabel", "49 Bit (fest)", "49 Bit (fixed)"},
    {"ROMModeLabel", "Lesend (fest)", "Read (fixed)"},
    {"MCDR_Speicher", "MCDR-Inhalt", "MCDR Value"},
    {"MCROM", "Mikrocode-Befehlsspeicher", "Microcode Instruction Memory"},
    {"MC_Rechner", "Mikrocode-Adress-Rechner", "Microcode Address Calculator"},
    {"MCN", "MCN-Adresse", "MCN Address"},
    {"MCAR_Adressrechner", "Adresse", "Address"},
    {"NextMCAR_Adressrechner", "n\xC3\xA4" "chster MCAR-Inh.", "Next MCAR Value"},
    {"MCAR_Faktor", "Faktor 1/0", "Factor 1/0"},
    {"MCAR_Maske", "Maske", "Mask"},
    {"MCDR_Adressrechner", "MCDR-Inhalt", "MCDR Value"},
    {"Button_Maschinenbefehle", "Maschinenbefehle", "Machine Codes"},
    {"MnemonikLabel", "Mnemonik", "Mnemonic"},
    {"Bezeichnung_AktuellerMC", "Mikrocode-Anweisung in Phase 1:", "Microcode Instruction in Phase 1:"},
    {"ALU_FC", "ALU-FC", "ALU FC"},
    {"X_Bus", "X-Bus", "X Bus"},
    {"Y_Bus", "Y-Bus", "Y Bus"},
    {"Z_Bus", "Z-Bus", "Z Bus"},
    {"IOSchalter_Button", "IO-Schalter", "IO Switch"},
    {"IOSchalter", "IO-Ctrl", "IO Ctrl"},
    {"Z_Register", "z-Register", "z Register"},
    {"Y_Register", "y-Register", "y Register"},
    {"X_Register", "x-Register", "x Register"},
    {"Beschreibung", "Beschreibungsfenster", "Remarks"},
    {"Beschreibungsfeld\xC3\xBC" "berschrift", "Mikrocode  000H:", "Microcode 000H:"},
    {"RAM", "Externes RAM", "External RAM"},
    {"MAR", "Adresse", "Address"},
    {"MDR", "Inhalt", "Value"},
    {"ByteAnzahl", "Byteanzahl", "Bytes"},
    {"IOStatus", "I/O-Status", "I/O Status"},
    {"Taktgeberquarz", "Taktgeber", "Oscillator"},
    {"Dreiphasentakt", "3-&Phasen", "3-&Phases"},
    {"LoadIncExecZyklus", "&LIE-Zyklus", "&LIE-Cycle"},
    {"Allzweckregister(0)", "Program-Counter", "Program Counter"},
    {"Allzweckregister(1)", "Akkumulator A", "Accumulator A"},
    {"Allzweckregister(2)", "Akkumulator B", "Accumulator B"},
    {"Allzweckregister(4)", "Hilfsregister AUX", "Auxiliary Reg. AUX"},
    {"Allzweckregister(5)", "In-/Output-Port IO", "I/O Port IO"},
    {"Allzweckregister(6)", "Data-Pointer DP", "Data Pointer DP"},
    {"Allzweckregister(7)", "Stack-Pointer SP", "Stack Pointer SP"},
};

// Repeats many names of the control table with wording of its own, so the two tables can't be
// merged or swapped. MDR, for example, is "Inhalt" there and "MDR-Inhalt" here, and
// MCAR_CC_Register is "Flags" there and "CC" here.
constexpr CaptionEntry kPlaceholders[] = {
    {"Bezeichnung_AktuellerMC", "Mikrocode-Anweisung in Phase 1 - 2 - 3:", "Microcode Instruction in Phase 1 - 2 - 3:"},
    {"MC", "MC", "MC"},
    {"MCNext", "MCNext", "MCNext"},
    {"ALU_FC", "ALU-FC", "ALU-FC"},
    {"X_Bus", "X-Bus", "X-Bus"},
    {"Y_Bus", "Y-Bus", "Y-Bus"},
    {"Z_Bus", "Z-Bus", "Z-Bus"},
    {"IOSchalter", "IO-Ctrl", "IO Ctrl"},
    {"IOModus", "Ft", "Ft"},
    {"Allzweckregister(0)", "Program-Counter", "Program Counter"},
    {"Allzweckregister(1)", "Akkumulator A", "Accumulator A"},
    {"Allzweckregister(2)", "Akkumulator B", "Accumulator B"},
    {"Allzweckregister(3)", "LOOP-Index I", "LOOP Index I"},
    {"Allzweckregister(4)", "Hilfsregister AUX", "Auxiliary Reg. AUX"},
    {"Allzweckregister(5)", "In-/Output Port IO", "In/Out Port IO"},
    {"Allzweckregister(6)", "Data-Pointer DP", "Data Pointer DP"},
    {"Allzweckregister(7)", "Stack-Pointer SP", "Stack Pointer SP"},
    {"ALU_Operation", "Operation", "Operation"},
    {"Z_Register", "z-Register", "z-Register"},
    {"Y_Register", "y-Register", "y-Register"},
    {"X_Register", "x-Register", "x-Register"},
    {"CC_Register_ALU", "Flags", "Flags"},
    {"ByteAnzahl", "Byteanzahl", "Bytes"},
    {"IOStatus", "I/O-Status", "I/O Status"},
    {"CC_Register", "Flags", "Flags"},
    {"MCAR_CC_Register", "CC", "CC"},
    {"MAR", "Adresse", "Address"},
    {"MDR", "MDR-Inhalt", "MDR Value"},
    {"MCAR_Speicher", "Adresse", "Address"},
    {"MCAR_Adressrechner", "Adresse", "Address"},
    {"NextMCAR_Adressrechner", "Adresse", "Address"},
    {"MCN", "MCN-Adresse", "MCN Address"},
    {"MCAR_Maske", "Maske", "Mask"},
    {"MCAR_Faktor", "Faktor 1/0", "Factor 1/0"},
    {"MC_Operation", "MCAR:=MCAR+1+4xMCN", "MCAR:=MCAR+1+4xMCN"},
    {"MCDR_Speicher", "MCDR-Inhalt", "MCDR Value"},
    {"MCDR_Adressrechner", "MCDR-Inhalt", "MCDR Value"},
    {"MCOP", "MCOP", "MCOP"},
    {"MnemonikLabel", "Mnemonik", "Mnemonic"},
    {"Beschreibung", "Beschreibungsfenster", "Remark Window"},
};

// The row index is the phase, 0 to 2, so the order must stay. Each text ends in '&' because
// phaseButtonCaption appends the digit directly behind it, which makes that digit the access key.
constexpr std::array<CaptionEntry, 3> kPhasePrefix = {{
    {"", "Holphase Phase &", "Get Phase &"},
    {"", "Rechenphase Phase &", "Calculate Phase &"},
    {"", "Bringphase Phase &", "Put Phase &"},
}};

// Number of code points of a UTF-8 text.
std::size_t codePointCount(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (binary 10xxxxxx). "\xC3\x96"
    // therefore counts once: C3 is a lead byte, 96 is skipped.
    std::size_t n = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Byte offset where code point `index` starts (text.size() past the end).
std::size_t codePointOffset(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // The test comes before the increment, so `seen` is the number of code points that
            // start before byte i. In "\xC3\x96" "ffnen" index 1 gives offset 2, and a cut at the
            // returned offset does not split a character.
            if (seen == index) return i;
            ++seen;
        }
    }
    return text.size();
}

}  // namespace

// The spans point into constant arrays with static lifetime, so callers may keep them without
// owning anything.
std::span<const CaptionEntry> menuCaptions() { return kMenu; }
std::span<const CaptionEntry> controlCaptions() { return kControls; }
std::span<const CaptionEntry> placeholderCaptions() { return kPlaceholders; }

// The deviating design captions must be searched first, since most of their names also stand in
// the menu table. ALU_Register gives "... und A&LU" from the first loop, whereas Beenden falls
// through to its German caption "&Beenden". An unknown name gives an empty view.
std::string_view menuDesignCaption(std::string_view item) {
    for (const auto& [name, caption] : kMenuDesign) {
        if (name == item) return caption;
    }
    for (const CaptionEntry& entry : kMenu) {
        if (entry.control == item) return entry.german;
    }
    return {};
}

// Drops every '&', a doubled one included. Working byte by byte is fine for UTF-8, because '&' is
// ASCII and does not occur inside a multi-byte character.
std::string withoutAccessKeys(std::string_view caption) {
    std::string text;
    for (const char c : caption)
        if (c != '&') text += c;
    return text;
}

// Turns a menu caption into wording for running text: "Save &as ..." becomes "Save as". Unlike
// captionText it takes the English column for every language other than 0. An unknown item gives
// an empty string.
std::string menuCaptionInText(std::string_view item, int sprache) {
    for (const CaptionEntry& entry : kMenu) {
        if (entry.control != item) continue;
        std::string_view caption = sprache == 0 ? entry.german : entry.english;
        // Only a trailing " ..." goes, four characters with its space; leading dots as in "... und
        // ALU" stay.
        if (caption.ends_with(" ...")) caption.remove_suffix(4);
        return withoutAccessKeys(caption);
    }
    return {};
}

// Reduces the counter to a phase, takes that phase's prefix and appends the phase number counted
// from 1. With language 1, counter 4 gives p = 1 and so "Calculate Phase &2".
std::optional<std::string> phaseButtonCaption(int sprache, int phasenzaehler) {
    int p = phasenzaehler % 3;
    // The remainder takes the sign of the counter in C++, so -1 gives -1 and is lifted to 2.
    // Without this step the cast to size_t would index far outside the table.
    if (p < 0) p += 3;
    const auto prefix = captionText(kPhasePrefix[static_cast<std::size_t>(p)], sprache);
    if (!prefix) return std::nullopt;
    std::string caption(*prefix);
    caption += static_cast<char>('1' + p);
    return caption;
}

// Names below 80 code points come back whole. Longer ones keep the first 25 and the last 40 with "
// ... " between them, 70 code points in all, so both the start and the end of the name stay
// readable.
std::string shownWorkName(std::string_view dateiName) {
    const std::size_t n = codePointCount(dateiName);
    if (n < 80) return std::string(dateiName);
    std::string shown(dateiName.substr(0, codePointOffset(dateiName, 25)));
    shown += " ... ";
    // n is at least 80 here, so n - 40 can't wrap around and the tail starts behind the head. For
    // n = 100 the tail starts at code point 60, and points 25 to 59 are left out.
    shown += dateiName.substr(codePointOffset(dateiName, n - 40));
    return shown;
}

// Exploration mode ignores the file name and needs a known language. Otherwise the language plays
// no part, and the name appears in brackets, shortened by shownWorkName.
std::optional<std::string> windowCaption(int sprache, bool explorationMode, std::string_view dateiName) {
    if (explorationMode) {
        if (sprache == 0) return std::string("Tarnwelder Quimbrel [keine Datei!]");
        if (sprache == 1) return std::string("Tarnwelder Quimbrel [No File!]");
        return std::nullopt;
    }
    return "Tarnwelder Quimbrel [" + shownWorkName(dateiName) + "]";
}

// The first member is the short heading, the second the question itself, with CR LF as its line
// break. An unknown language gives no question.
std::optional<Question> quitQuestion(int sprache) {
    if (sprache == 0) {
        return Question{"Tarnwelder verlassen", "Uuups?! - jetzt schon aufh\xC3\xB6ren?\r\nBestimmt war es sehr lehrreich!"};
    }
    if (sprache == 1) {
        return Question{"Quit Tarnwelder", "Uuups?! - You really want to quit now?\r\nQuite interesting, wasn't it?"};
    }
    return std::nullopt;
}

// Built like quitQuestion, with the same answer for an unknown language. The German literal is
// split before "berschrieben" because b and e are hex digits.
std::optional<Question> registerLabelQuestion(int sprache) {
    if (sprache == 0) {
        return Question{"Registerbezeichnung",
                        "Sollen die Registerinhalte mit den Bezeichnungen \xC3\xBC" "berschrieben werden?"};
    }
    if (sprache == 1) {
        return Question{"Insert Register Labels", "You really want to overwrite the register values by their labels?"};
    }
    return std::nullopt;
}

}  // namespace tw

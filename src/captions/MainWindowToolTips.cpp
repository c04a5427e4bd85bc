/*
 * Builds the German and English tool tip tables of the main window and answers queries on them. On
 * the first valid query, tables() sends one Builder through the group functions in a fixed order.
 * Each group appends its controls to both lists at once, so the call order becomes the order of
 * the returned table. tables() then adds an index sorted by control name for each language, which
 * lets single look-ups search by halves while the table keeps its order. Both public queries read
 * this one static object, which is not changed once built.
 */
#include "captions/MainWindowToolTips.h"

#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace tw {

namespace {

// Both languages are built by one walk over the controls, so the two tables
// always name the same controls in the same order.
class Builder {
public:
    // Index i means the same control in both lists. Push to them only through one(), because a
    // push to a single list would shift every later pair.
    std::vector<ToolTipEntry> de;
    std::vector<ToolTipEntry> en;

    // The other adding methods all end here. It copies the views into strings of its own, so
    // callers may pass short-lived text such as the result of cat().
    void one(std::string_view control, std::string_view german, std::string_view english) {
        de.push_back({std::string(control), std::string(german)});
        en.push_back({std::string(control), std::string(english)});
    }
    // For wording that is equal in both languages. With "" the control still gets an entry, which
    // is different from having none: the tool tip is then cleared.
    void same(std::string_view control, std::string_view text) { one(control, text, text); }

    // Members first..last of an array, the index in decimal after each prefix.
    void loop(std::string_view name, int first, int last, std::string_view germanPrefix, std::string_view germanSuffix,
              std::string_view englishPrefix, std::string_view englishSuffix) {
        // The upper bound is inclusive, so 0 to 7 adds eight entries; a range with first above
        // last adds nothing.
        for (int i = first; i <= last; ++i) {
            // One index string serves both languages. For "Allzweckregister" and i = 3 the key is
            // "Allzweckregister(3)", and the German text is "R" + "3" +
            // "-Allzweckregister-Inhalt".
            const std::string index = std::to_string(i);
            one(ControlArrayName(name, i), cat(germanPrefix, index, germanSuffix), cat(englishPrefix, index, englishSuffix));
        }
    }
    // Members first..last of an array with one text for all.
    void loopSame(std::string_view name, int first, int last, std::string_view german, std::string_view english) {
        // Again inclusive at both ends. The index goes into the key only, so the members differ by
        // name and share their text.
        for (int i = first; i <= last; ++i) one(ControlArrayName(name, i), german, english);
    }
    // For array members whose text follows no pattern. Nothing checks whether the index was used
    // before, so a repeated one would add a second entry under the same key.
    void member(std::string_view name, int index, std::string_view german, std::string_view english) {
        one(ControlArrayName(name, index), german, english);
    }

private:
    // Appends step by step because the parts are views. An empty suffix, which many of the bus
    // texts pass, adds nothing.
    static std::string cat(std::string_view a, std::string_view b, std::string_view c) {
        std::string text(a);
        text += b;
        text += c;
        return text;
    }
};

// Despite its name this group also holds the three MCARALU array members, placed where the order
// of the table needs them. The control strings are look-up keys compared byte for byte, so case,
// underscores and umlauts must match the objectName exactly.
void singleControls(Builder& b) {
    b.one("Step_Delay_Überschrift", "Schrittverzögerung", "Step Delay");
    b.one("Grundzustand", "Zurücksetzen", "Resetting Quimbrel");
    b.one("Offschalter", "Beenden", "Canceling Quimbrel");
    b.one("TaktgeberImage", "Taktgeber-Baustein", "Clock Generator Device");
    b.one("Power", "Taktgeber-Einheit", "Clock Generator Unit");
    b.one("Taktgeberquarz", "Taktsteuerungs-Einheit", "Clock Control Unit");
    b.one("ClkRateLabel", "Akt. Taktgeber-Rate [Clks pro Sek.]", "Act. Clock Rate [Clks per Sec.]");
    b.one("FreeRun", "Freilauf", "Free Mode Run");
    b.one("Break_Point", "Ablauf bis Stop-Marke", "Break Point Run");
    b.one("LoadIncExecZyklus", "LIE-Zyklus-Ablauf", "LIE Cycle Run");
    b.one("Dreiphasentakt", "3PhasenTakt-Ablauf", "3-Phase Tact");
    b.one("Einzelphasetaste", "Einzelphasentakt", "Single Phase Tact Run");
    b.one("ExternalRAMImage", "Externer RAM-Baustein", "External RAM Device");
    b.one("RAM", "Externe RAM-Einheit", "External RAM Unit");
    b.one("MAR", "Akt. Speicher-Adress-Register MAR", "Act. Memory Address Register MAR");
    b.one("MDR", "Akt. Speicher-Daten-Register MDR", "Act. Memory Data Register MDR");
    b.one("IOStatus", "Operationsmodus", "Operation Mode");
    b.one("ByteAnzahl", "Baustein-Daten-Typ", "RAM-Data Format");
    b.one("ExternerSpeicher", "RAM-Editor aufrufen", "Using the RAM Editor");
    b.one("Button_MAR", "MAR verändern", "Modifying the MAR");
    b.one("Button_MDR", "MDR verändern", "Modifying the MDR");
    b.one("CPUImage", "CPU-Baustein", "CPU Device");
    b.one("Bezeichnung_AktuellerMC", "Akt. Mikrocode-Phase", "Act. Microcode Phase");
    b.one("Beschreibungsfeldüberschrift", "Aktuelle Mikrocode-Adresse", "Actual Microcode Address");
    b.one("MCRateLabel", "MC-Ausführungen pro Sekunde", "MC Execution Counts per Second");
    b.one("MC_Button", "MC setzen", "Modifying the MC ");
    b.one("MCNext_Button", "MCNext setzen", "Modifying the MCNext");
    b.one("ALU_FC_Button", "ALU-FC setzen", "Modifying the ALU-FC");
    b.one("X_Bus_Button", "X-Bus setzen", "Modifying the X-Bus");
    b.one("Y_Bus_Button", "Y-Bus setzen", "Modifying the Y-Bus");
    b.one("Z_Bus_Button", "Z-Bus setzen", "Modifying the Z-Bus");
    b.one("IOSchalter_Button", "IO-Schalter und Modus setzen", "Modifying the IO-Switch and Mode");
    b.one("IOModus_Button", "Byte-Format setzen", "Modifying the Byte-Format");
    b.one("Beschreibung", "Mikrocode-Beschreibung", "Modifying the Microcode Description");
    b.one("MC", "Akt. MC-Schaltersatz", "Act. MC Setting");
    b.one("MCNext", "Akt. MCNext-Schaltersatz", "Act. MCNext Setting");
    b.one("ALU_FC", "Akt. ALU-FC-Schaltersatz", "Act. ALU-FC Setting");
    b.one("X_Bus", "Akt. X-Bus-Schaltersatz", "Act. X-Bus Setting");
    b.one("Y_Bus", "Akt. Y-Bus-Schaltersatz", "Act. Y-Bus Setting");
    b.one("Z_Bus", "Akt. Z-Bus-Schaltersatz", "Act. Z-Bus Setting");
    b.one("IOSchalter", "Akt. IO-Schaltersatz", "Act. IO-Switch Setting");
    b.one("IOModus", "Akt. Byte-Format-Schaltersatz", "Act. Byte-Format Setting");
    b.one("MCROM", "Mikrocode-Befehlsspeicher-Einheit", "Microcode-ROM Unit");
    b.one("ROMModeLabel", "Akt. ROM-Betriebsart", "Act. ROM Mode");
    b.one("ROMFormatLabel", "Akt. ROM-Wortformat", "Act. ROM Word Format");
    b.one("MCAR_Speicher", "Mikrocode-Adress-Register", "Microcode Address Register MCAR");
    b.one("Mikrocodespeicher", "Mikrocode-ROM-Editor aufrufen", "Using the  Microcode-ROM Editor");
    b.one("Button_MCROM_MCAR", "MCAR des MC-ROMs setzen", "Modifying the MCAR of the MC-ROM");
    b.one("Button_MCDR", "Mikrocode-Daten-Register MCDR", "Microcode Data Register MCDR");
    b.one("MCDR_Speicher", "Akt. Mikrocode-Daten-Register-Inhalt", "Act. Microcode Data Register Content");
    b.one("MC_Rechner", "Mikrocode-Adress-Recheneinheit", "Microcode Address-Caculator Unit");
    // These three go through member() because their keys need the "(i)" form; one() would store a
    // bare "MCARALU", which a look-up for "MCARALU(0)" would not find.
    b.member("MCARALU", 0, "MC-ALU für nahe Adresssprünge", "MC-ALU for near Address Jumps");
    b.member("MCARALU", 1, "MC-ALU für ferne Adresssprünge", "MC-ALU for far Address Jumps");
    b.member("MCARALU", 2, "MC-ALU für bedingte Sprüng", "MC-ALU for conditional Jumps");
    b.one("Button_MCAR_Next", "MCAR-Next-Register setzen", "Modifying the MCAR-Next Register");
    b.one("Button_MCN", "MCN-Adresse setzen", "Modifying the MCN Address");
    b.one("Button_MCAR_MCAR", "MCAR-Register setzen", "Modifying the MCAR Register");
    b.one("Button_MCOP", "MCOP-Register setzen", "Modifying the MCOP Register");
    b.one("Button_Maske", "Vergleichsmasken-Register setzen", "Modifying the Comparison Mask Register");
    b.one("Button_CC", "CC-Register des Adressrechners setzen", "Modifying the CC Register of the Address Calculator");
    b.one("Button_Maschinenbefehle", "Maschinenbefehl-Editor aufrufen", "Using the Machine Instruction Editor");
    b.one("MnemonikLabel", "Aktueller Mnemonik bzw. Segmentname", "Actual Mnemonic or Name of Segment");
    b.one("CodeRateLabel", "Aktuelle Befehlsrate pro Sekunde", "Actual Code Execution Rate per Second");
    b.one("MCAR_Maske", "Akt. Vergleichsmaske", "Act. Comparison Mask");
    b.one("MCAR_CC_Register", "Akt. CC-Register des Adressrechners", "Act. CC Register of the Address Calculator");
    b.one("MCDR_Adressrechner", "Akt. Mikrocode im Adressrechner", "Act. Microcode in the Address Calculator");
    b.one("MCAR_Faktor", "MCAR-Faktor 0/1", "MCAR-Factor 0/1");
    b.one("MCOP", "Akt. MCOP-Register (Maschinenbefehl)", "Act. MCOP Register (Machine Instruction)");
    b.one("NextMCAR_Adressrechner", "MCAR-Next Register", "MCAR-Next Register");
    // This entry and the next carry an empty text on purpose of the table's rule: a look-up
    // returns a pointer to an empty string here, not nullptr, so a caller can tell "clear it" from
    // "not listed".
    b.same("MCAR_Adressrechner", "");
    b.same("MCN", "");
    b.one("Register", "Allzweckregister-Einheit", "All-Purpose Register Unit");
}

void registers(Builder& b) {
    b.loop("Allzweckregister", 0, 7, "R", "-Allzweckregister-Inhalt", "R", "-All-Purpose Register Content");
    // The number sits inside the wording, and the two languages put it in different places. Member
    // 3 reads "R3-Allzweckregister setzen" in German and "Modifying the R3-All-Purpose Register"
    // in English, which is why each language has its own prefix and suffix.
    b.loop("Button_Register", 0, 7, "R", "-Allzweckregister setzen", "Modifying the R", "-All-Purpose Register");
}

void aluSide(Builder& b) {
    b.one("ALU_Chip", "Arithmetisch-Logische-Einheit", "32Bit Arithmetic-Logical Unit");
    b.one("Button_X_Register", "X-Register setzen", "Modifying the X Register");
    b.one("Button_Y_Register", "Y-Register setzen", "Modifying the Y Register");
    b.one("Button_Z_Register", "Z-Register setzen", "Modifying the Z Register");
    b.one("Button_CC_Register_ALU", "Condition-Code-Register der ALU setzen", "Modifying the ALU's Condition Code Register");
    b.one("RechnerALU", "ALU-Operations-Einheit", "ALU Operation Unit");
    b.one("ALU_Operation", "Akt. ALU-Operation", "Act. ALU Operation");
    b.one("CC_Register_ALU", "Akt. Condition-Code der ALU", "Act. ALU Condition Code");
    b.one("X_Register", "Akt. X-Register-Inhalt", "Act. X Register Content");
    b.one("Y_Register", "Akt. Y-Register-Inhalt", "Act. Y Register Content");
    b.one("Z_Register", "Akt. Z-Register-Inhalt", "Act. Z Register Content");
    b.one("Flags", "Condition-Code-Einheit", "Condition Code Unit");
    // Both labels belong to one control array but explain different readings of the flags, so each
    // is entered by hand.
    b.member("FlagsLabel", 0, "arithm. Flag-Bedeutung", "Arithmetical Meaning of Flag Settings");
    b.member("FlagsLabel", 1, "log. Flag-Bedeutung", "Logical Meaning of Flag Settings");
    b.one("CC_Register", "Condition-Code Flag-Register setzen", "Modifying the Condition-Code Flag-Register");
}

void microcodeLines(Builder& b) {
    // These line controls have separate names rather than array indices, so the loop walks over
    // the names and gives each the same pair of texts.
    for (std::string_view line : {"MCDR_BusToAktuellerMC", "MCDR_SpeicherTOMCBus", "MCDR_AdressrechnerToMCBus", "MCDR_Busleitung"})
        b.one(line, "MC-Register-Datenbus", "MC-Register Data Bus");
    for (std::string_view line : {"MCAR_SpeicherToBus", "MCAR_AdressrechnerToBus", "NextMCAR_AdressrechnerToBus", "MCAdressdatenbus"})
        b.one(line, "MCAR-Datenbus", "MCAR Data Bus");
    // Three members, 0 to 2, with one text; they form an array, unlike the named lines above.
    b.loopSame("CC_RegisterToMCAR", 0, 2, "Flag-Datenbus", "Flag Data Bus");
    b.one("MCNtoMaske", "Interner MCAR-Steuerbus", "Internal MCAR Control Bus");
    b.one("MCDR_AdressrechnerToMCN", "Interner MCAR-Steuerbus", "Internal MCAR Control Bus");
}

void busLines(Builder& b) {
    b.loopSame("Z_Busleitung", 0, 2, "Z-Bus", "Z-Bus");
    b.same("Z_BusToZ_Register", "Z-Bus");
    // The member index equals the register number in the text, so "Z_BusTORegister(5)" ends in
    // "R5". The Y and X connections below follow the same rule.
    b.loop("Z_BusTORegister", 0, 7, "Z-Bus Anschluss zu R", "", "Z-Bus Connection to R", "");
    b.one("MARToZ_Bus", "Z-Bus zum MAR", "Z-Bus to the MAR");
    b.one("MDRToZ_Bus", "Z-Bus zum MDR", "Z-Bus to the MDR");
    b.loop("RegisterToY_Bus", 0, 7, "Y-Bus Anschluss zu R", "", "Y-Bus Connection to R", "");
    b.loop("RegisterToX_Bus", 0, 7, "X-Bus Anschluss zu R", "", "X-Bus Connection to R", "");
    b.same("Y_Busleitung", "Y-Bus");
    b.same("X_Busleitung", "X-Bus");
    b.loopSame("Y_BusToMDR", 0, 3, "MDR-Datenbus", "MDR Data Bus");
}

void peripheryBuses(Builder& b) {
    // The index decides the role: 0 is the line between controller and RAM, 1 to 8 are the device
    // lines, 9 is the external and 10 the internal bus. The read bus array below uses the same
    // split, and only 1 to 8 show their index in the text.
    b.member("DMASchreibBus", 0, "DMA-Schreibbus vom Controller zum RAM", "DMA Write Bus from Controller to RAM");
    b.loop("DMASchreibBus", 1, 8, "DMA-Schreibbus vom Device #", "", "DMA Write Bus from Device #", "");
    b.member("DMASchreibBus", 9, "Externer DMA-Schreibbus", "External DMA Write Bus");
    b.member("DMASchreibBus", 10, "Interner DMA-Schreibbus", "Internal DMA Write Bus");
    b.member("DMALeseBus", 0, "DMA-Lesebus vom RAM zum Controller", "DMA Read Bus from RAM to Controller");
    b.loop("DMALeseBus", 1, 8, "DMA-Lesebus zum Device #", "", "DMA Read Bus to Device #", "");
    b.member("DMALeseBus", 9, "Externer DMA-Lesebus", "External DMA Read Bus");
    b.member("DMALeseBus", 10, "Interner DMA-Lesebus", "Internal DMA Read Bus");
    // Here the numbering starts at 0, so the six request lines are 0 to 5 and the two collecting
    // lines follow as 6 and 7.
    b.loop("IRQBus", 0, 5, "Interrupt-Request Leitung #", "", "Interrupt Request Line #", "");
    b.member("IRQBus", 6, "Interne IRQ-Leitung #0-5", "Internal IRQ Line #0-5");
    b.member("IRQBus", 7, "Externe IRQ-Leitung #0-5", "Externe IRQ Line #0-5");
    // Must stay directly before the two reads of back() below, which take whatever entry was added
    // last. A line put in between would hand its own text to member 9.
    b.member("I2CBus", 0, "Inter-IC-Serial-Bus", "Inter-IC-Serial-Bus");
    // The trunk takes the tool tip the controller's line holds at this moment.
    const std::string controllerDe = b.de.back().text;
    // Held as copies, so they stay valid when the next push_back moves the storage of the list.
    const std::string controllerEn = b.en.back().text;
    // Member 9 is entered before 1 to 8, so the table lists this array as 0, 9, 1 to 8. Look-ups
    // do not notice, since they use the sorted index.
    b.member("I2CBus", 9, controllerDe, controllerEn);
    b.loop("I2CBus", 1, 8, "Inter-IC-Serial-Bus Device #", "", "Inter-IC-Serial-Bus Device #", "");
}

// One row of a text array. The views point at string literals, which live as long as the program,
// so the constexpr arrays below need no storage of their own for the characters.
struct Wording {
    std::string_view german;
    std::string_view english;
};

// The position of a row is the array index of its control. Inserting or removing a row in the
// middle therefore moves the texts of all later members to other controls.
template <std::size_t N>
void members(Builder& b, std::string_view name, const std::array<Wording, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) b.member(name, static_cast<int>(i), texts[i].german, texts[i].english);
}

void peripheryFrames(Builder& b) {
    static constexpr std::array<Wording, 3> kControllers{{
        {"DMA-Kontrollstatus", "DMA Control Status"},
        {"Interrupt-Kontrollstatus", "Interrupt Control Status"},
        {"Inter-IC-Kontrollstatus", "Inter-IC Control Status"},
    }};
    static constexpr std::array<Wording, 8> kChips{{
        {"Port-Status", "Port Status"},
        {"Anzeige-Status", "Display Status"},
        {"Ereignis-Status", "Event Status"},
        {"Zeitgeber-Status", "Clocktimer Status"},
        {"Sensor-Status", "Sensor Status"},
        {"Tastatur-Status", "Key-Board Status"},
        {"Peripherie-Ausgabe-Status", "Periphery Output Status"},
        {"Peripherie-Eingabe-Status", "Periphery Input Status"},
    }};
    // The rows follow the two arrays above, one after the other: 0 to 2 match the controllers and
    // 3 to 10 match the chips. A chip's button is thus its own index plus 3; the sensor is
    // ICFrame(4) and ControllerConfigButton(7).
    static constexpr std::array<Wording, 11> kConfigButtons{{
        {"DMA-Konfiguration", "DMA Configuration"},
        {"IRQ-Konfiguration", "IRQ Configuration"},
        {"I2C-Konfiguration", "I2C Configuration"},
        {"Port-Konfiguration", "Port Configuration"},
        {"Anzeigen-Konfiguration", "Display Configuration"},
        {"Ereignisgeber-Konfiguration", "Event Trigger Configuration"},
        {"Zeitbaustein-Konfiguration", "Clock Timer Configuration"},
        {"Sensor-Konfiguration", "Sensor Configuration"},
        {"Tastatur-Konfiguration", "Key-Board Configuration"},
        {"Ausgabe-Konfiguration", "Output Configuration"},
        {"Eingabe-Konfiguration", "Input Configuration"},
    }};
    members(b, "ControllerFrame", kControllers);
    members(b, "ICFrame", kChips);
    members(b, "ControllerConfigButton", kConfigButtons);
}

void displays(Builder& b) {
    b.one("Seg7LedCtl", "Siebensegment-Anzeige", "Seven Segment Display");
    // The three members have unrelated texts, so they are entered singly instead of through a
    // prefix and a counter.
    b.member("LedCtl", 0, "Port-LEDs", "Port LEDs");
    b.member("LedCtl", 1, "Pegelanzeige-L", "Level Meter (L)");
    b.member("LedCtl", 2, "Pegelanzeige-R", "Level Meter (R)");
    b.one("LcdCtl", "8x6 LCD-Anzeige", "8x6 LCD Display");
}

void chipImages(Builder& b) {
    // Rows are stored by image index, while the loop below visits them in another order, with 9
    // ahead of 7 and 8. Its list names each index from 0 to 10 once, and a new number there needs
    // a row here, because the array access is not range-checked.
    static constexpr std::array<Wording, 11> kImages{{
        {"DMA-IO-Controller-Einheit", "DMA IO Controller Unit"},
        {"Port-Peripherie", "Port Periphery"},
        {"Anzeige-Peripherie", "Display Periphery"},
        {"Ereignisgeber-Baustein", "Event Trigger Device"},
        {"Zeitgeber-Baustein", "Clock Timer Device"},
        {"Sensor-Baustein", "Sensor Device"},
        {"Tastaturtreiber-Baustein", "Keyboard Driver Device"},
        {"Ausgabe-Baustein", "Output Device"},
        {"Eingabe-Baustein", "Input Device"},
        {"Tastatur-Peripherie", "Keyboard Periphery"},
        {"Ein-Ausgabe-Peripherie", "Input-Output Periphery"},
    }};
    // The images are set in this order; image 11 gets no tool tip.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 7, 8, 10}) b.member("PeripheryICImage", i, kImages[i].german, kImages[i].english);
}

void keyPadAndDevices(Builder& b) {
    b.loop("SpecChar", 0, 18, "Spezial Anzeige #", "", "Special LCD Indicator #", "");
    b.loop("TrSeg7LED", 0, 9, "7-Segmentanzeige #", "", "7-Segment LED Seg#", "");
    b.one("LCD", "16x4-Zeichen LCD Display", "16x4 Character LCD Display");
    b.one("KeyPadFrame", "Tastatur", "Keypad");
    // The 80 keys use two notations: the control name has the index in decimal, the text has it in
    // base 16 with a width of 2. Key 26 is found as "PF(26)" although its text shows the base 16
    // form.
    for (int i = 0; i <= 79; ++i) {
        const std::string h = IntToBaseStr(i, 16, 2);  // as the key captions show it
        // The joined strings are temporaries that last until the end of this statement, which is
        // long enough because one() copies them.
        b.member("PF", i, "Taste T" + h, "Function Key T" + h);
    }
    b.same("IODeviceFrame", "IO Device");
    b.one("IODeviceButton", "IO-Device Konfiguration", "IO-Device Configuration");
}

// Slot 0 is German and slot 1 English, the same numbers as `sprache`. The sorted lists hold
// positions instead of copies, so the entries themselves stay in display order.
struct Tables {
    std::vector<ToolTipEntry> byLanguage[2];
    std::vector<std::size_t> sorted[2];  // entry indices by control, for look-ups
};

// The local static is filled by the first call only, and C++ makes other threads wait until that
// is done. Since nothing changes it later, the spans and pointers handed out below stay valid
// while the program runs.
const Tables& tables() {
    static const Tables t = [] {
        Builder b;
        // Reordering these calls changes the order in which MainWindowToolTips() lists the
        // entries, but not what a look-up finds.
        singleControls(b);
        registers(b);
        aluSide(b);
        microcodeLines(b);
        busLines(b);
        peripheryBuses(b);
        peripheryFrames(b);
        displays(b);
        chipImages(b);
        keyPadAndDevices(b);
        Tables result;
        // The Builder's lists are given up here and not used again. The sort comes after the move,
        // and it works on the lists in their final place.
        result.byLanguage[0] = std::move(b.de);
        result.byLanguage[1] = std::move(b.en);
        for (int lang = 0; lang < 2; ++lang) {
            const auto& entries = result.byLanguage[lang];
            // Starts as 0, 1, 2 and so on, one position per entry; the sort then only rearranges
            // these numbers.
            for (std::size_t i = 0; i < entries.size(); ++i) result.sorted[lang].push_back(i);
            // Orders by the bytes of the control name, not by language rules. The look-up must
            // compare in the same way. Equal names would keep no fixed order, so each control
            // should be entered once per table.
            std::sort(result.sorted[lang].begin(), result.sorted[lang].end(),
                      [&entries](std::size_t a, std::size_t b2) { return entries[a].control < entries[b2].control; });
        }
        return result;
    }();
    return t;
}

}  // namespace

// The array keys in the tables are made here as well, so a caller who uses this function gets the
// matching spelling. The index is not checked: -1 gives "Name(-1)", which simply is not found.
std::string ControlArrayName(std::string_view name, int index) {
    std::string text(name);
    text += '(';
    text += std::to_string(index);
    text += ')';
    return text;
}

std::span<const ToolTipEntry> MainWindowToolTips(int sprache) {
    // Guards the array subscript below, and lets an unsupported language return without building
    // the tables.
    if (sprache != 0 && sprache != 1) return {};
    return tables().byLanguage[sprache];
}

// The result points into the static table, so the caller must not free it and need not copy it.
const std::string* MainWindowToolTip(int sprache, std::string_view control) {
    if (sprache != 0 && sprache != 1) return nullptr;
    const Tables& t = tables();
    const auto& entries = t.byLanguage[sprache];
    const auto& sorted = t.sorted[sprache];
    // Finds the first position whose control is not less than the one wanted. That may also be the
    // next larger name, or the end of the list.
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), control,
                                     [&entries](std::size_t e, std::string_view c) { return entries[e].control < c; });
    // The end test has to come first, since the end must not be dereferenced. The comparison then
    // rejects near hits: "PF(80)" does not exist, the search stops at "PF(9)", and the result is
    // nullptr.
    if (it == sorted.end() || entries[*it].control != control) return nullptr;
    return &entries[*it].text;
}

}  // namespace tw

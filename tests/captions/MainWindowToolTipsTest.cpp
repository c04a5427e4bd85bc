/*
 * Checks the tool tip texts of the main window through the two ways to reach them: the ordered
 * list of one language and the lookup of a single control by name. Language 0 gives the German
 * texts and 1 the English ones; the other numbers tried here give an empty list and a null lookup.
 * A wide sample pins the exact texts, while the tests on the list pin its order, the pairing of
 * both languages and the ends of the control arrays. Members of a control array are found under a
 * key such as "PF(79)", the form that ControlArrayName builds.
 */
#include "captions/MainWindowToolTips.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tw {
namespace {

std::string tipOf(int sprache, std::string_view control) {
    const std::string* text = MainWindowToolTip(sprache, control);
    return text ? *text : std::string("<none>");
}

// A sample from every frame and group of the main window, with its exact texts.
TEST(MainWindowToolTips, SampleOfEveryFrameInBothLanguages) {
    struct Case {
        const char* control;
        const char* german;
        const char* english;
    };
    // Texts are compared byte for byte, so the trailing blank in "Modifying the MC " and the two
    // blanks in "Using the  Microcode-ROM Editor" belong to the expected values. For control
    // arrays the rows favour the members where the wording changes: DMASchreibBus has its own text
    // at 0, a numbered device text at 8 and another text at 9. PF numbers its keys in hexadecimal,
    // so PF(26) is T1A and PF(79) is T4F.
    const Case cases[] = {
        // Power and clock
        {"Step_Delay_Überschrift", "Schrittverzögerung", "Step Delay"},
        {"Grundzustand", "Zurücksetzen", "Resetting Quimbrel"},
        {"ClkRateLabel", "Akt. Taktgeber-Rate [Clks pro Sek.]", "Act. Clock Rate [Clks per Sec.]"},
        {"Dreiphasentakt", "3PhasenTakt-Ablauf", "3-Phase Tact"},
        {"Einzelphasetaste", "Einzelphasentakt", "Single Phase Tact Run"},
        // RAM
        {"IOStatus", "Operationsmodus", "Operation Mode"},
        {"ByteAnzahl", "Baustein-Daten-Typ", "RAM-Data Format"},
        {"Button_MAR", "MAR verändern", "Modifying the MAR"},
        {"ExternerSpeicher", "RAM-Editor aufrufen", "Using the RAM Editor"},
        // Microcode bar
        {"MC_Button", "MC setzen", "Modifying the MC "},
        {"Beschreibung", "Mikrocode-Beschreibung", "Modifying the Microcode Description"},
        {"IOModus", "Akt. Byte-Format-Schaltersatz", "Act. Byte-Format Setting"},
        {"Z_Bus", "Akt. Z-Bus-Schaltersatz", "Act. Z-Bus Setting"},
        // ROM and address calculator
        {"MCAR_Speicher", "Mikrocode-Adress-Register", "Microcode Address Register MCAR"},
        {"Mikrocodespeicher", "Mikrocode-ROM-Editor aufrufen", "Using the  Microcode-ROM Editor"},
        {"MC_Rechner", "Mikrocode-Adress-Recheneinheit", "Microcode Address-Caculator Unit"},
        {"MCARALU(2)", "MC-ALU für bedingte Sprüng", "MC-ALU for conditional Jumps"},
        {"Button_Maske", "Vergleichsmasken-Register setzen", "Modifying the Comparison Mask Register"},
        {"MnemonikLabel", "Aktueller Mnemonik bzw. Segmentname", "Actual Mnemonic or Name of Segment"},
        {"MCAR_Faktor", "MCAR-Faktor 0/1", "MCAR-Factor 0/1"},
        {"NextMCAR_Adressrechner", "MCAR-Next Register", "MCAR-Next Register"},
        // Registers and ALU
        {"Allzweckregister(0)", "R0-Allzweckregister-Inhalt", "R0-All-Purpose Register Content"},
        {"Button_Register(7)", "R7-Allzweckregister setzen", "Modifying the R7-All-Purpose Register"},
        {"ALU_Chip", "Arithmetisch-Logische-Einheit", "32Bit Arithmetic-Logical Unit"},
        {"FlagsLabel(1)", "log. Flag-Bedeutung", "Logical Meaning of Flag Settings"},
        {"CC_Register", "Condition-Code Flag-Register setzen", "Modifying the Condition-Code Flag-Register"},
        // Data-path lines
        {"MCDR_SpeicherTOMCBus", "MC-Register-Datenbus", "MC-Register Data Bus"},
        {"MCAdressdatenbus", "MCAR-Datenbus", "MCAR Data Bus"},
        {"CC_RegisterToMCAR(2)", "Flag-Datenbus", "Flag Data Bus"},
        {"MCDR_AdressrechnerToMCN", "Interner MCAR-Steuerbus", "Internal MCAR Control Bus"},
        {"Z_Busleitung(2)", "Z-Bus", "Z-Bus"},
        {"Z_BusTORegister(5)", "Z-Bus Anschluss zu R5", "Z-Bus Connection to R5"},
        {"RegisterToX_Bus(0)", "X-Bus Anschluss zu R0", "X-Bus Connection to R0"},
        {"MARToZ_Bus", "Z-Bus zum MAR", "Z-Bus to the MAR"},
        {"Y_BusToMDR(3)", "MDR-Datenbus", "MDR Data Bus"},
        {"X_Busleitung", "X-Bus", "X-Bus"},
        // Periphery buses
        {"DMASchreibBus(0)", "DMA-Schreibbus vom Controller zum RAM", "DMA Write Bus from Controller to RAM"},
        {"DMASchreibBus(8)", "DMA-Schreibbus vom Device #8", "DMA Write Bus from Device #8"},
        {"DMASchreibBus(9)", "Externer DMA-Schreibbus", "External DMA Write Bus"},
        {"DMALeseBus(1)", "DMA-Lesebus zum Device #1", "DMA Read Bus to Device #1"},
        {"DMALeseBus(10)", "Interner DMA-Lesebus", "Internal DMA Read Bus"},
        {"IRQBus(5)", "Interrupt-Request Leitung #5", "Interrupt Request Line #5"},
        {"IRQBus(7)", "Externe IRQ-Leitung #0-5", "Externe IRQ Line #0-5"},
        {"I2CBus(4)", "Inter-IC-Serial-Bus Device #4", "Inter-IC-Serial-Bus Device #4"},
        // Periphery frames, buttons, images, displays, key pad
        {"ControllerFrame(1)", "Interrupt-Kontrollstatus", "Interrupt Control Status"},
        {"ICFrame(3)", "Zeitgeber-Status", "Clocktimer Status"},
        {"ICFrame(7)", "Peripherie-Eingabe-Status", "Periphery Input Status"},
        {"ControllerConfigButton(5)", "Ereignisgeber-Konfiguration", "Event Trigger Configuration"},
        {"ControllerConfigButton(10)", "Eingabe-Konfiguration", "Input Configuration"},
        {"PeripheryICImage(9)", "Tastatur-Peripherie", "Keyboard Periphery"},
        {"PeripheryICImage(10)", "Ein-Ausgabe-Peripherie", "Input-Output Periphery"},
        {"Seg7LedCtl", "Siebensegment-Anzeige", "Seven Segment Display"},
        {"LedCtl(2)", "Pegelanzeige-R", "Level Meter (R)"},
        {"LcdCtl", "8x6 LCD-Anzeige", "8x6 LCD Display"},
        {"TrSeg7LED(9)", "7-Segmentanzeige #9", "7-Segment LED Seg#9"},
        {"LCD", "16x4-Zeichen LCD Display", "16x4 Character LCD Display"},
        {"SpecChar(18)", "Spezial Anzeige #18", "Special LCD Indicator #18"},
        {"KeyPadFrame", "Tastatur", "Keypad"},
        {"PF(0)", "Taste T00", "Function Key T00"},
        {"PF(26)", "Taste T1A", "Function Key T1A"},
        {"PF(79)", "Taste T4F", "Function Key T4F"},
        {"IODeviceFrame", "IO Device", "IO Device"},
        {"IODeviceButton", "IO-Device Konfiguration", "IO-Device Configuration"},
        // Controls whose tool tip is empty
        {"MCAR_Adressrechner", "", ""},
        {"MCN", "", ""},
    };
    // Each row is checked in both languages without stopping at a failure, and the control name is
    // printed so that the failing row can be found.
    for (const Case& c : cases) {
        EXPECT_EQ(tipOf(0, c.control), c.german) << c.control;
        EXPECT_EQ(tipOf(1, c.control), c.english) << c.control;
    }
}

// The two language tables must stay parallel: the same control at the same position, and no
// control listed twice. An entry added to one language alone, or at another place, fails here.
TEST(MainWindowToolTips, BothLanguagesSetTheSameControlsInTheSameOrderOnce) {
    const auto de = MainWindowToolTips(0);
    const auto en = MainWindowToolTips(1);
    // A fatal check, because the loop below uses one index for both lists and would run past the
    // end of the shorter one.
    ASSERT_EQ(de.size(), en.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < de.size(); ++i) {
        EXPECT_EQ(de[i].control, en[i].control) << i;
        // The second member of the insert result is false when the name was already in the set,
        // which is how a repeated control shows up. Checking the German list is enough, since the
        // line above compares its names with the English ones.
        EXPECT_TRUE(seen.insert(de[i].control).second) << "twice: " << de[i].control;
    }
    // Arrays run over exactly their ranges: no member beyond them.
    for (const char* absent : {"PeripheryICImage(11)", "PF(80)", "SpecChar(19)", "TrSeg7LED(10)", "IRQBus(8)",
                               "I2CBus(10)", "DMASchreibBus(11)", "Allzweckregister(8)", "Y_BusToMDR(4)",
                               "Z_Busleitung(3)", "Button_CC_Register", "MCAR_Adressrechner(0)"})
        EXPECT_FALSE(MainWindowToolTip(0, absent)) << absent;
}

// The order of the entries is part of what the list promises, and two arrays do not follow their
// index. This test picks their members out of the English list in the order in which they come.
TEST(MainWindowToolTips, OrderOfTheI2CLinesAndChipImages) {
    std::vector<std::string> i2c;
    std::vector<std::string> images;
    for (const ToolTipEntry& e : MainWindowToolTips(1)) {
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test. The opening parenthesis keeps out controls whose names merely begin with
        // the same word.
        if (e.control.rfind("I2CBus(", 0) == 0) i2c.push_back(e.control);
        if (e.control.rfind("PeripheryICImage(", 0) == 0) images.push_back(e.control);
    }
    // Must be fatal, as index 9 is read below.
    ASSERT_EQ(i2c.size(), 10u);
    EXPECT_EQ(i2c[0], "I2CBus(0)");
    EXPECT_EQ(i2c[1], "I2CBus(9)");  // the trunk copies the controller line's tip
    EXPECT_EQ(i2c[2], "I2CBus(1)");
    EXPECT_EQ(i2c[9], "I2CBus(8)");
    // Image 9 stands between 6 and 7. Comparing whole vectors also fixes the number of images at
    // eleven.
    const std::vector<std::string> expected{"PeripheryICImage(0)", "PeripheryICImage(1)", "PeripheryICImage(2)",
                                            "PeripheryICImage(3)", "PeripheryICImage(4)", "PeripheryICImage(5)",
                                            "PeripheryICImage(6)", "PeripheryICImage(9)", "PeripheryICImage(7)",
                                            "PeripheryICImage(8)", "PeripheryICImage(10)"};
    EXPECT_EQ(images, expected);
    for (int lang : {0, 1}) EXPECT_EQ(tipOf(lang, "I2CBus(9)"), tipOf(lang, "I2CBus(0)"));
    EXPECT_EQ(tipOf(0, "I2CBus(9)"), "Inter-IC-Serial-Bus");
}

TEST(MainWindowToolTips, OtherLanguagesHaveNoTable) {
    // One number just past the known languages, one below them and one far away. None may fall
    // back to German or English.
    for (int lang : {2, -1, 255}) {
        EXPECT_TRUE(MainWindowToolTips(lang).empty()) << lang;
        // The control exists in both tables, so a null result can come only from the language. The
        // check is on the pointer, so an entry with an empty text would fail too.
        EXPECT_FALSE(MainWindowToolTip(lang, "Grundzustand")) << lang;
    }
}

// The index is written in plain decimal without blanks or padding. A change of this form would
// break lookups by a key such as "Button_Register(7)".
TEST(MainWindowToolTips, ArrayMemberNames) {
    EXPECT_EQ(ControlArrayName("Button_Register", 3), "Button_Register(3)");
    EXPECT_EQ(ControlArrayName("PF", 79), "PF(79)");
}

}  // namespace
}  // namespace tw

/*
 * Clicks the element buttons through clickElementButton and checks what an accepted, cancelled or
 * refused entry leaves in the machine state, the labels and the line colours. The fixture's
 * click() installs a scripted Typist in place of the number dialog, lets the button open its
 * entry, and copies what the entry looked like into the fixture. The machine is one global object
 * that tests change directly, so it is reset before and after each test, while the display belongs
 * to the fixture. Some tests ask elementEntry, elementButtonByName or recoloursBefore directly,
 * without a click.
 */
#include "captions/ElementEditing.h"

#include "core/AluTexts.h"
#include "core/DisplayModel.h"
#include "core/LineSimulation.h"
#include "core/MachineState.h"
#include "numbersystem/NumberEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tw {
namespace {

// Answers the entry by typing `text` into the box of the entry's base (or
// nothing) and pressing OK or Cancel; records how the entry was opened.
struct Typist {
    // The lambda keeps `this`, so a Typist must stay where it was built for as long as `answer`
    // lives. It writes to the binary box when EditBasis is 2 and to the hexadecimal box otherwise.
    // Without a text the box keeps what it opened with.
    Typist(std::optional<std::string> text, bool ok)
        : answer([this, text = std::move(text), ok](NumberSystemEditor& e, const std::string& title) {
              ++opened;
              this->title = title;
              // Width and content are taken before the write below, so they show the entry as it
              // opened, not as it was answered.
              bits = e.bits();
              opening = e.text(NumberBox::Binary);
              if (text) e.write(machine().EditBasis == 2 ? NumberBox::Binary : NumberBox::Hex, *text);
              return ok;
          }) {}
    // Stays 0 when the button asks for no entry, which click()'s false result alone could not tell
    // from a Cancel.
    int opened = 0;
    int bits = 0;
    std::string title, opening;
    // Must stay the last member: it is then built after the fields the lambda writes and destroyed
    // before them.
    ScopedNumberEntryAnswer answer;
};

class ElementEditingTest : public ::testing::Test {
protected:
    // Values a test needs are assigned after this reset, or it could overwrite them.
    void SetUp() override {
        resetMachineToProgramStart();
        Init_ALUOperationen();
        Init_MCAROperationen(0);
        display.setText(Label::MDR, "00H");  // a model that was written to
    }
    // Keeps the values of the last test out of other tests that share the global machine in the
    // same process.
    void TearDown() override { resetMachineToProgramStart(); }

    // Returns whether the entry was taken over: false after a Cancel and false when no entry
    // opened. A new Typist is made per call, so `opened` counts this click alone.
    bool click(ElementButton b, std::optional<std::string> text, bool ok = true) {
        Typist t(std::move(text), ok);
        const bool entered = clickElementButton(b, machine(), display);
        // The Typist and its answer end with this call, so its records are copied into the fixture
        // before returning.
        last = t.title;
        lastBits = t.bits;
        lastOpening = t.opening;
        opened = t.opened;
        return entered;
    }

    DisplayModel display;
    std::string last, lastOpening;
    int lastBits = 0;
    int opened = 0;
};

TEST_F(ElementEditingTest, EveryControlNameFindsItsButton) {
    // The cast needs the enumerators to run from 0 to kElementButtonCount - 1 without a gap. Two
    // buttons sharing a name would break the round trip.
    for (int i = 0; i < kElementButtonCount; ++i) {
        const auto b = static_cast<ElementButton>(i);
        EXPECT_EQ(elementButtonByName(elementButtonName(b)), b) << elementButtonName(b);
    }
    // Register buttons are named like members of a control array, with the index in brackets,
    // although the enumerator is written without them. Index 8 lies past the last register, R7,
    // and finds nothing.
    EXPECT_EQ(elementButtonName(ElementButton::Button_Register5), "Button_Register(5)");
    EXPECT_FALSE(elementButtonByName("Button_MCDR"));
    EXPECT_FALSE(elementButtonByName("Button_Register(8)"));
}

TEST_F(ElementEditingTest, EntriesOpenOnTheStateWithTheirWidthBaseAndTitle) {
    MachineState& m = machine();
    // The values differ from one another, so that an entry reading a neighbour's field shows.
    m.MCARCCReg = 5; m.MaskeWert = 9; m.MCNWert = 33; m.MCARWert = 0x2AB; m.NextMCAR = 0x155; m.MCOPWert = 0xC3;
    // -2 and 4294967294 have the same 32-bit pattern, FFFFFFFE. The entry must start with
    // whichever number the register holds and not convert one into the other.
    m.ALUCCReg = 6; m.CCReg = 12; m.XRegister = -2; m.YRegister = 7; m.ZRegister = 4294967294.0;
    m.AllzweckRegister[3] = 15; m.MARWert = 0x1234; m.MDRWert = -1; m.ByteAnzahlWert = 2;
    // The MCNext entry joins two fields: mode 01 followed by mask 1100 gives 011100, which is the
    // 0x1C in the table.
    m.AktMikrocode.MCMode = "10"; m.AktMikrocode.MCNextMode = "01"; m.AktMikrocode.MCNextMaske = "1100";
    m.AktMikrocode.ALU_FC = "0000011"; m.AktMikrocode.XBus = "00000100"; m.AktMikrocode.YBus = "10000000";
    m.AktMikrocode.ZBus = "00000001"; m.AktMikrocode.ByteFormat = "11";
    // The IO entry strings eight one-bit fields together, ZtoMAR first and IOStatusLo last, so
    // these two set bits give 10000001, or 0x81.
    m.AktMikrocode.ZtoMAR = "1"; m.AktMikrocode.IOStatusLo = "1";
    m.AktMikrocode.ZtoMDR = "0"; m.AktMikrocode.MDRtoZ = "0"; m.AktMikrocode.MDRtoY = "0";
    m.AktMikrocode.MDRtoMCOP = "0"; m.AktMikrocode.MARtoZ = "0"; m.AktMikrocode.IOStatusHi = "0";

    // `start` is a double because it must hold both -2 and 4294967294, which a 32-bit int cannot.
    struct Row { ElementButton b; int bits, base; double start; const char* german; const char* english; };
    // Button_MCAR_MCAR and Button_MCROM_MCAR open on the same MCARWert, but with 10 and 12 bits.
    // The 16 bits of the MDR come from the ByteAnzahlWert of 2 set above.
    const Row rows[] = {
        {ElementButton::Button_CC, 4, 2, 5, "CC-Register des Mikrocode-Adressrechners", "CC Register of the Microcode Address Calculator"},
        {ElementButton::Button_Maske, 4, 2, 9, "Maske f\xC3\xBCr bedingte Spr\xC3\xBCnge", "Mask for Conditional Jumps"},
        {ElementButton::Button_MCN, 6, 2, 33, "MCN-Adresse", "MCN Address"},
        {ElementButton::Button_MCAR_MCAR, 10, 16, 0x2AB, "MCAR-Register im MC-Adressrechner", "MCAR Register of the Microcode Address Calculator"},
        {ElementButton::Button_MCAR_Next, 10, 16, 0x155, "MC-Next-Register im Adressrechner", "MCNext Register in the MC Address Calculator"},
        {ElementButton::Button_MCOP, 8, 16, 0xC3, "MCOP-Register im Adressrechner", "MCOP Register in the MC Address Calculator"},
        {ElementButton::Button_MCROM_MCAR, 12, 16, 0x2AB, "MCAR des MC-ROMs", "MCAR of the MC-ROM"},
        {ElementButton::Button_CC_Register_ALU, 4, 2, 6, "Condition-Code-Register der ALU", "ALU's Condition Code Register"},
        {ElementButton::Button_CC_Register, 4, 2, 12, "Condition-Code-Register", "Condition Code Register"},
        {ElementButton::Button_X_Register, 32, 16, -2, "X-Register der ALU", "X Register of the ALU"},
        {ElementButton::Button_Y_Register, 32, 16, 7, "Y-Register der ALU", "Y Register of the ALU"},
        {ElementButton::Button_Z_Register, 32, 16, 4294967294.0, "Z-Register der ALU", "Z Register of the ALU"},
        {ElementButton::Button_Register3, 32, 16, 15, "Allzweckregister R3", "All-purpose Register R3"},
        {ElementButton::Button_Register0, 32, 16, 0, "Allzweckregister R0", "All-purpose Register R0"},
        {ElementButton::Button_MAR, 14, 16, 0x1234, "MAR des externen RAM's", "MAR of the External RAM"},
        {ElementButton::Button_MDR, 16, 16, -1, "MDR des externen RAM's", "MDR of the External RAM"},
        {ElementButton::MC_Button, 2, 2, 2, "MC-Schalter des aktuellen Mikrocodes", "MC switches of the current microcode"},
        {ElementButton::MCNext_Button, 6, 2, 0x1C, "MCNext-Schalter des aktuellen Mikrocodes", "MCNext switches of the current microcode"},
        {ElementButton::ALU_FC_Button, 7, 2, 3, "ALU-Funktions-Code des aktuellen Mikrocodes", "ALU Function Code switches of the current microcode"},
        {ElementButton::X_Bus_Button, 8, 2, 4, "X-Bus-Schalter des aktuellen Mikrocodes", "X Bus switches of the current microcode"},
        {ElementButton::Y_Bus_Button, 8, 2, 128, "Y-Bus-Schalter des aktuellen Mikrocodes", "Y Bus switches of the current microcode"},
        {ElementButton::Z_Bus_Button, 8, 2, 1, "Z-Bus-Schalter des aktuellen Mikrocodes", "Z Bus switches of the current microcode"},
        {ElementButton::IOSchalter_Button, 8, 2, 0x81, "IO-Schalter und RAM-Modus des aktuellen Mikrocodes", "IO switches of the current microcode"},
        {ElementButton::IOModus_Button, 2, 2, 3, "IO-RAM-Format des aktuellen Mikrocodes", "Byteformat switches of the current microcode"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(elementButtonName(r.b));
        for (int sprache : {0, 1}) {
            m.Sprache = sprache;
            const auto e = elementEntry(r.b, m);
            // Ends the test when there is no entry, since the lines below dereference it.
            ASSERT_TRUE(e);
            EXPECT_EQ(e->bits, r.bits);
            EXPECT_EQ(e->base, r.base);
            EXPECT_EQ(e->start, r.start);
            EXPECT_EQ(e->title, sprache == 0 ? r.german : r.english);
        }
        // Titles exist for 0 and 1; with another language number no entry is handed back, whatever
        // the button.
        m.Sprache = 2;
        EXPECT_FALSE(elementEntry(r.b, m));
    }
}

TEST_F(ElementEditingTest, RegisterEntriesAreStoredAndShown) {
    MachineState& m = machine();
    struct Row { ElementButton b; const char* typed; Label label; const char* shown; double stored; };
    // Full 32-bit entries are stored as two's complement: FFFFFFFF becomes -1 and 80000000 becomes
    // -2147483648. For the 12-bit MCAR entry the low 10 bits count: E01 is 1110 0000 0001, of
    // which 10 0000 0001 remains, 201H or 513.
    const Row rows[] = {
        {ElementButton::Button_MCOP, "FF", Label::MCOP, "FFH", 255},
        {ElementButton::Button_CC, "1111", Label::MCAR_CC_Register, "1111B", 15},
        {ElementButton::Button_Maske, "1010", Label::MCAR_Maske, "1010B", 10},
        {ElementButton::Button_MCN, "111111", Label::MCN, "111111B", 63},
        {ElementButton::Button_MCAR_MCAR, "3FF", Label::MCAR_Adressrechner, "3FFH", 1023},
        {ElementButton::Button_MCAR_Next, "3FE", Label::NextMCAR_Adressrechner, "3FEH", 1022},
        {ElementButton::Button_MCROM_MCAR, "200", Label::MCAR_Speicher, "200H", 512},
        {ElementButton::Button_MCROM_MCAR, "FFF", Label::MCAR_Speicher, "3FFH", 1023},  // 12 bits in, 10 kept
        {ElementButton::Button_MCROM_MCAR, "E01", Label::MCAR_Speicher, "201H", 513},
        {ElementButton::Button_CC_Register_ALU, "1001", Label::CC_Register_ALU, "1001B", 9},
        {ElementButton::Button_CC_Register, "0110", Label::CC_Register, "0110B", 6},
        {ElementButton::Button_X_Register, "FFFFFFFF", Label::X_Register, "FFFFFFFFH", -1},
        {ElementButton::Button_Y_Register, "80000000", Label::Y_Register, "80000000H", -2147483648.0},
        {ElementButton::Button_Z_Register, "7FFFFFFF", Label::Z_Register, "7FFFFFFFH", 2147483647.0},
        {ElementButton::Button_Register7, "0000ABCD", generalRegisterLabel(7), "0000ABCDH", 0xABCD},
        {ElementButton::Button_MAR, "3FFF", Label::MAR, "3FFFH", 16383},
    };
    // Maps a button to the state field its entry must change. The default value matches no row's
    // `stored`, so a row added without a case here fails instead of passing by chance.
    auto stored = [&](ElementButton b) -> double {
        switch (b) {
            case ElementButton::Button_MCOP: return m.MCOPWert;
            case ElementButton::Button_CC: return m.MCARCCReg;
            case ElementButton::Button_Maske: return m.MaskeWert;
            case ElementButton::Button_MCN: return m.MCNWert;
            case ElementButton::Button_MCAR_MCAR:
            case ElementButton::Button_MCROM_MCAR: return m.MCARWert;
            case ElementButton::Button_MCAR_Next: return m.NextMCAR;
            case ElementButton::Button_CC_Register_ALU: return m.ALUCCReg;
            case ElementButton::Button_CC_Register: return m.CCReg;
            case ElementButton::Button_X_Register: return m.XRegister;
            case ElementButton::Button_Y_Register: return m.YRegister;
            case ElementButton::Button_Z_Register: return m.ZRegister;
            case ElementButton::Button_Register7: return m.AllzweckRegister[7];
            case ElementButton::Button_MAR: return m.MARWert;
            default: return -12345;
        }
    };
    for (int sprache : {0, 1}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(elementButtonName(r.b));
            // Resets per row, so that a register value left by the row before cannot satisfy this
            // one. The language is set afterwards so that the reset cannot undo it.
            resetMachineToProgramStart();
            m.Sprache = sprache;
            // A hash of the ROM's bytes before the click is compared with a second one after it,
            // which reveals a register entry that writes into the microcode without keeping a full
            // copy.
            const std::uint64_t rom = std::hash<std::string_view>{}(
                std::string_view(reinterpret_cast<const char*>(m.MikroROM.data()), sizeof m.MikroROM));
            EXPECT_TRUE(click(r.b, r.typed));
            EXPECT_EQ(stored(r.b), r.stored);
            EXPECT_EQ(display.text(r.label), r.shown);
            EXPECT_EQ(m.DatenGeaendert, 0) << "a register is not part of the work";
            EXPECT_EQ(std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(m.MikroROM.data()),
                                                                     sizeof m.MikroROM)),
                      rom);
        }
    }
}

TEST_F(ElementEditingTest, EachCcButtonEditsOnlyItsOwnRegister) {
    MachineState& m = machine();
    for (int sprache : {0, 1}) {
        resetMachineToProgramStart();
        m.Sprache = sprache;
        // The two registers that must stay get different marks, 1 and 2, in both state and label.
        // An entry of 1111 (15) that reached either of them would show.
        display.setText(Label::CC_Register, "0001B");
        display.setText(Label::MCAR_CC_Register, "0010B");
        m.CCReg = 1;
        m.MCARCCReg = 2;
        click(ElementButton::Button_CC_Register_ALU, "1111");
        EXPECT_EQ(m.ALUCCReg, 15);
        EXPECT_EQ(display.text(Label::CC_Register_ALU), "1111B");
        EXPECT_EQ(m.CCReg, 1);
        EXPECT_EQ(m.MCARCCReg, 2);
        EXPECT_EQ(display.text(Label::CC_Register), "0001B");
        EXPECT_EQ(display.text(Label::MCAR_CC_Register), "0010B");
    }
}

TEST_F(ElementEditingTest, CancelChangesNothingWhateverTheLabelsShow) {
    MachineState& m = machine();
    // At counter 3 an accepted entry of some buttons recolours lines, so the generation check
    // below also covers that Cancel skips the colouring.
    m.Phasenzaehler = 3;
    m.AllzweckRegister[0] = 4294967294.0;  // Reset's positive values survive a Cancel
    m.XRegister = 15;
    m.ByteAnzahlWert = 4;
    m.MDRWert = 0x12345678;
    m.MDRText = "12345678H";
    m.AktMikrocode.ALU_FC = "0000011";
    m.AktMikrocode.XBus = "00000001";
    // Placeholders in the labels, as after a language switch or with internal activities off.
    display.setText(Label::ALU_FC, "ALU-FC");
    display.setText(Label::X_Bus, "X-Bus");
    display.setText(Label::MC, "MC");
    display.setText(Label::MDR, "MDR-Inhalt");
    const MikroCodeWort word = m.AktMikrocode;
    for (int i = 0; i < kElementButtonCount; ++i) {
        const auto b = static_cast<ElementButton>(i);
        SCOPED_TRACE(elementButtonName(b));
        const std::uint64_t generation = display.generation();
        // The text is typed before Cancel, so the entry has something to discard; 1 is a valid
        // digit in both bases.
        EXPECT_FALSE(click(b, std::string("1"), false));
        // Without this check, a button that opened no entry would pass as one that was cancelled.
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(display.generation(), generation) << "no label or line was rewritten";
    }
    EXPECT_EQ(m.AktMikrocode, word);
    // Had the entry written its value back, the pattern FFFFFFFE would have been stored as -2 in
    // place of this positive number.
    EXPECT_EQ(m.AllzweckRegister[0], 4294967294.0);
    EXPECT_EQ(m.XRegister, 15);
    EXPECT_EQ(m.MDRWert, 0x12345678);
    EXPECT_EQ(m.MDRText, "12345678H");
    EXPECT_EQ(m.ByteAnzahlWert, 4);
    EXPECT_EQ(m.DatenGeaendert, 0);
}

TEST_F(ElementEditingTest, FieldEntriesOpenOnTheWordNotOnThePlaceholder) {
    MachineState& m = machine();
    m.AktMikrocode.ALU_FC = "0000011";
    display.setText(Label::ALU_FC, "ALU-FC");
    click(ElementButton::ALU_FC_Button, std::nullopt);  // OK without a change
    // Compares the end of the binary box, which may show more digits than the seven of this field.
    // With fewer than seven characters size() - 7 would wrap around and substr throw, which fails
    // the test as well.
    EXPECT_EQ(lastOpening.substr(lastOpening.size() - 7), "0000011");
    EXPECT_EQ(m.AktMikrocode.ALU_FC, "0000011");
    // OK stores and derives even when nothing was typed: 0000011 gives code 3, and the placeholder
    // gives way to the field's bits.
    EXPECT_EQ(m.ALUCode, 3);
    EXPECT_EQ(display.text(Label::ALU_FC), "0000011");
}

TEST_F(ElementEditingTest, TheMdrButtonEditsTheBytesTheMdrHolds) {
    MachineState& m = machine();
    display.setText(Label::MDR, "MDR-Inhalt");  // a placeholder never sets the width
    struct Row { int bytes; const char* typed; const char* text; double value; };
    // The sign bit is the top bit of the current width, not bit 31. FF in one byte is 255 - 256 =
    // -1, 7F stays 127, 8001 in two bytes is 32769 - 65536 = -32767, and three bytes subtract 2^24
    // = 16777216.
    const Row rows[] = {
        {1, "FF", "FFH", -1}, {1, "7F", "7FH", 127}, {2, "8001", "8001H", -32767},
        {3, "ABCDEF", "ABCDEFH", 0xABCDEF - 16777216.0}, {4, "00000078", "00000078H", 120},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        // The width follows this count: the label holds a placeholder in the first pass and the
        // previous row's text, often of another length, in later ones.
        m.ByteAnzahlWert = r.bytes;
        EXPECT_TRUE(click(ElementButton::Button_MDR, r.typed));
        EXPECT_EQ(lastBits, 8 * r.bytes);
        EXPECT_EQ(m.MDRText, r.text);
        EXPECT_EQ(m.MDRWert, r.value);
        EXPECT_EQ(display.text(Label::MDR), r.text);
    }
}

TEST_F(ElementEditingTest, TheByteFormatButtonRefitsTheMdrFromItsValue) {
    MachineState& m = machine();
    m.ByteAnzahlWert = 1;
    m.MDRText = "78H";
    m.MDRWert = 120;
    display.setText(Label::MDR, "Inhalt");  // the placeholder is not read
    // The byte count is the field's binary value plus 1: 11 gives 3 + 1 = 4 bytes, so 78H is
    // padded to 00000078H and the value stays 120.
    click(ElementButton::IOModus_Button, "11");
    EXPECT_EQ(m.AktMikrocode.ByteFormat, "11");
    EXPECT_EQ(m.ByteAnzahlWert, 4);
    EXPECT_EQ(display.text(Label::ByteAnzahl), " 4 Byte");
    EXPECT_EQ(m.MDRText, "00000078H");
    EXPECT_EQ(display.text(Label::MDR), "00000078H");
    EXPECT_EQ(m.MDRWert, 120);
    click(ElementButton::IOModus_Button, "00");
    EXPECT_EQ(m.MDRText, "78H");
    EXPECT_EQ(m.MDRWert, 120);
    EXPECT_EQ(display.text(Label::ByteAnzahl), " 1 Byte");

    // Refitting to the width it already has must leave a negative value alone: FFH stays -1 and
    // does not become 255.
    m.MDRText = "FFH";
    m.MDRWert = -1;
    click(ElementButton::IOModus_Button, "00");
    EXPECT_EQ(m.MDRText, "FFH");
    EXPECT_EQ(m.MDRWert, -1);

    m.ByteAnzahlWert = 4;
    m.MDRText = "123456F0H";
    m.MDRWert = 0x123456F0;
    // Narrowing can change the sign. Of 123456F0H the low byte F0H is left, which as 8 bits is 240
    // - 256 = -16.
    click(ElementButton::IOModus_Button, "00");
    EXPECT_EQ(m.MDRText, "F0H");
    EXPECT_EQ(m.MDRWert, -16);
    // Widening fills with zeros and does not extend the sign, so F0H becomes 00F0H and the value
    // goes from -16 to 240.
    click(ElementButton::IOModus_Button, "01");
    EXPECT_EQ(m.MDRText, "00F0H");
    EXPECT_EQ(m.MDRWert, 240);
}

TEST_F(ElementEditingTest, NextAddressRuleFollowsBothModeFields) {
    MachineState& m = machine();
    struct Row { ElementButton b; const char* mcMode; const char* mcNext; const char* typed; int entry; };
    // With MCMode 11 the entry is 3 plus the MCNext mode, the first two typed bits: 101111 gives 3
    // + 2 = 5. With another MCMode the entry is that mode's own value and the MCNext mode has no
    // say, so 01 with 111111 gives 1.
    const Row rows[] = {
        {ElementButton::MCNext_Button, "11", "00", "101111", 5}, {ElementButton::MCNext_Button, "11", "00", "110000", 6},
        {ElementButton::MCNext_Button, "11", "00", "000000", 3}, {ElementButton::MCNext_Button, "11", "00", "011010", 4},
        {ElementButton::MC_Button, "00", "11", "10", 2},         {ElementButton::MC_Button, "00", "10", "00", 0},
        {ElementButton::MC_Button, "00", "01", "01", 1},         {ElementButton::MCNext_Button, "01", "00", "111111", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        // Both modes are set first, and the click then replaces one of them: MC_Button the first,
        // MCNext_Button the second together with the mask.
        m.AktMikrocode.MCMode = r.mcMode;
        m.AktMikrocode.MCNextMode = r.mcNext;
        click(r.b, r.typed);
        EXPECT_EQ(display.text(Label::MC_Operation), MCNextTexte[static_cast<std::size_t>(r.entry)].trimmedRight());
    }
    // The six bits split into two for the mode and four for the mask: 10 and 1001.
    click(ElementButton::MCNext_Button, "101001");
    EXPECT_EQ(m.AktMikrocode.MCNextMode, "10");
    EXPECT_EQ(m.AktMikrocode.MCNextMaske, "1001");
    EXPECT_EQ(display.text(Label::MCNext), "101001");

    m.AktMikrocode.MCMode = "21";  // a damaged mode names no rule
    // The label is emptied instead of keeping the text of the rule shown before.
    click(ElementButton::MCNext_Button, "000000");
    EXPECT_EQ(display.text(Label::MC_Operation), "");
}

TEST_F(ElementEditingTest, FieldEntriesFeedWhatTheEngineDerives) {
    MachineState& m = machine();
    struct Row { int sprache; const char* typed; int status; const char* shown; };
    // The status is the value of the last two bits; the six transfer switches before them do not
    // count, so 10000010 gives 2 and 11111100 gives 0. 00 and 11 show the same word but keep the
    // separate numbers 0 and 3.
    const Row rows[] = {
        {0, "00000001", 1, "Lesend"},  {1, "00000001", 1, "Reading"},   {0, "10000010", 2, "Schreibend"},
        {1, "00000010", 2, "Writing"}, {0, "00000011", 3, "Wartend"},   {1, "11111100", 0, "Waiting"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        m.Sprache = r.sprache;
        click(ElementButton::IOSchalter_Button, r.typed);
        EXPECT_EQ(m.IOStatusWert, r.status);
        EXPECT_EQ(display.text(Label::IOStatus), r.shown);
        EXPECT_EQ(display.text(Label::IOSchalter), r.typed);
    }
    click(ElementButton::IOSchalter_Button, "10110001");
    // A reference, so the checks further down see the word as later clicks change it.
    const MikroCodeWort& w = m.AktMikrocode;
    // The empty string at the front makes the chain join characters; without it the chars would be
    // added up as integers.
    EXPECT_EQ(std::string() + w.ZtoMAR[0] + w.ZtoMDR[0] + w.MDRtoZ[0] + w.MDRtoY[0] + w.MDRtoMCOP[0] + w.MARtoZ[0] +
                  w.IOStatusHi[0] + w.IOStatusLo[0],
              "10110001");

    click(ElementButton::ALU_FC_Button, "0000011");
    EXPECT_EQ(m.ALUCode, 3);
    EXPECT_EQ(display.text(Label::ALU_Operation), ALUFunktionen[3].Name.trimmedRight());
    click(ElementButton::ALU_FC_Button, "1111111");
    EXPECT_EQ(m.ALUCode, 127);

    // Ties each bus button to its own field through a pointer into the live word, so the value is
    // read after the click.
    for (auto [b, field] : {std::pair{ElementButton::X_Bus_Button, &w.XBus}, std::pair{ElementButton::Y_Bus_Button, &w.YBus},
                            std::pair{ElementButton::Z_Bus_Button, &w.ZBus}}) {
        click(b, "01000010");
        EXPECT_EQ(*field, "01000010");
    }
    EXPECT_EQ(m.DatenGeaendert, 0) << "the current word is not the ROM";
}

TEST_F(ElementEditingTest, LinesAreColouredAgainOnlyBeforeThePhasesThatUseTheField) {
    using B = ElementButton;
    struct Row { B b; bool k0, k1, k2; };
    // The columns are the counter's remainders by 3: 0 stands before the get phase, 1 before the
    // calculate phase, 2 before the phase that follows it. The X and Y bus count for the first,
    // the ALU code for the second, the Z bus for the third.
    const Row rows[] = {
        {B::MC_Button, true, true, true},      {B::MCNext_Button, true, true, true}, {B::IOSchalter_Button, true, true, true},
        {B::X_Bus_Button, true, false, false}, {B::Y_Bus_Button, true, false, false}, {B::ALU_FC_Button, false, true, false},
        {B::Z_Bus_Button, false, false, true}, {B::IOModus_Button, false, false, false}, {B::Button_MAR, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(elementButtonName(r.b));
        const bool expected[] = {r.k0, r.k1, r.k2};
        // Two full rounds, because the counter is not kept below 3: after a reset it stands at 3,
        // and 3 % 3 = 0 must act like 0.
        for (int counter = 0; counter <= 5; ++counter) EXPECT_EQ(recoloursBefore(r.b, counter), expected[counter % 3]) << counter;
    }
}

TEST_F(ElementEditingTest, AfterResetTheCounterIsThreeAndOnlyGetPhaseEditorsColour) {
    MachineState& m = machine();
    m.Phasenzaehler = 3;
    m.Leitungssimulation = 1;
    std::uint64_t before = display.linesRevision();
    // Both entries are accepted at counter 3, yet neither field matters to the get phase, so the
    // line revision must stand still.
    click(ElementButton::Z_Bus_Button, "00000001");
    click(ElementButton::ALU_FC_Button, "0000001");
    EXPECT_EQ(display.linesRevision(), before);

    click(ElementButton::X_Bus_Button, "00100000");
    EXPECT_NE(display.linesRevision(), before);
    // Worked out after the click, so it uses the word with the bits just entered.
    const LineColours get = lineColours(LineColouring::GetPhase, m.AktMikrocode, m.ALUCode);
    EXPECT_EQ(display.lineColours()[static_cast<std::size_t>(Line::RegisterToX_Bus_2)], get[Line::RegisterToX_Bus_2]);
    // Guards the comparison above: if the expected colour were Idle, a line that was never
    // coloured could pass.
    EXPECT_NE(get[Line::RegisterToX_Bus_2], line_colour::Idle);

    m.Phasenzaehler = 1;  // the calculate phase is next
    click(ElementButton::ALU_FC_Button, "0000010");
    const LineColours calc = lineColours(LineColouring::CalculatePhase, m.AktMikrocode, m.ALUCode);
    for (std::size_t i = 0; i < kLineCount; ++i) {
        // Keep marks lines this colouring does not touch. They still show what the get phase left,
        // so there is no colour to compare them with.
        if (calc.colour[i] != line_colour::Keep) {
            EXPECT_EQ(display.lineColours()[i], calc.colour[i]) << i;
        }
    }

    m.Leitungssimulation = 0;  // switched off: nothing is coloured
    before = display.linesRevision();
    // Counter 0 would recolour for the X bus, so the switched-off simulation is what holds the
    // colouring back here.
    m.Phasenzaehler = 0;
    click(ElementButton::X_Bus_Button, "00000001");
    EXPECT_EQ(display.linesRevision(), before);
}

TEST_F(ElementEditingTest, AnotherLanguageOpensNoEntryButFieldEditorsStillColour) {
    MachineState& m = machine();
    m.Sprache = 2;
    m.Phasenzaehler = 3;
    const std::uint64_t before = display.linesRevision();
    const MikroCodeWort word = m.AktMikrocode;
    // Neither of these two buttons recolours at any counter, so with no entry opened they leave
    // the lines alone.
    EXPECT_FALSE(click(ElementButton::IOModus_Button, "11"));
    EXPECT_FALSE(click(ElementButton::Button_X_Register, "FFFFFFFF"));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(display.linesRevision(), before);
    // The result is false and no entry opens, yet the lines change, because the X bus recolours at
    // counter 3. This differs from a Cancel, which leaves the display untouched.
    EXPECT_FALSE(click(ElementButton::X_Bus_Button, "11111111"));
    EXPECT_EQ(opened, 0);
    EXPECT_NE(display.linesRevision(), before);
    // The typed ones were never asked for, so the lines were coloured from the old word.
    EXPECT_EQ(m.AktMikrocode, word);
    EXPECT_EQ(m.XRegister, 0);
}

}  // namespace
}  // namespace tw

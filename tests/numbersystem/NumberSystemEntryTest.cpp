/*
 * Drives EditSystemzahl with a script in place of the user: the script edits through
 * NumberSystemEditor and returns true for OK or false for leaving without a result. The fixture
 * tests first put width and base into the machine state, because the call takes them from there
 * and not from its arguments. The last two tests check captions, tool tips and notices by language
 * number.
 */
#include "core/MachineState.h"
#include "numbersystem/NumberEntry.h"
#include "numbersystem/NumberSystemTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tw {
namespace {

// Answers the entry as a script says; records what it was shown.
struct ScriptedEntry {
    // The lambda keeps a pointer to this object and records into its fields, so the object must
    // stay where it was built.
    explicit ScriptedEntry(std::function<bool(NumberSystemEditor&)> script)
        : answer([this, script = std::move(script)](NumberSystemEditor& editor, const std::string& title) {
              title_ = title;
              bits_ = editor.bits();
              opening_ = editor.text(NumberBox::Binary);
              return script(editor);
          }) {}

    std::string title_, opening_;
    int bits_ = 0;
    // Declared last, so that the recording fields exist before the answer is installed and outlive
    // it.
    ScopedNumberEntryAnswer answer;
};

class NumberEntryTest : public ::testing::Test {
protected:
    void SetUp() override { resetMachineToProgramStart(); }
    void TearDown() override { resetMachineToProgramStart(); }
    static void entryOf(int bits, int base) {
        machine().EditBits = bits;
        machine().EditBasis = base;
    }
};

TEST_F(NumberEntryTest, OkReturnsTheEditInTheCallersBase) {
    entryOf(8, 16);
    ScriptedEntry entry([](NumberSystemEditor& e) {
        e.write(NumberBox::Unsigned, "200");
        return true;
    });
    // 300 does not fit 8 bits, so the window opens with 300 - 256 = 44, binary 00101100. The
    // script's 200 then comes back as C8 in base 16, and as 200 - 256 = -56 in the signed value.
    const auto result = EditSystemzahl(300, "MCOP");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "C8");
    EXPECT_EQ(result->value, -56);
    EXPECT_EQ(result->pattern, 200u);
    EXPECT_EQ(entry.title_, "MCOP");
    EXPECT_EQ(entry.opening_, "00101100");
}

TEST_F(NumberEntryTest, OkWithoutChangesReturnsTheStartValueModuloTheWidth) {
    entryOf(8, 16);
    ScriptedEntry entry([](NumberSystemEditor&) { return true; });
    const auto result = EditSystemzahl(300, "t");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "2C");
    EXPECT_EQ(result->value, 44);
}

TEST_F(NumberEntryTest, CancelAndCloseEnterNothing) {
    entryOf(32, 16);
    ScriptedEntry entry([](NumberSystemEditor& e) {
        e.write(NumberBox::Hex, "DEADBEEF");
        return false;
    });
    // The script has already written a valid number, so the empty result shows that the answer
    // decides, not the state of the boxes.
    EXPECT_FALSE(EditSystemzahl(7, "R0"));
}

TEST_F(NumberEntryTest, WidthAndBaseComeFromTheMachineState) {
    struct Row { int bits, base; double value; const char* text; double result; };
    // The value is the signed reading of the pattern, as in 2048 - 4096 = -2048 for 12 bits, but
    // the 14-bit row expects the unsigned 16383. Widths 0 and 99 act as 1 and 32.
    const Row rows[] = {
        {4, 2, -1, "1111", -1}, {14, 16, -1, "3FFF", 16383}, {12, 16, 2048, "800", -2048}, {8, 10, 200, "-056", -56},
        {0, 2, 1, "1", -1},     {99, 16, -1, "FFFFFFFF", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        entryOf(r.bits, r.base);
        ScriptedEntry entry([](NumberSystemEditor&) { return true; });
        const auto result = EditSystemzahl(r.value, "t");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->text, r.text);
        EXPECT_EQ(result->value, r.result);
    }
}

TEST_F(NumberEntryTest, OtherBaseOrNoWindowEntersNothing) {
    entryOf(8, 5);
    {
        ScriptedEntry entry([](NumberSystemEditor&) { return true; });
        EXPECT_FALSE(EditSystemzahl(7, "t"));
        EXPECT_EQ(entry.bits_, 8);  // the window works as usual
    }
    entryOf(8, 16);
    // The scripted answer ended with the inner block, so nobody answers here, although width and
    // base are valid.
    EXPECT_FALSE(EditSystemzahl(7, "t"));
}

TEST(NumberSystemTexts, CaptionsOnlyForGermanAndEnglish) {
    EXPECT_EQ(numberSystemCaption("Abbrechen", 0), "&Abbrechen");
    EXPECT_EQ(numberSystemCaption("Abbrechen", 1), "&Cancel");
    EXPECT_FALSE(numberSystemCaption("Abbrechen", 2));
    // The design text has its access key on another letter than the German caption, so the two are
    // not interchangeable.
    EXPECT_EQ(numberSystemDesignText("Abbrechen"), "A&bbrechen");
    EXPECT_FALSE(numberSystemCaption("OK", 1));  // keeps "&OK"
    EXPECT_EQ(numberSystemToolTip("OK", 1), "Returning Value");
    EXPECT_FALSE(numberSystemToolTip("OK", 2));
    for (const auto control : numberSystemCaptionControls()) {
        EXPECT_TRUE(numberSystemCaption(control, 0)) << control;
        EXPECT_TRUE(numberSystemCaption(control, 1)) << control;
    }
}

TEST(NumberSystemTexts, NoticesNameTheLimitsOfTheWidth) {
    EXPECT_NE(numberEntryNoticeText(EntryNotice::UnsignedTooLarge, 8, 1).find("255"), std::string::npos);
    const std::string range = numberEntryNoticeText(EntryNotice::SignedOutOfRange, 8, 0);
    EXPECT_NE(range.find("-128"), std::string::npos);
    EXPECT_NE(range.find("+127"), std::string::npos);
    EXPECT_NE(numberEntryNoticeText(EntryNotice::HexCutToWidth, 14, 1).find("14 bits"), std::string::npos);
    EXPECT_TRUE(numberEntryNoticeText(EntryNotice::None, 8, 0).empty());
    // Casting the counter needs enumerators without gaps between these two. Language 2 has no
    // captions but must still get a notice.
    for (int n = static_cast<int>(EntryNotice::BinaryDigitsOnly); n <= static_cast<int>(EntryNotice::NumberBoxPlace); ++n)
        for (const int sprache : {0, 1, 2})
            EXPECT_FALSE(numberEntryNoticeText(static_cast<EntryNotice>(n), 32, sprache).empty()) << n;
}

}  // namespace
}  // namespace tw

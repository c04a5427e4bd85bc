/*
 * Checks how an address range for a listing is read and judged. Typed text is parsed and entered
 * numbers are reduced to the width the range holds, 16 bits for RAM and 12 for ROM. Both steps let
 * values past the end of the memory through, such as FFFFH for RAM, and it is the range check that
 * refuses them with a warning.
 */
#include "workfiles/ListingRange.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// 5000H to 4000H breaks both rules but is reported as start after end, so that rule is tested
// first. An end equal to the start is accepted.
TEST(ListingRange, CheckRefusesStartAfterEndBeforeEndPastTheMemory) {
    struct Case {
        ListingMemory memory;
        ListingRange range;
        bool ok;
        std::string german;  // the warning, "" when accepted
    };
    const std::string startAfterEnd = "Die Anfangsadresse des Druckbereichs darf nicht größer sein als die Endadresse!";
    const Case cases[] = {
        {ListingMemory::Ram, {0, 0x3FFF}, true, ""},
        {ListingMemory::Ram, {0x3FFF, 0x3FFF}, true, ""},
        {ListingMemory::Ram, {0x0100, 0x00FF}, false, startAfterEnd},
        {ListingMemory::Ram, {0, 0x4000}, false, "Die Endadresse des Druckbereichs darf nicht größer als 16383(=3FFFH) sein!"},
        {ListingMemory::Ram, {0, 0xFFFF}, false,
         "Die Endadresse des Druckbereichs darf nicht größer als 16383(=3FFFH) sein!"},
        {ListingMemory::Ram, {0x5000, 0x4000}, false, startAfterEnd},
        {ListingMemory::Rom, {0, 0x3FF}, true, ""},
        {ListingMemory::Rom, {0x3FF, 0x3FE}, false, startAfterEnd},
        {ListingMemory::Rom, {0, 0x400}, false, "Die Endadresse des Druckbereichs darf nicht größer als 1023(=3FFH) sein!"},
    };
    for (const Case& c : cases) {
        const RangeCheck check = checkListingRange(c.memory, c.range);
        EXPECT_EQ(check.ok, c.ok) << c.range.start << "-" << c.range.end;
        EXPECT_EQ(check.text.german, c.german);
        // The English text must be empty exactly when the range is accepted, like the German one
        // above.
        EXPECT_EQ(check.text.in(1).empty(), c.ok);
    }
    // The same mistake has a different German title for each memory.
    EXPECT_EQ(checkListingRange(ListingMemory::Ram, {1, 0}).title.german, "Adressbereich überprüfen");
    EXPECT_EQ(checkListingRange(ListingMemory::Rom, {1, 0}).title.german, "Druckbereich überprüfen");
    EXPECT_EQ(checkListingRange(ListingMemory::Rom, {0, 0x400}).text.english, "End address has to be smaller than 1023(=3FFH)!");
}

// Only the low bits are kept: 12345H becomes 2345H for RAM, and -2 becomes FFEH for ROM. 1400H
// becomes 400H for ROM, which is still one past its last word.
TEST(ListingRange, EnteredValuesAreReducedAsTheRangeHoldsThem) {
    struct Case {
        ListingMemory memory;
        double value;
        int reduced;
    };
    const Case cases[] = {
        {ListingMemory::Ram, 0x3FFF, 0x3FFF},  {ListingMemory::Ram, 0xFFFF, 0xFFFF},
        {ListingMemory::Ram, 0x12345, 0x2345}, {ListingMemory::Ram, -1, 0xFFFF},
        {ListingMemory::Rom, 0x3FF, 0x3FF},    {ListingMemory::Rom, -2, 0xFFE},
        {ListingMemory::Rom, 0x1400, 0x400},
    };
    for (const Case& c : cases) EXPECT_EQ(reduceEnteredAddress(c.memory, c.value), c.reduced) << c.value;
}

// Blanks around the text, lower case and a closing H are accepted. "H" alone has no digits and is
// answered like an empty entry. The limit is four digits for RAM and three for ROM, so "1000" is
// refused for ROM.
TEST(ListingRange, TypedAddressesAreReadOrRefusedWithAReason) {
    struct Case {
        ListingMemory memory;
        std::string text;
        bool ok;
        int value;
        std::string reason;  // part of the English reason
    };
    const Case cases[] = {
        {ListingMemory::Ram, "3fff", true, 0x3FFF, ""},
        {ListingMemory::Ram, " 0100H ", true, 0x100, ""},
        {ListingMemory::Ram, "FFFF", true, 0xFFFF, ""},  // held; the range check refuses it
        {ListingMemory::Ram, "7", true, 7, ""},
        {ListingMemory::Ram, "", false, 0, "enter"},
        {ListingMemory::Ram, "H", false, 0, "enter"},
        {ListingMemory::Ram, "12G4", false, 0, "'G' is not a hexadecimal digit"},
        {ListingMemory::Ram, "-1", false, 0, "'-' is not"},
        {ListingMemory::Ram, "10000", false, 0, "at most 4"},
        {ListingMemory::Rom, "3FF", true, 0x3FF, ""},
        {ListingMemory::Rom, "1000", false, 0, "at most 3"},
    };
    for (const Case& c : cases) {
        const AddressEntry e = parseEnteredAddress(c.memory, c.text);
        EXPECT_EQ(e.ok, c.ok) << c.text;
        // A refused entry is checked for its reason only, not for the value it carries.
        if (c.ok) {
            EXPECT_EQ(e.value, c.value) << c.text;
        } else {
            EXPECT_NE(e.reason.english.find(c.reason), std::string::npos) << c.text << ": " << e.reason.english;
            EXPECT_FALSE(e.reason.german.empty());
        }
    }
    // Labels are filled with zeros to the memory's width, four digits for RAM and three for ROM.
    EXPECT_EQ(addressLabel(ListingMemory::Ram, 0x3FFF), "3FFFH");
    EXPECT_EQ(addressLabel(ListingMemory::Rom, 0), "000H");
}

}  // namespace
}  // namespace tw

/*
 * Reads, reduces, shows and checks the addresses that bound a listing. Parsing only looks at the
 * form of the text, so 4000H is a valid RAM entry although the memory ends at 3FFFH;
 * checkListingRange refuses it later as an end address. Both report a refusal as bilingual text in
 * their result and leave showing it to the caller.
 */
#include "workfiles/ListingRange.h"

#include "core/JoinedText.h"
#include "core/NumberText.h"

#include <cctype>

namespace tw {

// The modulus, the digit count and the bits in reduceEnteredAddress belong together and must
// change together: 16 bits, 4 digits and 10000H for RAM, 12 bits, 3 digits and 1000H for ROM.
int rangeModulus(ListingMemory memory) { return memory == ListingMemory::Ram ? 0x10000 : 0x1000; }
int rangeDigits(ListingMemory memory) { return memory == ListingMemory::Ram ? 4 : 3; }
int lastAddress(ListingMemory memory) { return memory == ListingMemory::Ram ? 0x3FFF : 0x3FF; }

int reduceEnteredAddress(ListingMemory memory, double value) {
    const int bits = memory == ListingMemory::Ram ? 16 : 12;
    return static_cast<int>(lowBitsOf(value, bits));
}

AddressEntry parseEnteredAddress(ListingMemory memory, std::string_view text) {
    AddressEntry entry;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Only one H goes, and the blanks are not trimmed again: "1AH" becomes "1A", "H" alone counts
    // as empty, and "12 H" is refused for its inner blank.
    if (!text.empty() && (text.back() == 'H' || text.back() == 'h')) text.remove_suffix(1);
    const auto digits = static_cast<std::size_t>(rangeDigits(memory));
    if (text.empty()) {
        entry.reason = {"Bitte eine hexadezimale Adresse eingeben.", "Please enter a hexadecimal address."};
        return entry;
    }
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) {
            const std::string_view digit(&c, 1);
            entry.reason = {joinedText("'", digit, "' ist keine hexadezimale Ziffer (0-9, A-F)."),
                            joinedText("'", digit, "' is not a hexadecimal digit (0-9, A-F).")};
            return entry;
        }
    // Leading zeros count as digits, so "0001" is too long for ROM although its value would fit.
    if (text.size() > digits) {
        const std::string n = std::to_string(digits);
        entry.reason = {"Die Adresse hat höchstens " + n + " hexadezimale Ziffern.",
                        "The address has at most " + n + " hexadecimal digits."};
        return entry;
    }
    entry.ok = true;
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    entry.value = BaseStrToInt(upper, 16);  // its digit table knows upper case only
    return entry;
}

std::string addressLabel(ListingMemory memory, int value) {
    return IntToBaseStr(value, 16, rangeDigits(memory)) + "H";
}

// The title is filled in even when the check passes, so ok alone tells the outcome. Equal
// addresses pass and mean a single address. A start past the memory needs no test of its own, as
// the end would then be past it too or lie before the start.
RangeCheck checkListingRange(ListingMemory memory, ListingRange range) {
    RangeCheck check;
    const bool ram = memory == ListingMemory::Ram;
    check.title = {ram ? "Adressbereich überprüfen" : "Druckbereich überprüfen", "Validate Address Range"};
    if (range.start > range.end) {
        check.ok = false;
        check.text = {"Die Anfangsadresse des Druckbereichs darf nicht größer sein als die Endadresse!",
                      "The start address of the range must not be larger than the end address!"};
    } else if (range.end > lastAddress(memory)) {
        check.ok = false;
        check.text = ram ? BilingualText{"Die Endadresse des Druckbereichs darf nicht größer als 16383(=3FFFH) sein!",
                                         "End address has to be smaller than 16383(=3FFFH)!"}
                         : BilingualText{"Die Endadresse des Druckbereichs darf nicht größer als 1023(=3FFH) sein!",
                                         "End address has to be smaller than 1023(=3FFH)!"};
    }
    return check;
}

}  // namespace tw

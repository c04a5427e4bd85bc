#pragma once
// The address range of a listing: the entered address, reduced as the range
// keeps it, and the check before anything is printed or written.
#include "workfiles/BilingualText.h"
#include "workfiles/ListingLines.h"

#include <string>
#include <string_view>

namespace tw {

enum class ListingMemory { Ram, Rom };

// The RAM range is held modulo 10000H, the ROM range modulo 1000H.
int rangeModulus(ListingMemory memory);
// Hex digits of an entered address: 4 (RAM) or 3 (ROM).
int rangeDigits(ListingMemory memory);
// The highest address of the memory: 3FFFH or 3FFH.
int lastAddress(ListingMemory memory);

// A value the number entry wrote back, negative ones as two's complement,
// reduced to the range's modulus.
int reduceEnteredAddress(ListingMemory memory, double value);

struct AddressEntry {
    bool ok = false;
    int value = 0;
    BilingualText reason;  // why the text was refused
};

// A typed address: 1 to rangeDigits hex digits in either case, blanks at both
// ends and one final "H" allowed.
AddressEntry parseEnteredAddress(ListingMemory memory, std::string_view text);

// The label text of an address: its digits and "H" ("0000H", "3FFH").
std::string addressLabel(ListingMemory memory, int value);

struct RangeCheck {
    bool ok = true;
    BilingualText title;
    BilingualText text;
};

// Start after end, then end past the memory. Checked in every language.
RangeCheck checkListingRange(ListingMemory memory, ListingRange range);

}  // namespace tw

#pragma once
// Captions and tool tips of the two listing windows, German and English.
#include "core/CaptionTable.h"
#include "workfiles/ListingRange.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr const char* kPrintRamWindowName = "DruckenRAM";
inline constexpr const char* kPrintRomWindowName = "DruckenROM";

// The window's own name for a memory.
std::string_view listingWindowName(ListingMemory memory);
// The control names of the end-address button ("bisadresse" / "bisAdresse").
std::string_view endAddressButtonName(ListingMemory memory);

// Caption in language 0 or 1; nothing for another language.
std::optional<std::string_view> listingDialogCaption(ListingMemory memory, std::string_view control, int sprache);
// The captions the window is built with, kept under a language other than 0 and 1.
std::optional<std::string_view> listingDialogBuiltInCaption(ListingMemory memory, std::string_view control);
std::optional<std::string_view> listingDialogToolTip(ListingMemory memory, std::string_view control, int sprache);
std::vector<std::string_view> listingDialogControls(ListingMemory memory);

// The titles of the address entries, German in both languages.
inline constexpr std::string_view kStartEntryTitle = "Druckbereichs-Anfang festlegen";
inline constexpr std::string_view kEndEntryTitle = "Druckbereichs-Ende festlegen";

// The help pages.
std::string_view listingHelpTopic(ListingMemory memory);

}  // namespace tw

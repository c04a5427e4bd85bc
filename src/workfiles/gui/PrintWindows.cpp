/*
 * Registers one listing window for each memory; every factory captures its memory by value, so it
 * can still run after the loop variable is gone.
 */
#include "workfiles/gui/PrintWindows.h"

#include "windowparts/WindowRegistry.h"
#include "workfiles/ListingDialogTexts.h"
#include "workfiles/gui/PrintListingDialog.h"

namespace tw {

void registerPrintWindows(WindowRegistry& registry) {
    for (ListingMemory memory : {ListingMemory::Ram, ListingMemory::Rom}) {
        const std::string_view n = listingWindowName(memory);
        registry.add(QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size())),
                     [memory] { return new PrintListingDialog(memory); }, WindowRegistry::CloseAction::Unload);
    }
}

}  // namespace tw

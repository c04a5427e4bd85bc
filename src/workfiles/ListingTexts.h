#pragma once
// The headings and questions of the RAM and ROM listings. German for
// language 0, English for every other value, so a listing never comes out
// empty under a stored language outside 0 and 1.
#include "workfiles/BilingualText.h"
#include "workfiles/ListingRange.h"

#include <string>
#include <string_view>

namespace tw::listing_texts {

inline const BilingualText kRamPrintHeading{"RAM-Inhalt:", "RAM content:"};
inline const BilingualText kRamExportHeading{"RAM-Tabelle:", "RAM-Table:"};
inline const BilingualText kDisassemblyHeading{"Disassembler-Tabelle:", "Disassembler Table:"};
inline const BilingualText kMachineCodeHeading{"Maschinencode Tabelle:", "Machinecode Table:"};
inline const BilingualText kRemarkHeading{"Bemerkung:", "Remarks:"};
inline constexpr std::string_view kPrintedMnemonicPrefix = "Mnemonic: ";
inline const BilingualText kExportedMnemonicPrefix{"Mnemonik: ", "Mnemonic: "};

inline const BilingualText kOverwriteTitle{"Textdatei überschreiben", "Overwrite Text File"};
inline const BilingualText kAppendTitle{"Textdatei anhängen", "Append Text File"};
inline const BilingualText kExportFailedTitle{"Export fehlgeschlagen", "Export failed"};
inline const BilingualText kChooseFileTitle{"Textdatei für den Export", "Text File for the Export"};
inline const BilingualText kPrintFailedTitle{"Druck fehlgeschlagen", "Printing failed"};
// A failed print, and where the user chooses a printer or a PDF file instead.
BilingualText printFailedText();

// The overwrite and append questions with the path of the text file.
BilingualText overwriteQuestion(ListingMemory memory, std::string_view path);
BilingualText appendQuestion(ListingMemory memory, std::string_view path);

}  // namespace tw::listing_texts

#pragma once
// Captions, tool tips, titles and messages of the two import windows.
#include "workfiles/BilingualText.h"
#include "workfiles/WorkFileUi.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class ImportKind { Rom, Ram };

// Window names, which are also the help topics' keys.
inline constexpr const char* kImportRomName = "ImportROMForm";
inline constexpr const char* kImportRamName = "ImportRAMForm";
inline constexpr const char* kImportRomHelpPage = "romimport.htm";
inline constexpr const char* kImportRamHelpPage = "ramimport.htm";

enum class ImportAddress { Start, End, Target };

// Captions for language 0 and 1 (the window's own name gives its title);
// for another language the design captions, which the window is built with.
std::optional<std::string_view> importCaption(ImportKind kind, std::string_view control, int sprache);
std::string_view importDesignCaption(ImportKind kind, std::string_view control);
std::vector<std::string_view> importCaptionedControls(ImportKind kind);

// Tool tips for language 0 and 1 only.
std::optional<std::string_view> importToolTip(ImportKind kind, std::string_view control, int sprache);
std::vector<std::string_view> importToolTipControls(ImportKind kind);

// The source list's only row until a source is loaded (German 0, else English).
std::string_view importPlaceholderRow(ImportKind kind, int sprache);

// The Open dialog for the source: no title for a language other than 0 and 1.
FileDialogRequest importSourceDialog(ImportKind kind, int sprache);

// Title of the number entry for one of the three addresses (German 0, else English).
std::string_view importEntryTitle(ImportAddress which, int sprache);

// Title of the message boxes: the window's title (German 0, else English).
std::string_view importMessageTitle(ImportKind kind, int sprache);

// Why a choice or an import was refused, and what a partly read source allows.
namespace import_messages {
BilingualText rangeReversed(std::string_view start, std::string_view end);
BilingualText outsideSource(std::string_view address, std::string_view first, std::string_view last);
BilingualText outsideMemory(std::string_view address, std::string_view last);
BilingualText notAnAddress(std::string_view text);
BilingualText partlyRead(std::string_view first, std::string_view last);
BilingualText noSource();
}  // namespace import_messages

}  // namespace tw

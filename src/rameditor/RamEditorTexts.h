#pragma once
// Captions, tool tips, explanation boxes and questions of the RAM editor, in
// German (language 0) and English (language 1); none for any other language.
#include "core/MessageText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The window's name, which is also the help topic's key.
inline constexpr const char* kRamEditorName = "ExternesRAM";
inline constexpr const char* kRamEditorHelpPage = "ram-editor.htm";

// Caption of a control (the window's own name gives its title) or tool tip.
std::optional<std::string_view> ramEditorCaption(std::string_view control, int sprache);
std::optional<std::string_view> ramEditorToolTip(std::string_view control, int sprache);
std::vector<std::string_view> ramEditorCaptionedControls();
std::vector<std::string_view> ramEditorToolTipControls();

// Captions that are the same in every language, set when the window is built.
inline constexpr const char* kRefreshCaption = "&Refresh";
inline constexpr const char* kDisassembleCaption = "Disassembler";
inline constexpr const char* kResetCaption = "R&eset";
inline constexpr const char* kByteOffsetsCaption = "+00H +01H +02H +03H +04H +05H +06H +07H";

// The box a click on `AdresseLabel`/`TabellenfussLabel1` or
// `InhaltLabel`/`TabellenfussLabel2` shows; none for other controls and languages.
std::optional<MessageText> ramEditorExplanation(std::string_view control, int sprache);

// The questions of the row moves and of Reset, with the addresses of the rows'
// first cells; none for a language other than 0 and 1.
std::optional<MessageText> ramMoveQuestion(int sourceAddress, int targetAddress, int sprache);
std::optional<MessageText> ramCopyQuestion(int sourceAddress, int targetAddress, int sprache);
std::optional<MessageText> ramResetQuestion(int address, int sprache);

}  // namespace tw

#pragma once
// Captions and tool tips of the I/O-device memory editor in German (language 0)
// and English (language 1); none for any other language.
#include <optional>
#include <string_view>
#include <vector>

namespace tw {

// The window's name, which is also the key of its help page.
inline constexpr const char* kIoDeviceEditorName = "IODevicesForm";
inline constexpr const char* kIoDeviceEditorHelpPage = "editoriodeviceram.htm";
// Captions that are the same in both languages.
inline constexpr const char* kIoDeviceRefreshCaption = "&Refresh";
inline constexpr const char* kIoDeviceOkCaption = "OK";

// By control name ("IODeviceLabel(1)", "IODeviceTextBox(3)"); the window's own
// name gives its title.
std::optional<std::string_view> ioDeviceEditorCaption(std::string_view control, int sprache);
std::optional<std::string_view> ioDeviceEditorToolTip(std::string_view control, int sprache);
std::vector<std::string_view> ioDeviceEditorCaptionedControls();
std::vector<std::string_view> ioDeviceEditorToolTipControls();

}  // namespace tw

#pragma once
// Captions and tool tips of the I2C controller's dialog in German (language 0)
// and English (language 1), by control name; boxes with texts of their own
// carry their index ("I2CWrByte(2)"). Some English texts are German, as the
// program has always shown them. The window's own name gives its title.
#include "core/CaptionTable.h"

#include <span>
#include <string_view>

namespace tw {

inline constexpr const char* kI2cControllerFormName = "I2CControllerForm";
inline constexpr const char* kI2cControllerHelpPage = "editori2ccontroller.htm";

// Texts the same in both languages.
inline constexpr std::string_view kI2cDeviceHead = "I2C Device";
inline constexpr std::string_view kI2cCommandHead = "I2C Command";
inline constexpr std::string_view kI2cRegisterHead = "I2C Reg";
inline constexpr std::string_view kI2cRegisterTableHead = " I2C-Dev:  Register 00H, ... , H0F ";
inline constexpr std::string_view kI2cOkCaption = "&OK";

std::span<const CaptionPair> i2cControllerCaptions();
std::span<const CaptionPair> i2cControllerToolTips();

}  // namespace tw

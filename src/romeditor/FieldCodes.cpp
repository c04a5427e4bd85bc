/*
 * Turns bit-text fields into integers, most significant bit first, taking at most 16 characters so
 * that results stay within 0 to 65535.
 */
#include "romeditor/FieldCodes.h"

namespace tw {

std::optional<int> strictBinaryValue(std::string_view bits) {
    if (bits.empty() || bits.size() > 16) return std::nullopt;
    int value = 0;
    for (char c : bits) {
        if (c != '0' && c != '1') return std::nullopt;
        value = value * 2 + (c == '1' ? 1 : 0);
    }
    return value;
}

int lenientBinaryValue(std::string_view bits) {
    int value = 0;
    // "1x1" gives 1*4 + 0*2 + 1 = 5; characters after the sixteenth are ignored.
    for (std::size_t i = 0; i < bits.size() && i < 16; ++i) value = value * 2 + (bits[i] == '1' ? 1 : 0);
    return value;
}

}  // namespace tw

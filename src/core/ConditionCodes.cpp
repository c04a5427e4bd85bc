#include "core/ConditionCodes.h"

#include "core/NumberText.h"
#include "core/SingleFloat.h"

#include <cmath>

namespace tw {

namespace {

int base(double z) {
    if (z == 0) return kFlagZero;
    if (z > 0) return kFlagPositive;
    if (z < 0) return kFlagNegative;
    return 0;  // not a number: no sign to show
}

// 1000B for a zero result, otherwise both sign bits: the bit operations do not say the sign.
int zeroOrNonZero(double z) { return z == 0 ? kFlagZero : kFlagPositive | kFlagNegative; }

int overflowIf(bool condition) { return condition ? kFlagOverflow : 0; }

// (x rounded half to even) And C0H: the shift mode of the count byte.
bool shiftModeSet(double x) { return (patternOf(std::nearbyint(x)) & 0xC0u) != 0; }

bool roundsToOdd(double y) {
    const double r = std::nearbyint(y);
    return std::isfinite(r) && std::fmod(r, 2.0) != 0;
}

}  // namespace

int SetCCFlags(int code, double z, double y, double x, int currentFlags) {
    code &= 0x7F;
    if (code <= 3 || (code >= 60 && code <= 65)) return currentFlags;
    if (code >= 6 && code <= 9) return base(z) | overflowIf(std::fabs(z - y) > 2);
    if (code == 10 || code == 11) return base(z) | overflowIf(std::fabs(x) != std::fabs(z - y));
    if (code == 12 || code == 17) return zeroOrNonZero(z) | overflowIf(shiftModeSet(x) && y < 0);
    if (code == 13 || code == 18) return zeroOrNonZero(z) | overflowIf(shiftModeSet(x) && roundsToOdd(y));
    if (code == 14) return base(z) | overflowIf(y * x != z);
    if (code == 15 || code == 16) return base(z) | overflowIf(x == 0);
    if ((code >= 19 && code <= 25) || (code >= 28 && code <= 37)) return zeroOrNonZero(z);
    if (code == 26) {
        if (x == y) return kFlagZero;
        return y > x ? kFlagPositive : kFlagNegative;
    }
    if (code == 38) return kFlagZero;
    if (code >= 39 && code <= 57) return kFlagPositive;
    if (code == 66 || code == 67) return z == 0 ? kFlagZero : kFlagPositive;
    if (code == 68) {
        if (z == 0) return kFlagZero;
        return z > 0 ? kFlagPositive : kFlagNegative | kFlagOverflow;
    }
    if (code == 69 || code == 70) return z > 0 ? kFlagPositive : kFlagOverflow;
    if (code == 73) return z < 0 ? kFlagNegative : kFlagZero | kFlagPositive;
    if (code >= 98 && code <= 126) {
        // z is the exact result, y the result limited to the single range.
        const bool underflow = z != 0 && y == 0;
        const bool overflow = std::fabs(y) == kSingleOverflow && std::fabs(z) != kSingleOverflow;
        return base(z) | overflowIf(underflow || overflow);
    }
    // 4, 5, 27, 58, 59, 71, 72, 74 to 97 and 127
    return base(z);
}

}  // namespace tw

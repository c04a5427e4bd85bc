#include "core/NextAddress.h"

#include "core/NumberText.h"

#include <array>

namespace tw {
namespace {

constexpr int kRomAddressMask = static_cast<int>(kRomWords) - 1;  // 3FFH

// The candidate taken modulo 1024 into 0..1023 (it may be negative).
int wrapRomAddress(int candidate) { return candidate & kRomAddressMask; }

// A field's value as bitFieldValue reads it; "0"/"1" texts, the usual
// case on the per-phase path, are decoded directly.
int fieldValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        if (c != '0' && c != '1') return bitFieldValue(digits);
        value = 2 * value + (c - '0');
    }
    return value;
}

// MCNextMode and MCNextMaske read as one six-digit number, as the field pair
// reads with non-binary characters too.
int mcnValue(const MikroCodeWort& word) {
    std::array<char, 6> digits{};
    for (std::size_t i = 0; i < 2; ++i) digits[i] = word.MCNextMode[i];
    for (std::size_t i = 0; i < 4; ++i) digits[2 + i] = word.MCNextMaske[i];
    return fieldValue(std::string_view(digits.data(), digits.size()));
}

}  // namespace

int nextAddressRule(const MikroCodeWort& word) {
    const int mode = fieldValue(word.MCMode);
    if (mode >= 0 && mode <= 2) return mode;
    if (mode != 3) return -1;
    const int sub = fieldValue(word.MCNextMode);
    return sub >= 0 && sub <= 3 ? 3 + sub : -1;
}

NextAddressFields nextAddressFieldsOf(const MikroCodeWort& word) {
    return {fieldValue(word.MCMode), fieldValue(word.MCNextMode), fieldValue(word.MCNextMaske), mcnValue(word)};
}

NextAddressOutcome calculateNextAddress(MachineState& m, bool internalActivitiesShown) {
    return calculateNextAddress(m, nextAddressFieldsOf(m.AktMikrocode), internalActivitiesShown);
}

NextAddressOutcome calculateMode3NextAddress(MachineState& m, const NextAddressFields& word, bool internalActivitiesShown) {
    if (word.mode != 3) return {};

    const int sub = word.sub;
    m.MaskeWert = word.mask;
    const bool flagSelected = (m.MaskeWert & m.MCARCCReg) != 0;
    const int opcodeSegment = 4 * m.MCOPWert;
    const int following = m.MCARWert + 1;
    int candidate = 0;
    std::string_view factor;
    switch (sub) {
        case 0:  // jump always; the factor is written even with the displays hidden
            candidate = opcodeSegment;
            factor = "1";
            break;
        case 1:  // jump when a selected flag is set
            candidate = flagSelected ? opcodeSegment : following;
            factor = flagSelected ? " 1" : " 0";
            break;
        case 2:  // jump when no selected flag is set
            candidate = flagSelected ? following : opcodeSegment;
            factor = flagSelected ? " 0" : " 1";
            break;
        case 3:  // continue
            candidate = following;
            factor = " 0";
            break;
        default:  // a field with other characters than "0" and "1": as an undefined mode
            return {};
    }
    m.NextMCAR = wrapRomAddress(candidate);
    if (sub != 0 && !internalActivitiesShown) factor = {};
    return {true, factor};
}

}  // namespace tw

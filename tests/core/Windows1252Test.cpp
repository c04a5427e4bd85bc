/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 both ways, and the flag that tells
 * whether the way back lost anything. Single characters and a string of all 256 bytes must return
 * unchanged, while characters without a byte and malformed UTF-8 must be replaced and reported.
 */
#include "core/Windows1252.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Windows1252, MapsBytesToTheirCharacters) {
    struct Case {
        std::string byte;
        std::string utf8;
    };
    // The zero byte is built with a length, since a plain literal would end at it and give an
    // empty string.
    const Case cases[] = {
        {"A", "A"},
        {"\xE4", "\xC3\xA4"},          // ä
        {"\xD6", "\xC3\x96"},          // Ö
        {"\xDF", "\xC3\x9F"},          // ß
        {"\xA0", "\xC2\xA0"},          // no-break space
        {"\x80", "\xE2\x82\xAC"},      // €
        {"\x82", "\xE2\x80\x9A"},      // ‚
        {"\x99", "\xE2\x84\xA2"},      // ™
        {"\x9F", "\xC5\xB8"},          // Ÿ
        {"\x8D", "\xC2\x8D"},          // unassigned: its C1 control
        {std::string(1, '\0'), std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.byte), c.utf8) << "byte " << int(static_cast<unsigned char>(c.byte[0]));
        // Starts as the opposite of the expected result, so the check also proves that the call
        // sets it.
        bool lossless = false;
        EXPECT_EQ(utf8ToCp1252(c.utf8, '?', &lossless), c.byte);
        EXPECT_TRUE(lossless);
    }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    bool lossless = false;
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all), '?', &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(Windows1252, ReplacesWhatItCannotHoldOneForOne) {
    struct Case {
        const char* utf8;
        const char* expected;
    };
    // A character without a byte costs one replacement, but an overlong form or a surrogate costs
    // one for each of its bytes.
    const Case cases[] = {
        {"a\xE4\xB8\xAD" "b", "a?b"},        // CJK character: no byte
        {"\xF0\x9F\x98\x80", "?"},          // emoji
        {"x\x80y", "x?y"},                  // lone continuation byte
        {"\xC3", "?"},                      // sequence cut off at the end
        {"\xC3(", "?("},                    // broken sequence
        {"\xC0\x80", "??"},                 // overlong NUL
        {"\xED\xA0\x80", "???"},            // surrogate
    };
    for (const Case& c : cases) {
        bool lossless = true;
        EXPECT_EQ(utf8ToCp1252(c.utf8, '?', &lossless), c.expected) << c.utf8;
        EXPECT_FALSE(lossless);
    }
}

}  // namespace
}  // namespace tw

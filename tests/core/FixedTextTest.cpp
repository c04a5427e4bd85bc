/*
 * Checks that a FixedText pads or cuts to its length, and that a microcode word copies as an
 * independent value of constant total size.
 */
#include "core/MachineState.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(FixedText, PadsShortTextsAndCutsLongOnes) {
    FixedText<20> mnemonic("OpCode 00H");
    EXPECT_EQ(mnemonic.view(), "OpCode 00H          ");
    EXPECT_EQ(mnemonic.trimmedRight(), "OpCode 00H");
    FixedText<4> address("0123456");
    EXPECT_EQ(address.view(), "0123");
}

TEST(MicrocodeWord, IsAValueOf585Characters) {
    MikroCodeWort w = blankMicrocodeWord();
    MikroCodeWort copy = w;
    copy.Mnemonik = "LOAD";
    EXPECT_EQ(w.Mnemonik.trimmedRight(), "OpCode 00H");
    // The literal 8 counts the one-character switch fields from ZtoMAR to IOStatusLo, which the
    // sum does not name.
    EXPECT_EQ(w.Adresse.size() + w.MCMode.size() + w.MCNextMode.size() + w.MCNextMaske.size() + w.ALU_FC.size() +
                  w.XBus.size() + w.YBus.size() + w.ZBus.size() + 8 + w.ByteFormat.size() + w.Mnemonik.size() +
                  w.Bemerkung.size(),
              kMicrocodeWordChars);
}

}  // namespace
}  // namespace tw

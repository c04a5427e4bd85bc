/*
 * Checks that the ROM and RAM initialisation overwrites whatever the machine held before: three
 * fields are made dirty, both init calls run, and words and cells are then sampled.
 */
#include "core/MachineInit.h"
#include "core/MachineState.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(MachineInitTest, BlankMachineHasAddressedWordsSegmentMnemonicsAndZeroedRam) {
    resetMachineToProgramStart();
    MachineState& m = machine();
    m.ExtRAM[77].Wert = 5;
    m.ExtRAM[77].Adresse = 3;
    m.MikroROM[9].ALU_FC = "1111111";
    Init_ROMBemerkungen();
    Init_ROM_RAM();
    struct Case {
        int word;
        const char* address;
        const char* mnemonic;
    };
    // Four consecutive words share one opcode segment, so word 5 belongs to opcode 5 / 4 = 1 and
    // word 1023 to 255, FFH.
    for (const Case c : {Case{0, "000H", "OpCode 00H"}, Case{5, "005H", "OpCode 01H"}, Case{1023, "3FFH", "OpCode FFH"}}) {
        const MikroCodeWort& w = m.MikroROM[static_cast<std::size_t>(c.word)];
        EXPECT_EQ(w.Adresse.view(), c.address);
        EXPECT_EQ(w.Mnemonik.view(), std::string(c.mnemonic) + std::string(10, ' '));
        EXPECT_EQ(w.ALU_FC.view(), "0000000");
        EXPECT_EQ(w.ZBus.view(), "00000000");
        EXPECT_EQ(w.ByteFormat.view(), "00");
        EXPECT_EQ(w.Bemerkung.trimmedRight(), kRemarkSkeleton);
    }
    EXPECT_EQ(m.MikroROM[9].ALU_FC.view(), "0000000");
    EXPECT_EQ(m.AktMikrocode, blankMicrocodeWord());
    // The stride samples the RAM sparsely and does not land on 77, so the cell dirtied above gets
    // its own checks below.
    for (std::size_t i = 0; i < kRamCells; i += 1001) {
        EXPECT_EQ(m.ExtRAM[i].Adresse, static_cast<std::int16_t>(i));
        EXPECT_EQ(m.ExtRAM[i].Wert, 0);
    }
    EXPECT_EQ(m.ExtRAM[77].Adresse, 77);
    EXPECT_EQ(m.ExtRAM[77].Wert, 0);
}

}  // namespace
}  // namespace tw

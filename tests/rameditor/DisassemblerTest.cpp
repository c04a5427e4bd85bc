/*
 * Checks the disassembler, which turns the 16384 RAM cells into one text line per cell, and the
 * function that derives an operand count from a mnemonic. The count decides how many of the
 * following cells become short operand lines before decoding resumes, so a wrong count shifts what
 * follows. The tests place mnemonics and cell values in the shared machine, run the disassembler
 * and compare lines.
 */
#include "rameditor/Disassembler.h"

#include "romeditor/RomFixture.h"

#include <string>
#include <vector>

namespace tw {
namespace {

class DisassemblerTest : public testing::BlankMachine {
protected:
    // Opcode `opcode` gets `mnemonic`; cell `address` holds it.
    static void placeOpcode(int address, int opcode, std::string_view mnemonic) {
        // Opcodes are four words apart in the table, and the mnemonic is taken from the first of
        // the four.
        word(4 * opcode).Mnemonik = mnemonic;
        machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(opcode);
    }
    std::string line(int cell) const { return std::string(lines[static_cast<std::size_t>(cell)].view()); }
    void run() { Disassembler(machine(), lines); }
    std::vector<DisassemblyLine> lines;
};

TEST_F(DisassemblerTest, BlankMachineGivesOneOpcodeLinePerCell) {
    run();
    ASSERT_EQ(lines.size(), 16384u);
    EXPECT_EQ(line(0), "[0000H]=00H: OpCode 00H          ");
    EXPECT_EQ(line(0x3FFF), "[3FFFH]=00H: OpCode 00H          ");
    // An opcode line has 13 characters of address and value, then the mnemonic padded to 20, which
    // makes 33. An operand line has the same 13 and a single letter, so the length tells the two
    // kinds apart.
    for (int cell = 0; cell < 16384; ++cell) ASSERT_EQ(line(cell).size(), 33u) << cell;
}

TEST_F(DisassemblerTest, PlaceholdersGiveTheOperandCount) {
    struct Case {
        std::string_view mnemonic;
        int operands;
    };
    // A placeholder is a lower-case run starting with n, after a space and an optional # or @.
    // Hence "LD#n" and "nm at start" give 0, and "JMP mn" gives 0 as well. Letters after the run
    // do not spoil it, and of two placeholders the longer counts.
    const Case cases[] = {
        {"JMP nm", 2},       {"LD #n", 1},        {"ST @nmlk", 4},      {"MOV nmlkj", 5},    {"X #nmlkj", 5},
        {"Y @nml", 3},       {"NOP", 0},          {"LD N", 0},          {"LD #N", 0},        {"LD#n", 0},
        {"nm at start", 0},  {"A n B #nm", 2},    {"A #nm B nmlk", 4},  {"LD @ n", 1},       {"LD  n", 1},
        {"JMP mn", 0},       {"LD #nx", 1},       {"LD nmlkjX", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(operandCountOfMnemonic(c.mnemonic), c.operands) << c.mnemonic;
}

TEST_F(DisassemblerTest, OperandCellsShowTheirLettersAndAreNotDecoded) {
    placeOpcode(0x10, 1, "MOV nmlkj");
    placeOpcode(0x11, 2, "JMP nm");  // an operand of the MOV, never decoded itself
    machine().ExtRAM[0x12].Wert = 0xAB;
    run();
    EXPECT_EQ(line(0x10), "[0010H]=01H: MOV nmlkj           ");
    EXPECT_EQ(line(0x11), "[0011H]=02H: n");
    EXPECT_EQ(line(0x12), "[0012H]=ABH: m");
    EXPECT_EQ(line(0x13), "[0013H]=00H: l");
    EXPECT_EQ(line(0x14), "[0014H]=00H: k");
    EXPECT_EQ(line(0x15), "[0015H]=00H: j");
    EXPECT_EQ(line(0x16), "[0016H]=00H: OpCode 00H          ");
}

TEST_F(DisassemblerTest, OpcodesNearTheEndTakeOnlyOperandsUpTo3FFEH) {
    struct Case {
        int address;
        std::string_view mnemonic;
        int operands;
    };
    // The last cell that can be an operand is 3FFEH. An opcode at 3FFAH therefore gets four of its
    // five operands, and 3FFFH is decoded as an opcode of its own.
    const Case cases[] = {
        {0x3FF9, "MOV nmlkj", 5}, {0x3FFA, "MOV nmlkj", 4}, {0x3FFB, "MOV nmlkj", 3},
        {0x3FFD, "LD @n", 1},     {0x3FFE, "LD @n", 0},     {0x3FFF, "LD #n", 0},
    };
    for (const Case& c : cases) {
        // Starts over with a blank machine, because the previous case's opcode would claim cells
        // near the end too.
        SetUp();
        placeOpcode(c.address, 7, c.mnemonic);
        run();
        for (int j = 1; j <= c.operands; ++j) {
            EXPECT_EQ(line(c.address + j).size(), 14u) << c.address << " operand " << j;
        }
        // For an opcode at 3FFFH there is no next cell to look at.
        if (c.address + c.operands + 1 <= 0x3FFF) {
            EXPECT_EQ(line(c.address + c.operands + 1).size(), 33u) << c.address;
        }
    }
    SetUp();
    placeOpcode(0x3FFB, 7, "MOV nmlkj");
    run();
    // A shortened operand list keeps its first letters: three of five show n, m and l.
    EXPECT_EQ(line(0x3FFC), "[3FFCH]=00H: n");
    EXPECT_EQ(line(0x3FFE), "[3FFEH]=00H: l");
    EXPECT_EQ(line(0x3FFF), "[3FFFH]=00H: OpCode 00H          ");
}

TEST_F(DisassemblerTest, LinesCarryTheCellsOwnAddressField) {
    machine().ExtRAM[5].Adresse = 0x1234;
    machine().ExtRAM[6].Adresse = -1;  // damaged file: shown by its low 16 bits
    run();
    EXPECT_EQ(line(5).substr(0, 13), "[1234H]=00H: ");
    EXPECT_EQ(line(6).substr(0, 13), "[FFFFH]=00H: ");
}

TEST_F(DisassemblerTest, ValuesBeyondAByteReadAsTheirLowByte) {
    // The mnemonic is stored under 2CH, the low byte of 300, so the lookup has to mask the value
    // just as the display does.
    word(4 * 0x2C).Mnemonik = "LD n";
    machine().ExtRAM[0].Wert = 300;  // 12CH
    machine().ExtRAM[1].Wert = -1;
    run();
    EXPECT_EQ(line(0), "[0000H]=2CH: LD n                ");
    EXPECT_EQ(line(1), "[0001H]=FFH: n");
    EXPECT_EQ(line(2).size(), 33u);
}

}  // namespace
}  // namespace tw

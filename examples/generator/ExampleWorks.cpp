#include "ExampleWorks.h"

#include "MicroAssembler.h"

#include <initializer_list>

namespace tw::examples {
namespace {

// ALU function codes used here.
enum Alu {
    kZisX = 4,          // Z:=X
    kZisY = 5,          // Z:=Y
    kZisYplus1 = 6,     // Z:=Y+1
    kZisYminus1 = 8,    // Z:=Y-1
    kYaddX = 10,        // Z:=Y ADD X
    kZisXis0 = 38,      // Z:=X:=0
    kSintToF = 76,      // Z:=SINTtoF(Y)
    kFtoSint = 97,      // Z:=FtoSINT(Y)
    kFmul = 100,        // Z:=Fmul(Y,X)
    kFsquare = 105,     // Z:=Fsqu(Y)
    kConstPi = 117,     // Z:=X:=Fconst_Pi
};

constexpr int kLieSegment = 1;
constexpr int kZeroFlag = 0b1000;

// Opcodes of the machine instructions.
enum Opcode {
    kLdaImmediate = 0x08,
    kLdcImmediate = 0x09,
    kSumc = 0x0C,
    kSta = 0x10,
    kFlt = 0x20,
    kFsqu = 0x21,
    kFmulPi = 0x22,
    kInt = 0x23,
    kSta4 = 0x24,
    kHalt = 0xFF,
};

void segment(RomWords& rom, int k, std::string_view mnemonic, std::initializer_list<Step> steps) {
    int address = 4 * k;
    for (const Step& s : steps) {
        rom[static_cast<std::size_t>(address)] = assemble(address, s, mnemonic);
        ++address;
    }
    // The mnemonic names the segment in all four of its words, as the ROM editor keeps it.
    for (int i = address; i < 4 * k + 4; ++i) rom[static_cast<std::size_t>(i)].Mnemonik = mnemonic;
}

Step back(Step s) { return jumpToSegment(s, kLieSegment); }

// START, LOAD-INC-EXECUTE, the integer instructions and HALT.
void integerInstructions(RomWords& rom) {
    // Reset scrambles the registers, so the microprogram sets PC and A itself.
    segment(rom, 0, "START",
            {jumpToSegment({.alu = kZisXis0, .zbus = bus(R0) | bus(R1), .remark = "PC := 0, A := 0"}, kLieSegment)});
    segment(rom, kLieSegment, "LOAD-INC-EXECUTE",
            {next({.alu = kZisX, .xbus = bus(R0), .zToMar = true, .remark = "MAR := PC"}),
             branchOnOpcode({.alu = kZisYplus1, .ybus = bus(R0), .zbus = bus(R0), .mdrToMcop = true, .io = 1,
                             .remark = "MCOP := RAM[MAR], PC := PC + 1, jump to 4 x MCOP"})});
    const auto loadImmediate = [&](int opcode, std::string_view mnemonic, Reg target, std::string_view what) {
        segment(rom, opcode, mnemonic,
                {next({.alu = kZisX, .xbus = bus(R0), .zToMar = true, .remark = "MAR := PC"}),
                 next({.alu = kZisY, .zbus = bus(target), .mdrToY = true, .io = 1, .remark = what}),
                 back({.alu = kZisYplus1, .ybus = bus(R0), .zbus = bus(R0), .remark = "PC := PC + 1"})});
    };
    loadImmediate(kLdaImmediate, "LDA #n", R1, "A := RAM[MAR]");
    loadImmediate(kLdcImmediate, "LDC #n", R2, "C := RAM[MAR]");
    // A microcode loop: the conditional jump goes to 4 x MCOP, the segment's own first word.
    segment(rom, kSumc, "SUMC",
            {next({.alu = kYaddX, .xbus = bus(R2), .ybus = bus(R1), .zbus = bus(R1), .remark = "A := A + C"}),
             branchOnOpcode({.alu = kZisYminus1, .ybus = bus(R2), .zbus = bus(R2),
                             .remark = "C := C - 1, repeat from 030H while C <> 0"},
                            2, kZeroFlag),
             back({.remark = "back to LOAD-INC-EXECUTE"})});
    const auto store = [&](int opcode, std::string_view mnemonic, int bytes, std::string_view what) {
        segment(rom, opcode, mnemonic,
                {next({.alu = kZisX, .xbus = bus(R0), .zToMar = true, .remark = "MAR := PC"}),
                 next({.alu = kZisY, .zToMar = true, .mdrToY = true, .io = 1, .remark = "MAR := RAM[PC]"}),
                 next({.alu = kZisX, .xbus = bus(R1), .zToMdr = true, .io = 2, .bytes = bytes, .remark = what}),
                 back({.alu = kZisYplus1, .ybus = bus(R0), .zbus = bus(R0), .remark = "PC := PC + 1"})});
    };
    store(kSta, "STA [n]", 1, "RAM[MAR] := low byte of A");
    store(kSta4, "STA4 [n]", 4, "RAM[MAR..MAR+3] := A, high byte first");
    // The break point run stops before this segment; a free run stays in it.
    segment(rom, kHalt, "HALT", {branchOnOpcode({.remark = "stay here"})});
}

void floatInstructions(RomWords& rom) {
    const auto onA = [&](int opcode, std::string_view mnemonic, int alu, std::string_view what) {
        segment(rom, opcode, mnemonic, {back({.alu = alu, .ybus = bus(R1), .zbus = bus(R1), .remark = what})});
    };
    onA(kFlt, "FLT A", kSintToF, "A := A as a single-precision number");
    onA(kFsqu, "FSQU A", kFsquare, "A := A * A (single precision)");
    onA(kInt, "INT A", kFtoSint, "A := A truncated to an integer");
    segment(rom, kFmulPi, "FMULPI A",
            {next({.alu = kConstPi, .remark = "X := Pi"}),
             back({.alu = kFmul, .ybus = bus(R1), .zbus = bus(R1), .remark = "A := A * X (single precision)"})});
}

using InstructionSet = void (*)(RomWords&);

std::unique_ptr<WorkImage> work(std::initializer_list<InstructionSet> instructionSets, std::initializer_list<int> program) {
    auto image = std::make_unique<WorkImage>();
    image->rom = *freshRomImage();
    image->ram = *freshRamImage();
    for (InstructionSet set : instructionSets) set(image->rom.words);
    int address = 0;
    for (int byte : program) image->ram.cells[static_cast<std::size_t>(address++)].Wert = static_cast<std::int16_t>(byte);
    return image;
}

}  // namespace

std::vector<ExampleWork> exampleWorks() {
    std::vector<ExampleWork> works;
    {
        // A := 10 + 5 + 4 + 3 + 2 + 1, stored at F0H.
        works.push_back({"FirstSteps", work({integerInstructions},
                                            {kLdaImmediate, 0x0A,
                                             kLdcImmediate, 0x05,
                                             kSumc,
                                             kSta, kResultAddress,
                                             kHalt})});
    }
    {
        // The area of a circle of radius 10 as a single (F0H..F3H) and as an integer (F4H).
        works.push_back({"CircleArea", work({integerInstructions, floatInstructions},
                                            {kLdaImmediate, 0x0A,
                                             kFlt,
                                             kFsqu,
                                             kFmulPi,
                                             kSta4, kResultAddress,
                                             kInt,
                                             kSta, kResultAddress + 4,
                                             kHalt})});
    }
    return works;
}

}  // namespace tw::examples

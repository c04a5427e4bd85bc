#include "ExampleWorks.h"

#include "MicroAssembler.h"
#include "core/IoPortMap.h"

#include <initializer_list>
#include <utility>

namespace tw::examples {
namespace {

// ALU function codes used here.
enum Alu {
    kZisX = 4,          // Z:=X
    kZisY = 5,          // Z:=Y
    kZisYplus1 = 6,     // Z:=Y+1
    kZisYminus1 = 8,    // Z:=Y-1
    kYaddX = 10,        // Z:=Y ADD X
    kZisXis0 = 38,      // Z:=X:=0; up to 54, Z:=X:=16
    kCcFromY = 60,      // CCreg:=Z:=CC:=Y
    kIrqEnter = 64,     // IRQ Enter
    kIrqExit = 65,      // IRQ Exit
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
    kIncA = 0x04,
    kLdaDirect = 0x0A,
    kDjnz = 0x0D,
    kJmp = 0x0E,
    kReti = 0x0F,
    kHalt = 0xFF,
};

// The Interrupt work: the event counter chip raises IRQ line 0 every 256
// microinstructions; its service routine counts on the port chip's LEDs.
constexpr int kServiceRoutine = 0x20;
constexpr int kEventMode = 0xAF;      // on, periodic, a step every cycle, 8 bit, counting up
constexpr int kEventStart = 0x80;     // so the first request comes 128 cycles after the load
constexpr int kEventLoad = 0x01;      // command "Set EvntCnt"
constexpr int kReadOnce = 0x05;       // DMA read of the port chip (bit 0) and the event chip (bit 2)
constexpr int kMainLoopPasses = 0x40;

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

constexpr Step kMarFromPc = {.alu = kZisX, .xbus = bus(R0), .zToMar = true, .remark = "MAR := PC"};
constexpr Step kPcPlus1 = {.alu = kZisYplus1, .ybus = bus(R0), .zbus = bus(R0), .remark = "PC := PC + 1"};
constexpr Step kFetch = {.alu = kZisYplus1, .ybus = bus(R0), .zbus = bus(R0), .mdrToMcop = true, .io = 1,
                         .remark = "MCOP := RAM[MAR], PC := PC + 1, jump to 4 x MCOP"};
// MAR := the byte behind the opcode, with MAR at PC.
constexpr Step kMarFromOperand = {.alu = kZisY, .zToMar = true, .mdrToY = true, .io = 1, .remark = "MAR := RAM[PC]"};

// START and LOAD-INC-EXECUTE. Reset scrambles the registers, so the
// microprogram sets PC and A itself.
void startAndFetch(RomWords& rom) {
    segment(rom, 0, "START",
            {jumpToSegment({.alu = kZisXis0, .zbus = bus(R0) | bus(R1), .remark = "PC := 0, A := 0"}, kLieSegment)});
    segment(rom, kLieSegment, "LOAD-INC-EXECUTE", {next(kMarFromPc), branchOnOpcode(kFetch)});
}

// The integer instructions and HALT.
void integerInstructions(RomWords& rom) {
    const auto loadImmediate = [&](int opcode, std::string_view mnemonic, Reg target, std::string_view what) {
        segment(rom, opcode, mnemonic,
                {next(kMarFromPc), next({.alu = kZisY, .zbus = bus(target), .mdrToY = true, .io = 1, .remark = what}),
                 back(kPcPlus1)});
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
                {next(kMarFromPc), next(kMarFromOperand),
                 next({.alu = kZisX, .xbus = bus(R1), .zToMdr = true, .io = 2, .bytes = bytes, .remark = what}),
                 back(kPcPlus1)});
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

// START sets the stack pointer and the CC register as well: the interrupt
// entry pushes both. LOAD-INC-EXECUTE serves a pending interrupt before each
// fetch; the entry does nothing while the controller's Next register is 0.
void interruptStartAndFetch(RomWords& rom) {
    segment(rom, 0, "START",
            {next({.alu = kZisXis0, .zbus = bus(R0) | bus(R1) | bus(R7), .remark = "PC := 0, A := 0, SP := 0"}),
             jumpToSegment({.alu = kCcFromY, .ybus = bus(R0), .remark = "CC register := 0 (and the ALU flags)"},
                           kLieSegment)});
    segment(rom, kLieSegment, "LOAD-INC-EXECUTE",
            {next({.alu = kIrqEnter,
                   .remark = "when Next <> 0: push PC, A and CC at SP, PC := service address, Next := 0"}),
             next(kMarFromPc), branchOnOpcode(kFetch)});
}

void interruptInstructions(RomWords& rom) {
    segment(rom, kIncA, "INC A", {back({.alu = kZisYplus1, .ybus = bus(R1), .zbus = bus(R1), .remark = "A := A + 1"})});
    segment(rom, kLdaDirect, "LDA [n]",
            {next(kMarFromPc), next(kMarFromOperand),
             next({.alu = kZisY, .zbus = bus(R1), .mdrToY = true, .io = 1, .remark = "A := RAM[MAR]"}),
             back(kPcPlus1)});
    // A conditional jump reaches only 4 x MCOP, so the taken branch first puts
    // JMP's opcode into MCOP and goes on in JMP's segment.
    static_assert(kJmp <= 16, "the opcode must be a constant of Z:=X:=k");
    segment(rom, kDjnz, "DJNZ n",
            {next({.alu = kZisXis0 + static_cast<int>(kJmp), .zToMdr = true, .remark = "MDR := 0EH, the opcode of JMP"}),
             branchOnOpcode({.alu = kZisYminus1, .ybus = bus(R2), .zbus = bus(R2), .mdrToMcop = true,
                             .remark = "MCOP := 0EH, C := C - 1, on in JMP at 038H while C <> 0"},
                            2, kZeroFlag),
             back({.alu = kZisYplus1, .ybus = bus(R0), .zbus = bus(R0), .remark = "PC := PC + 1, past the operand"})});
    segment(rom, kJmp, "JMP n",
            {next(kMarFromPc), back({.alu = kZisY, .zbus = bus(R0), .mdrToY = true, .io = 1, .remark = "PC := RAM[MAR]"})});
    segment(rom, kReti, "RETI", {back({.alu = kIrqExit, .remark = "pop CC, A and PC from SP"})});
}

using InstructionSet = void (*)(RomWords&);
using Block = std::pair<int, std::initializer_list<int>>;  // bytes from an address on

std::unique_ptr<WorkImage> work(std::initializer_list<InstructionSet> instructionSets, std::initializer_list<Block> ram) {
    auto image = std::make_unique<WorkImage>();
    image->rom = *freshRomImage();
    image->ram = *freshRamImage();
    for (InstructionSet set : instructionSets) set(image->rom.words);
    for (const auto& [start, bytes] : ram) {
        int address = start;
        for (int byte : bytes) image->ram.cells[static_cast<std::size_t>(address++)].Wert = static_cast<std::int16_t>(byte);
    }
    return image;
}

}  // namespace

std::vector<ExampleWork> exampleWorks() {
    std::vector<ExampleWork> works;
    {
        // A := 10 + 5 + 4 + 3 + 2 + 1, stored at F0H.
        works.push_back({"FirstSteps", work({startAndFetch, integerInstructions},
                                            {{0, {kLdaImmediate, 0x0A,
                                                  kLdcImmediate, 0x05,
                                                  kSumc,
                                                  kSta, kResultAddress,
                                                  kHalt}}})});
    }
    {
        // The area of a circle of radius 10 as a single (F0H..F3H) and as an integer (F4H).
        works.push_back({"CircleArea", work({startAndFetch, integerInstructions, floatInstructions},
                                            {{0, {kLdaImmediate, 0x0A,
                                                  kFlt,
                                                  kFsqu,
                                                  kFmulPi,
                                                  kSta4, kResultAddress,
                                                  kInt,
                                                  kSta, kResultAddress + 4,
                                                  kHalt}}})});
    }
    {
        // A main loop counts in A while the event counter's interrupts count on the LEDs.
        const IoPortMap& p = ioPortMap();
        const int loop = 0x18;
        works.push_back({"Interrupt",
                         work({interruptStartAndFetch, integerInstructions, interruptInstructions},
                              {{0, {kSta, p.Port8BitPort,                    // A = 0 from START: no interrupt yet
                                    kLdaImmediate, kEventStart, kSta, p.EventValuePort[0],
                                    kLdaImmediate, kEventLoad, kSta, p.EventCmdPort,
                                    kSta, p.DMARdPermPort,                   // 01H: the port chip in every phase 2
                                    kLdaImmediate, kEventMode, kSta, p.EventModePort,
                                    kLdaImmediate, kReadOnce, kSta, p.DMARdOncePort,
                                    kLdaImmediate, 0x00,
                                    kLdcImmediate, kMainLoopPasses,
                                    kIncA,                                   // 18H
                                    kDjnz, loop,
                                    kHalt}},
                               {kServiceRoutine, {kLdaDirect, p.Port8BitPort,
                                                  kIncA,
                                                  kSta, p.Port8BitPort,
                                                  kReti}},
                               {p.IRQPtrPort[0], {kServiceRoutine >> 8, kServiceRoutine & 0xFF}}})});
    }
    return works;
}

}  // namespace tw::examples

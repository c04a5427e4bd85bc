/*
 * Starts and ends an interrupt service by keeping the low half of R0, all of R1 and the CC
 * register in a 7-byte stack frame in external RAM. IrqEnter pushes it, moves R7 down and puts the
 * service address in R0; IrqExit pops it in exactly the reverse order, so both must change
 * together.
 */
#include "core/Interrupt.h"

#include "core/IoPortMap.h"
#include "core/MemoryAccess.h"
#include "core/NumberText.h"

#include <bit>
#include <cstdint>

namespace tw {
namespace {

constexpr int kStackAddressMask = static_cast<int>(kRamCells) - 1;  // 3FFFH

int stackPointerOf(const MachineState& m) { return static_cast<int>(patternOf(m.AllzweckRegister[7]) & 0x3FFFu); }

int peek(int address) { return GetExtRAM(address & kStackAddressMask, 0); }

}  // namespace

bool IrqEnter(MachineState& m) {
    const IoPortMap& ports = ioPortMap();
    const unsigned pendingLines = static_cast<unsigned>(peek(ports.IRQNextPort)) & ((1u << kIrqLinesServed) - 1u);
    if (pendingLines == 0) return false;  // bits 6 and 7 name no line

    const int line = std::countr_zero(pendingLines);
    const int pointer = ports.IRQPtrPort[static_cast<std::size_t>(line)];
    // High byte first: F2H and 34H make F234H, which the mask cuts to 3234H.
    const int serviceAddress = (256 * peek(pointer) + peek(pointer + 1)) & kStackAddressMask;

    const std::uint32_t r0 = patternOf(m.AllzweckRegister[0]);
    const std::uint32_t r1 = patternOf(m.AllzweckRegister[1]);
    const int frame[] = {
        static_cast<int>(r0 & 0xFFu),         static_cast<int>((r0 >> 8) & 0xFFu),
        static_cast<int>(r1 & 0xFFu),         static_cast<int>((r1 >> 8) & 0xFFu),
        static_cast<int>((r1 >> 16) & 0xFFu), static_cast<int>(r1 >> 24),
        m.CCReg & 0xFF,
    };
    int sp = stackPointerOf(m);
    for (const int byte : frame) {
        // Moves down before writing, so R7 ends on the last byte pushed; below 0 it wraps to
        // 3FFFH.
        sp = (sp - 1) & kStackAddressMask;
        SetExtRAM(sp, byte, m.RAMROMTracking);
    }
    m.AllzweckRegister[7] = sp;
    m.AllzweckRegister[0] = serviceAddress;
    SetExtRAM(ports.IRQNextPort, 0, m.RAMROMTracking);
    return true;
}

void IrqExit(MachineState& m) {
    int sp = stackPointerOf(m);
    const auto pop = [&sp] {
        const int byte = peek(sp);
        sp = (sp + 1) & kStackAddressMask;
        return static_cast<std::uint32_t>(byte);
    };
    m.CCReg = static_cast<int>(pop());  // the whole byte, as the frame holds it
    std::uint32_t r1 = 0;
    for (int i = 0; i < 4; ++i) r1 = (r1 << 8) | pop();
    m.AllzweckRegister[1] = signedValueOf(r1);
    // Popped in its own statement: two pop() calls in one expression could run in either order and
    // swap the bytes.
    const std::uint32_t high = pop();
    m.AllzweckRegister[0] = static_cast<double>((high << 8) | pop());
    m.AllzweckRegister[7] = sp;
}

}  // namespace tw

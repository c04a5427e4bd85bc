/*
 * Turns a Step of numeric field values into a microcode word whose fields are binary digits as
 * text. next, jumpToSegment and branchOnOpcode return a copy of the step with its address mode
 * set, and assemble then writes that copy over a fresh word for the address. Values are not
 * range-checked: digits that don't fit a field are lost.
 */
#include "MicroAssembler.h"

#include "workfiles/WorkImage.h"

namespace tw::examples {

Step next(Step s) {
    s.mode = 1;
    s.mcn = 0;
    return s;
}

Step jumpToSegment(Step s, int k) {
    s.mode = 0;
    s.mcn = k;
    return s;
}

Step branchOnOpcode(Step s, int sub, int mask) {
    s.mode = 3;
    s.sub = sub;
    s.mask = mask;
    return s;
}

// Higher digits are dropped: with width 4, 5 gives 0101 and 16 gives 0000.
std::string binary(unsigned v, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int i = 0; i < width; ++i)
        if ((v >> (width - 1 - i)) & 1u) digits[static_cast<std::size_t>(i)] = '1';
    return digits;
}

namespace {

// Character 1 of a bus field stands for R0.
std::string busField(unsigned registers) {
    // The order is the reverse of binary(): bus(R1), which is 2, gives 01000000.
    std::string digits(8, '0');
    for (int i = 0; i < 8; ++i)
        if ((registers >> i) & 1u) digits[static_cast<std::size_t>(i)] = '1';
    return digits;
}

const char* flag(bool on) { return on ? "1" : "0"; }

}  // namespace

MikroCodeWort assemble(int address, const Step& s, std::string_view mnemonic) {
    MikroCodeWort w = freshMicrocodeWord(static_cast<std::size_t>(address));
    w.MCMode = binary(static_cast<unsigned>(s.mode), 2);
    if (s.mode == 3) {
        w.MCNextMode = binary(static_cast<unsigned>(s.sub), 2);
        w.MCNextMaske = binary(static_cast<unsigned>(s.mask), 4);
    } else {
        // The same six digits hold a segment number here: 14 is 001110, split into 00 and 1110.
        const std::string mcn = binary(static_cast<unsigned>(s.mcn), 6);
        w.MCNextMode = mcn.substr(0, 2);
        w.MCNextMaske = mcn.substr(2);
    }
    w.ALU_FC = binary(static_cast<unsigned>(s.alu), 7);
    w.XBus = busField(s.xbus);
    w.YBus = busField(s.ybus);
    w.ZBus = busField(s.zbus);
    w.ZtoMAR = flag(s.zToMar);
    w.ZtoMDR = flag(s.zToMdr);
    w.MDRtoZ = flag(s.mdrToZ);
    w.MDRtoY = flag(s.mdrToY);
    w.MDRtoMCOP = flag(s.mdrToMcop);
    w.MARtoZ = flag(s.marToZ);
    const std::string io = binary(static_cast<unsigned>(s.io), 2);
    w.IOStatusHi = io.substr(0, 1);
    w.IOStatusLo = io.substr(1, 1);
    // Stored less one, so 1 to 4 bytes fit two digits.
    w.ByteFormat = binary(static_cast<unsigned>(s.bytes - 1), 2);
    w.Mnemonik = mnemonic;
    // The remark in the editor's layout: what the word does on the "Act:" line.
    w.Bemerkung = "Act:\r\n" + std::string(s.remark) + "\r\n\r\nP1:\r\n\r\nP2:\r\n\r\nP3:\r\n\r\n";
    return w;
}

}  // namespace tw::examples

/*
 * Feeds register sets to executeAlu and compares the complete set that comes back. A table of
 * operand and result rows, joined by generated rows for the constant codes, pins the results; a
 * second test proves that no code lacks a row. The random code is tested apart because its result
 * depends on the source passed in. Two sweeps then give each code operands the table does not
 * hold, and check only general limits. Registers are doubles, so one 32-bit pattern can be held as
 * a signed or an unsigned value, and the rows have to say which.
 */
#include "core/Alu.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <set>
#include <vector>

namespace tw {

// Readable failure output for the table.
void PrintTo(const AluRegisters& r, std::ostream* os) {
    *os << std::setprecision(17) << "{X=" << r.X << " Y=" << r.Y << " Z=" << r.Z << " flags=" << std::bitset<4>(static_cast<unsigned>(r.ALUCCReg))
        << "B CC=" << r.CCReg << "}";
}

namespace {

// A 32-bit pattern as the register holds it after a signed store.
constexpr double s32(std::uint32_t p) { return static_cast<double>(static_cast<std::int32_t>(p)); }
// The same pattern kept as a non-negative number. 0xBFC00000 is 3217031168 here but -1077936128
// through s32, and the two compare unequal as doubles. Rows for codes that store their result
// unsigned, such as 75, 92 and 93, therefore need this helper where bit 31 is set.
constexpr double u32(std::uint32_t p) { return static_cast<double>(p); }
// As a register value this is the ordinary number 2139095040, not a double infinity. An
// overflowing float operation can thus return it and still count as finite in the sweep below.
constexpr double kInf = s32(0x7F800000u);     // +inf pattern, stored signed
// Bit 31 is set, so the signed store makes this -8388608. Written with u32 it would be 4286578688
// and match no row that expects a signed store.
constexpr double kNegInf = s32(0xFF800000u);  // -inf pattern, stored signed
// The register value is 1065353216. It must not be confused with a plain 1, which read as a float
// pattern is a denormal and counts as zero; code 76 is the one that turns the integer 1 into this
// pattern.
constexpr double kOne = s32(0x3F800000u);
constexpr double kTwo = s32(0x40000000u);
// Exponent field 128 stands for a factor of 2 and the top fraction bit adds one half, so the
// pattern means 1.5 times 2.
constexpr double kThree = s32(0x40400000u);

// One table row. It is an aggregate, so the nested braces fill the members by position, and a new
// member in the middle would silently shift the meaning of the rows. Rows are independent of each
// other and can be added in any order.
struct AluCase {
    // Several rows may share a code, each for another edge. Code 14 has one for a product above
    // the 32-bit range, which is limited to 2147483647, one below it, limited to -2147483648, and
    // one that fits.
    int code;
    // The starting flags are an operand for some codes. Code 17 with X = 81H rotates one place
    // through the overflow flag: with 80000000H in Y and the flag set, the old flag enters at bit
    // 0 and gives 1, while bit 31 leaves into the flag. Code 62 copies the flags to Z, and code 63
    // takes them from CCReg.
    AluRegisters in;   // X, Y, Z, ALUCCReg, CCReg
    // Holds the whole register set, so a row also proves what must stay untouched. Some codes
    // change operands as well: code 37 with X = 8 and Y = 12345678H leaves 123456H in X and 78H in
    // both Y and Z. With X = 4 and Y = 80000003H, X becomes -134217728, because the upper part is
    // shifted with its sign.
    AluRegisters out;
};

// Flags given to operations that must overwrite them, so a kept value shows.
constexpr int kStale = 0b1111;

// clang-format off
const std::vector<AluCase> kCases = {
    // register moves keep the flags
    {0, {3, 5, 7, 0b1010, 9}, {3, 5, 7, 0b1010, 9}},
    {1, {3, 5, 7, 0b1010, 9}, {5, 3, 7, 0b1010, 9}},
    {2, {3, 5, 7, 0b1010, 9}, {0, 3, 7, 0b1010, 9}},
    {3, {3, 5, 7, 0b1010, 9}, {5, 0, 7, 0b1010, 9}},
    {4, {-4, 5, 7, kStale, 0}, {-4, 5, -4, 0b0010, 0}},
    {5, {-4, 0, 7, kStale, 0}, {-4, 0, 0, 0b1000, 0}},

    // arithmetic stays unreduced
    {6, {0, 4294967295.0, 0, kStale, 0}, {0, 4294967295.0, 4294967296.0, 0b0100, 0}},
    {7, {0, -3, 0, kStale, 0}, {0, -3, -1, 0b0010, 0}},
    {8, {0, 1, 5, kStale, 0}, {0, 1, 0, 0b1000, 0}},
    {9, {0, 0, 5, kStale, 0}, {0, 0, -2, 0b0010, 0}},
    {10, {1, 2147483647, 0, kStale, 0}, {1, 2147483647, 2147483648.0, 0b0100, 0}},
    {10, {0x1p53, 1, 0, 0, 0}, {0x1p53, 1, 0x1p53, 0b0101, 0}},  // the lost 1 shows as overflow
    {11, {5, 3, 0, kStale, 0}, {5, 3, -2, 0b0010, 0}},
    {14, {65536, 65536, 0, 0, 0}, {65536, 65536, 2147483647, 0b0101, 0}},
    {14, {-65536, 65536, 0, 0, 0}, {-65536, 65536, -2147483648.0, 0b0011, 0}},
    {14, {3, -4, 0, kStale, 0}, {3, -4, -12, 0b0010, 0}},
    {15, {0, 0, 1, 0, 0}, {0, 0, -2147483648.0, 0b0011, 0}},
    {15, {0, 5, 1, 0, 0}, {0, 5, 2147483647, 0b0101, 0}},
    {15, {0, -1, 1, 0, 0}, {0, -1, -2147483648.0, 0b0011, 0}},
    {15, {2, -7, 1, kStale, 0}, {2, -7, -3, 0b0010, 0}},
    {16, {2, -7, 0, kStale, 0}, {2, -7, -1, 0b0010, 0}},
    {16, {-3, 7, 0, kStale, 0}, {-3, 7, 1, 0b0100, 0}},
    {16, {0, 7, 0, 0, 0}, {0, 7, 2147483647, 0b0101, 0}},
    {26, {5, 3, 99, kStale, 0}, {5, 3, -2, 0b0010, 0}},
    {26, {4, 4, 99, kStale, 0}, {4, 4, 0, 0b1000, 0}},
    {26, {3, 5, 99, kStale, 0}, {3, 5, 2, 0b0100, 0}},
    // logical compare reads both modulo 2^36 as 36-bit numbers
    {27, {-1, 4294967295.0, 0, kStale, 0}, {-1, 4294967295.0, 4294967296.0, 0b0100, 0}},
    {27, {0x1p36 + 3, 0, 0, kStale, 0}, {0x1p36 + 3, 0, -3, 0b0010, 0}},
    {27, {0x1p35, 0, 0, kStale, 0}, {0x1p35, 0, 0x1p35, 0b0100, 0}},

    // shifts: the low byte of X is mode (bits 7-6) and count (bits 5-0)
    {12, {0, 4294967295.0, 0, kStale, 0}, {0, 4294967295.0, -1, 0b0110, 0}},
    {12, {33, 5, 9, kStale, 0}, {33, 5, 0, 0b1000, 0}},
    {12, {0xC1, s32(0x80000000u), 9, 0, 0}, {0xC1, s32(0x80000000u), 0, 0b1001, 0}},
    {12, {0x104, 1, 0, kStale, 0}, {0x104, 1, 16, 0b0110, 0}},
    {12, {32, 1, 9, kStale, 0}, {32, 1, 0, 0b1000, 0}},
    {12, {0x41, s32(0xC0000000u), 0, 0, 0}, {0x41, s32(0xC0000000u), s32(0x80000000u), 0b0111, 0}},
    {13, {0x81, s32(0x80000001u), 0, 0, 0}, {0x81, s32(0x80000001u), s32(0xC0000000u), 0b0111, 0}},
    {13, {0x01, s32(0x80000001u), 0, 0, 0}, {0x01, s32(0x80000001u), 0x40000000, 0b0110, 0}},
    {13, {0x41, s32(0x80000001u), 0, 0, 0}, {0x41, s32(0x80000001u), s32(0xC0000000u), 0b0111, 0}},
    {13, {0x42, s32(0x80000001u), 0, 0, 0}, {0x42, s32(0x80000001u), 0x20000000, 0b0110, 0}},
    {13, {0x84, s32(0x80000000u), 0, 0, 0}, {0x84, s32(0x80000000u), s32(0xF8000000u), 0b0110, 0}},
    {13, {40, -5, 0, 0, 0}, {40, -5, -1, 0b0110, 0}},                        // the sign of the value ...
    {13, {40, 4294967291.0, 7, 0, 0}, {40, 4294967291.0, 0, 0b1000, 0}},    // ... not bit 31
    {13, {0xC0 + 40, -5, 0, 0, 0}, {0xC0 + 40, -5, -1, 0b0111, 0}},
    // rotates; through the overflow flag for modes 80H and C0H
    {17, {4, s32(0x80000001u), 0, kStale, 0}, {4, s32(0x80000001u), 0x18, 0b0110, 0}},
    {17, {36, 1, 0, kStale, 0}, {36, 1, 16, 0b0110, 0}},
    {17, {0x42, 0x40000000, 0, 0, 0}, {0x42, 0x40000000, 1, 0b0111, 0}},
    {17, {0x81, s32(0x80000000u), 0, 0b0001, 0}, {0x81, s32(0x80000000u), 1, 0b0111, 0}},
    {17, {0x81, 0x40000000, 0, 0b0001, 0}, {0x81, 0x40000000, s32(0x80000001u), 0b0110, 0}},
    {18, {4, 0x10, 0, kStale, 0}, {4, 0x10, 1, 0b0110, 0}},
    {18, {1, 1, 0, kStale, 0}, {1, 1, s32(0x80000000u), 0b0110, 0}},
    {18, {0x81, 1, 5, 0b0000, 0}, {0x81, 1, 0, 0b1001, 0}},
    {18, {0x81, 0, 5, 0b0001, 0}, {0x81, 0, s32(0x80000000u), 0b0110, 0}},
    {18, {0xA1, 6, 0, 0b0001, 0}, {0xA1, 6, 6, 0b0111, 0}},  // 33 places: all the way round

    // bitwise logic on the patterns, stored signed
    {19, {0, 0, 5, kStale, 0}, {0, 0, -1, 0b0110, 0}},
    {19, {0, 4294967295.0 + 4294967296.0, 5, kStale, 0}, {0, 4294967295.0 + 4294967296.0, 0, 0b1000, 0}},
    {20, {0x0FF00FF0, s32(0xF0F0F0F0u), 0, kStale, 0}, {0x0FF00FF0, s32(0xF0F0F0F0u), 0x00F000F0, 0b0110, 0}},
    {21, {-1, -1, 5, kStale, 0}, {-1, -1, 0, 0b1000, 0}},
    {22, {1, 2147483648.0, 0, kStale, 0}, {1, 2147483648.0, s32(0x80000001u), 0b0110, 0}},
    {23, {0, 0, 0, kStale, 0}, {0, 0, -1, 0b0110, 0}},
    {24, {-1, 4294967295.0, 5, kStale, 0}, {-1, 4294967295.0, 0, 0b1000, 0}},
    {25, {3, 5, 0, kStale, 0}, {3, 5, -7, 0b0110, 0}},

    // swaps: X = 0 by value keeps the old Z, whose flags are then evaluated
    {28, {0, 1, 42, kStale, 0}, {0, 1, 42, 0b0110, 0}},
    {28, {0, 1, 0, kStale, 0}, {0, 1, 0, 0b1000, 0}},
    {28, {5, 1, 0, kStale, 0}, {5, 1, 32, 0b0110, 0}},
    {28, {31, 1, 0, kStale, 0}, {31, 1, -2147483648.0, 0b0110, 0}},
    {28, {0x1p32, 1, 9, kStale, 0}, {0x1p32, 1, 1, 0b0110, 0}},  // non-zero value, bit 0 with itself
    {29, {3, 0xAB, 0, kStale, 0}, {3, 0xAB, s32(0xAB000000u), 0b0110, 0}},
    {29, {1, 0x12345678, 0, kStale, 0}, {1, 0x12345678, 0x12347856, 0b0110, 0}},
    {29, {4, 0x1234, 0, kStale, 0}, {4, 0x1234, 0x1234, 0b0110, 0}},
    {29, {0, 0x1234, 7, kStale, 0}, {0, 0x1234, 7, 0b0110, 0}},

    // bit fields: X = (count - 1) << 16 | position
    {30, {3 << 16 | 4, -1, 0, kStale, 0}, {3 << 16 | 4, -1, s32(0xFFFFFF0Fu), 0b0110, 0}},
    {30, {7 << 16 | 30, -1, 0, kStale, 0}, {7 << 16 | 30, -1, 0x3FFFFFFF, 0b0110, 0}},  // stops at bit 31
    {31, {2 << 16 | 5, 0, 0, kStale, 0}, {2 << 16 | 5, 0, 0xE0, 0b0110, 0}},
    {31, {40 << 16, 0, 0, kStale, 0}, {40 << 16, 0, -1, 0b0110, 0}},
    {31, {u32(0xFFFFFFFFu), 0, 0, kStale, 0}, {u32(0xFFFFFFFFu), 0, -2147483648.0, 0b0110, 0}},
    {32, {3 << 16 | 1, 0x33, 0, kStale, 0}, {3 << 16 | 1, 0x33, 0x2D, 0b0110, 0}},
    {32, {u32(0xFFFF0000u), 0, 0, kStale, 0}, {u32(0xFFFF0000u), 0, -1, 0b0110, 0}},
    {33, {7 << 16 | 8, 0x12345678, 0, kStale, 0}, {7 << 16 | 8, 0x12345678, 0x56, 0b0110, 0}},
    {33, {1 << 16 | 31, s32(0x80000001u), 0, kStale, 0}, {1 << 16 | 31, s32(0x80000001u), 3, 0b0110, 0}},  // wraps
    {33, {31 << 16, -1, 5, kStale, 0}, {31 << 16, -1, 0, 0b1000, 0}},  // a count of 32 is empty
    {33, {u32(0xFFFFFFFFu), -1, 5, kStale, 0}, {u32(0xFFFFFFFFu), -1, 0, 0b1000, 0}},
    {33, {32 << 16 | 4, 0x10, 0, kStale, 0}, {32 << 16 | 4, 0x10, 1, 0b0110, 0}},

    // merges and splits
    {34, {0x1AB, 0x2CD, 0, kStale, 0}, {0x1AB, 0x2CD, 0xABCD, 0b0110, 0}},
    {34, {0x100, 0x200, 5, kStale, 0}, {0x100, 0x200, 0, 0b1000, 0}},
    {35, {0x1234ABCD, s32(0x9999EEEEu), 0, kStale, 0}, {0x1234ABCD, s32(0x9999EEEEu), s32(0xABCDEEEEu), 0b0110, 0}},
    {36, {0x12345678, s32(0xAABBCCDDu), 8, kStale, 0}, {0x12345678, s32(0xAABBCCDDu), 0x123456DD, 0b0110, 0}},
    {36, {-1, 0, 32, kStale, 0}, {-1, 0, -1, 0b0110, 0}},
    {37, {8, 0x12345678, 0, kStale, 0}, {0x123456, 0x78, 0x78, 0b0110, 0}},
    {37, {4, s32(0x80000003u), 0, kStale, 0}, {-134217728, 3, 3, 0b0110, 0}},
    {37, {0, -5, 9, kStale, 0}, {-5, 0, 0, 0b1000, 0}},

    // powers of two and masks from the low bits of X
    {58, {31, 0, 0, kStale, 0}, {31, 0, -2147483648.0, 0b0010, 0}},
    {58, {33, 0, 0, kStale, 0}, {33, 0, 2, 0b0100, 0}},
    {59, {63, 0, 0, kStale, 0}, {63, 0, -1, 0b0010, 0}},
    {59, {32, 0, 0, kStale, 0}, {32, 0, -1, 0b0010, 0}},
    {59, {31, 0, 0, kStale, 0}, {31, 0, 0x7FFFFFFF, 0b0100, 0}},
    {59, {64, 0, 9, kStale, 0}, {64, 0, 0, 0b1000, 0}},

    // condition-code moves do not evaluate the flags
    {60, {0, 0x0F, 0, 0, 0}, {0, 0x0F, 15, 15, 15}},
    {60, {0, 0x1F3, 0, 0, 0}, {0, 0x1F3, 3, 3, 3}},
    {61, {0, 0, 0, 6, 0}, {0, 0, 6, 6, 6}},
    {62, {0, 0, 0, 5, 2}, {0, 0, 5, 5, 2}},
    {63, {0, 0, 0, 0, 9}, {0, 0, 9, 9, 9}},
    {64, {1, 2, 3, 0b1010, 5}, {1, 2, 3, 0b1010, 5}},
    {65, {1, 2, 3, 0b1010, 5}, {1, 2, 3, 0b1010, 5}},

    // BCD
    {66, {0, 255, 0, kStale, 0}, {0, 255, 0x00001515, 0b0100, 0}},
    {66, {1, 255, 0, kStale, 0}, {1, 255, 0x00000255, 0b0100, 0}},
    {66, {0, 0x1234, 0, kStale, 0}, {0, 0x1234, 0x01020304, 0b0100, 0}},
    {66, {1, 0x1234, 0, kStale, 0}, {1, 0x1234, 0x00180052, 0b0100, 0}},
    {66, {2, 65535, 0, kStale, 0}, {2, 65535, 0x00065535, 0b0100, 0}},
    {66, {3, 255, 9, kStale, 0}, {3, 255, 0, 0b1000, 0}},
    {66, {4, s32(0xFFFF00FFu), 0, kStale, 0}, {4, s32(0xFFFF00FFu), 0x00001515, 0b0100, 0}},
    {67, {0, 0x1234, 0, kStale, 0}, {0, 0x1234, 1234, 0b0100, 0}},
    {67, {0, 0x1F, 0, kStale, 0}, {0, 0x1F, 25, 0b0100, 0}},
    {67, {0, -1, 0, kStale, 0}, {0, -1, 166666665, 0b0100, 0}},
    {67, {0, 0, 5, kStale, 0}, {0, 0, 0, 0b1000, 0}},

    // integer normalisation
    {68, {0, 1, 5, kStale, 0}, {0, 1, 0, 0b1000, 0}},
    {68, {0, 0, 5, kStale, 0}, {0, 0, -1, 0b0011, 0}},
    {68, {0, s32(0x80000000u), 5, kStale, 0}, {0, s32(0x80000000u), 31, 0b0100, 0}},
    {68, {0, 0x1p32, 5, kStale, 0}, {0, 0x1p32, -1, 0b0011, 0}},
    {69, {5, 1, 0, kStale, 0}, {23, 1, 0x800000, 0b0100, 0}},
    {69, {5, 0, 7, kStale, 0}, {0, 0, 0, 0b0001, 0}},
    {69, {5, 0x0FFFFFFF, 0, kStale, 0}, {-4, 0x0FFFFFFF, 0x0FFFFFF, 0b0100, 0}},
    {69, {5, -1, 0, kStale, 0}, {-8, -1, 0, 0b0001, 0}},                          // -1 / 256 truncates to 0
    {69, {5, 0x1p32 + 1, 0, kStale, 0}, {23, 0x1p32 + 1, (0x1p32 + 1) * 0x1p23, 0b0100, 0}},  // scales the value
    {70, {-127, 0, 5, kStale, 0}, {-127, 0, 0, 0b0001, 0}},
    {70, {1, 0, 5, kStale, 0}, {1, 0, 128, 0b0100, 0}},
    {71, {0, -8, 5, kStale, 0}, {0, -8, 3, 0b0100, 0}},
    {71, {0, 0, 5, kStale, 0}, {0, 0, -1, 0b0010, 0}},
    {71, {0, -2147483648.0, 5, kStale, 0}, {0, -2147483648.0, 31, 0b0100, 0}},
    {72, {5, -1, 0, kStale, 0}, {22, -1, 0x800000, 0b0100, 0}},  // works on 1 - Y = 2
    {72, {5, 0, 7, kStale, 0}, {-9, 0, 0, 0b1000, 0}},
    {72, {5, 3, 0, kStale, 0}, {22, 3, 0xC00000, 0b0100, 0}},
    {72, {5, 0x7FFFFFFF, 0, kStale, 0}, {-7, 0x7FFFFFFF, 16777215, 0b0100, 0}},
    {72, {5, 0x1p32 + 3, 0, kStale, 0}, {22, 0x1p32 + 3, 0xC00000, 0b0100, 0}},  // scales the pattern, unlike 69
    {73, {0, 1, 5, 0, 0}, {0, 1, 0, 0b1100, 0}},
    {73, {0, 0, 5, 0, 0}, {0, 0, 0, 0b1100, 0}},
    {73, {0, -1, 5, 0, 0}, {0, -1, 1, 0b1100, 0}},
    {74, {5, -12, 0, kStale, 0}, {3, 0xC00000, 1, 0b0100, 0}},
    {74, {5, 0, 7, kStale, 0}, {0, 0, 0, 0b1000, 0}},

    // single-precision fields
    {75, {0, 0x400000, 1, kStale, 0}, {0, 0x400000, u32(0xBFC00000u), 0b0100, 0}},  // stored unsigned
    {76, {0, 1, 0, kStale, 0}, {0, 1, kOne, 0b0100, 0}},
    {76, {0, -2.5, 0, kStale, 0}, {0, -2.5, s32(0xC0200000u), 0b0010, 0}},
    {76, {0, 0, 5, kStale, 0}, {0, 0, 0, 0b1000, 0}},
    {77, {0, 0x3FC00000, 0, kStale, 0}, {0, 0x3FC00000, 0x7F, 0b0100, 0}},
    {77, {0, s32(0xBF800000u), 0, kStale, 0}, {0, s32(0xBF800000u), 0x17F, 0b0100, 0}},
    {78, {0, 0x3FC00000, 0, kStale, 0}, {0, 0x3FC00000, 0xC00000, 0b0100, 0}},
    {79, {0x80, 0, 0, kStale, 0}, {0x80, 0, 1, 0b0100, 0}},
    {79, {0x100, 0, 5, kStale, 0}, {0x100, 0, 0, 0b1000, 0}},
    {80, {127, 0, 5, kStale, 0}, {127, 0, 0, 0b1000, 0}},
    {80, {0, 0, 5, kStale, 0}, {0, 0, -127, 0b0010, 0}},
    {81, {0, 0x3FC00000, 5, kStale, 0}, {0x3FC00000, 1, 0, 0b1000, 0}},
    {81, {0, s32(0xC0200000u), 5, kStale, 0}, {0x3FA00000, -1, 1, 0b0100, 0}},
    {82, {10, 1, 0, kStale, 0}, {-13, 0x800000, -23, 0b0010, 0}},
    {82, {0, 0x0FFFFFFF, 0, kStale, 0}, {4, 0x00FFFFFF, 4, 0b0100, 0}},
    {82, {5, 0, 9, kStale, 0}, {5, 0, 0, 0b1000, 0}},
    {83, {0, 0x3FC00000, 0, kStale, 0}, {0, 0x3FC00000, 0x1400000, 0b0100, 0}},
    {84, {0x3FC00000, 0, 0, kStale, 0}, {0x3FC00000, 0, -0x400000, 0b0010, 0}},
    {85, {0x3FC00000, 0x3FC00000, 0, kStale, 0}, {0x3FC00000, 0x3FC00000, 18874368, 0b0100, 0}},
    {86, {0, 0x3FC00000, 0, kStale, 0}, {0, 0x3FC00000, 12582912, 0b0100, 0}},
    {86, {0x3FC00000, 0, 0, kStale, 0}, {0x3FC00000, 0, 5592405, 0b0100, 0}},
    {87, {0, 1, 1, kStale, 0}, {150, 0x800000, s32(0xCB000000u), 0b0010, 0}},
    {87, {5, 0, 0, kStale, 0}, {5, 0, 0x02800000, 0b0100, 0}},
    {87, {0xFF, 0xC00000, 0, kStale, 0}, {126, 0xC00000, 0x3F400000, 0b0100, 0}},  // exponent -1 in X
    {88, {0xFF, 0x01, 0, kStale, 0}, {0xFF, 0x01, 127, 0b0100, 0}},
    {88, {0x80, 0x80, 0, kStale, 0}, {0x80, 0x80, -129, 0b0010, 0}},
    {89, {0xFF, 0x05, 0, kStale, 0}, {0xFF, 0x05, 133, 0b0100, 0}},
    {90, {0xFF, 0xFF, 0, kStale, 0}, {0xFF, 0xFF, 383, 0b0100, 0}},
    {90, {0, 0, 0, kStale, 0}, {0, 0, -127, 0b0010, 0}},
    {91, {0x7F, 0x7F, 0, kStale, 0}, {0x7F, 0x7F, 128, 0b0100, 0}},
    {91, {0x1FF, 0, 0, kStale, 0}, {0x1FF, 0, -127, 0b0010, 0}},

    // float comparisons and sorting: Z of 92/93 is unsigned, the flags follow the difference
    {92, {kOne, kTwo, 0, kStale, 0}, {kOne, kTwo, kOne, 0b0100, 0}},
    {92, {kTwo, kOne, 0, kStale, 0}, {kTwo, kOne, u32(0xBF800000u), 0b0010, 0}},
    {92, {kTwo, kTwo, 5, kStale, 0}, {kTwo, kTwo, 0, 0b1000, 0}},
    {93, {kOne, s32(0xC0000000u), 0, kStale, 0}, {kOne, s32(0xC0000000u), kOne, 0b0100, 0}},
    {93, {s32(0xBF800000u), 1, 0, kStale, 0}, {s32(0xBF800000u), 1, u32(0xBF800000u), 0b0010, 0}},  // denormal is 0
    {94, {s32(0xC0400000u), kTwo, 0, kStale, 0}, {kTwo, s32(0xC0400000u), s32(0xC0400000u), 0b0010, 0}},
    {94, {kOne, kTwo, 0, kStale, 0}, {kOne, kTwo, kTwo, 0b0100, 0}},
    {95, {kTwo, s32(0xC0400000u), 0, kStale, 0}, {s32(0xC0400000u), kTwo, kTwo, 0b0100, 0}},
    {95, {s32(0xC0400000u), kTwo, 0, kStale, 0}, {s32(0xC0400000u), kTwo, kTwo, 0b0100, 0}},
    {96, {0, kOne, 0, kStale, 0}, {0, kOne, s32(0xBF800000u), 0b0010, 0}},
    {96, {0, s32(0x80000000u), 5, kStale, 0}, {0, s32(0x80000000u), 0, 0b1000, 0}},
    {97, {0, s32(0xC0200000u), 0, kStale, 0}, {0, s32(0xC0200000u), -2, 0b0010, 0}},
    {97, {0, 0x4B000001, 0, kStale, 0}, {0, 0x4B000001, 8388609, 0b0100, 0}},
    {97, {0, 0x3F000000, 5, kStale, 0}, {0, 0x3F000000, 0, 0b1000, 0}},

    // floating-point arithmetic: flags from the exact and the limited result
    {98, {0x7F7FFFFF, 0x7F7FFFFF, 0, 0, 0}, {0x7F7FFFFF, 0x7F7FFFFF, kInf, 0b0101, 0}},
    {98, {kTwo, kOne, 0, kStale, 0}, {kTwo, kOne, kThree, 0b0100, 0}},
    {98, {s32(0xBF800000u), kOne, 5, kStale, 0}, {s32(0xBF800000u), kOne, 0, 0b1000, 0}},
    {98, {s32(0x80800000u), 0x00800001, 5, 0, 0}, {s32(0x80800000u), 0x00800001, 0, 0b0101, 0}},  // underflow
    {99, {kOne, kThree, 0, kStale, 0}, {kOne, kThree, kTwo, 0b0100, 0}},
    {100, {0x00800000, 0x00800000, 5, 0, 0}, {0x00800000, 0x00800000, 0, 0b0101, 0}},
    {100, {s32(0xC0400000u), kTwo, 0, kStale, 0}, {s32(0xC0400000u), kTwo, s32(0xC0C00000u), 0b0010, 0}},
    {101, {0, 0, 0, 0, 0}, {0, 0, kNegInf, 0b1001, 0}},
    {101, {0, kOne, 0, 0, 0}, {0, kOne, kInf, 0b0101, 0}},
    {101, {1, s32(0xBF800000u), 0, 0, 0}, {1, s32(0xBF800000u), kNegInf, 0b0011, 0}},  // a denormal X is 0
    {101, {kTwo, 0x40C00000, 0, kStale, 0}, {kTwo, 0x40C00000, kThree, 0b0100, 0}},
    {102, {0, s32(0xC0200000u), 0, kStale, 0}, {0, s32(0xC0200000u), 0x40200000, 0b0100, 0}},
    {103, {0, s32(0xC0200000u), 0, kStale, 0}, {0, s32(0xC0200000u), s32(0xBF800000u), 0b0010, 0}},
    {103, {0, 0, 5, kStale, 0}, {0, 0, 0, 0b1000, 0}},
    {104, {0, 0x42080000, 0, kStale, 0}, {0, 0x42080000, 0x7F5E1BC4, 0b0100, 0}},  // 34!
    {104, {0, 0x420C0000, 0, 0, 0}, {0, 0x420C0000, kInf, 0b0101, 0}},             // 35!
    {104, {0, s32(0xBF800000u), 0, 0, 0}, {0, s32(0xBF800000u), kInf, 0b0011, 0}},
    {104, {0, 0, 0, kStale, 0}, {0, 0, kOne, 0b0100, 0}},
    {104, {0, 0x40BCCCCD, 0, kStale, 0}, {0, 0x40BCCCCD, 0x42F00000, 0b0100, 0}},  // 5.9 counts as 5
    {105, {0, s32(0xC0400000u), 0, kStale, 0}, {0, s32(0xC0400000u), 0x41100000, 0b0100, 0}},
    {106, {0, 0x41100000, 0, kStale, 0}, {0, 0x41100000, kThree, 0b0100, 0}},
    {106, {0, s32(0xC0800000u), 0, 0, 0}, {0, s32(0xC0800000u), kInf, 0b0011, 0}},
    {107, {0, kThree, 0, kStale, 0}, {0, kThree, 0x41000000, 0b0100, 0}},
    {107, {0, 0x43000000, 0, 0, 0}, {0, 0x43000000, kInf, 0b0101, 0}},
    {107, {0, s32(0xC2FC0000u), 0, kStale, 0}, {0, s32(0xC2FC0000u), 0x00800000, 0b0010, 0}},  // kept: smallest normal
    {108, {0, 0, 0, kStale, 0}, {0, 0, kOne, 0b0100, 0}},
    {108, {0, 0x42B20000, 0, 0, 0}, {0, 0x42B20000, kInf, 0b0101, 0}},
    {108, {0, s32(0xC2B00000u), 0, kStale, 0}, {0, s32(0xC2B00000u), 0x00800000, 0b0010, 0}},
    {109, {0, kOne, 5, kStale, 0}, {0, kOne, 0, 0b1000, 0}},
    {109, {0, 0, 0, 0, 0}, {0, 0, kNegInf, 0b1001, 0}},
    {109, {0, s32(0xBF800000u), 0, 0, 0}, {0, s32(0xBF800000u), kNegInf, 0b0011, 0}},
    // power and root compute the true result
    {110, {kTwo, 0x3F000000, 0, kStale, 0}, {kTwo, 0x3F000000, 0x3E800000, 0b0100, 0}},  // 0.5^2
    {110, {0, kTwo, 0, kStale, 0}, {0, kTwo, kOne, 0b0100, 0}},                          // y^0
    {110, {kTwo, 0, 5, kStale, 0}, {kTwo, 0, 0, 0b1000, 0}},                             // 0^2
    {110, {s32(0xBF800000u), 0, 0, 0, 0}, {s32(0xBF800000u), 0, kInf, 0b1001, 0}},      // 0^-1
    {110, {kThree, s32(0xC0000000u), 0, kStale, 0}, {kThree, s32(0xC0000000u), s32(0xC1000000u), 0b0010, 0}},
    {110, {0x3F000000, s32(0xC0000000u), 0, 0, 0}, {0x3F000000, s32(0xC0000000u), kInf, 0b0011, 0}},
    {110, {0x7F000000, kOne, 0, kStale, 0}, {0x7F000000, kOne, kOne, 0b0100, 0}},        // 1^huge
    {110, {0x43010000, kTwo, 0, 0, 0}, {0x43010000, kTwo, kInf, 0b0101, 0}},             // 2^129
    {110, {s32(0xC3160000u), kTwo, 5, 0, 0}, {s32(0xC3160000u), kTwo, 0, 0b0101, 0}},   // 2^-150
    {110, {s32(0xC0000000u), 0x3F000000, 0, kStale, 0}, {s32(0xC0000000u), 0x3F000000, 0x40800000, 0b0100, 0}},
    {111, {kTwo, 0x3E800000, 0, kStale, 0}, {kTwo, 0x3E800000, 0x3F000000, 0b0100, 0}},  // 0.25^(1/2)
    {111, {kTwo, 0x7E800000, 0, kStale, 0}, {kTwo, 0x7E800000, 0x5F000000, 0b0100, 0}},  // root of 2^126
    {111, {kThree, s32(0xC1000000u), 0, kStale, 0}, {kThree, s32(0xC1000000u), s32(0xC0000000u), 0b0010, 0}},
    {111, {kTwo, s32(0xC1000000u), 0, 0, 0}, {kTwo, s32(0xC1000000u), kInf, 0b0011, 0}},
    {111, {0, 0x41000000, 0, 0, 0}, {0, 0x41000000, kInf, 0b0101, 0}},
    {111, {s32(0xC0400000u), 0x41000000, 0, kStale, 0}, {s32(0xC0400000u), 0x41000000, 0x3F000000, 0b0100, 0}},
    {112, {0, 0, 0, 0, 0}, {0, 0, kInf, 0b1001, 0}},
    {112, {0, kTwo, 0, kStale, 0}, {0, kTwo, 0x3F000000, 0b0100, 0}},
    {113, {0, 0, 5, kStale, 0}, {0, 0, 0, 0b1000, 0}},
    {113, {0, 0x3FC90FDB, 0, kStale, 0}, {0, 0x3FC90FDB, 0x3F7FFFFF, 0b0100, 0}},
    {114, {0, 0, 0, kStale, 0}, {0, 0, kOne, 0b0100, 0}},
    {115, {0, 0, 5, kStale, 0}, {0, 0, 0, 0b1000, 0}},
    {115, {0, kOne, 0, kStale, 0}, {0, kOne, 0x3FC75922, 0b0100, 0}},
    {116, {0, kTwo, 0, kStale, 0}, {0, kTwo, 0x3F8DB70C, 0b0100, 0}},                    // defined beyond 1
    {116, {0, s32(0xC0000000u), 0, kStale, 0}, {0, s32(0xC0000000u), s32(0xBF8DB70Cu), 0b0010, 0}},
    // constants go to Z and X
    {117, {7, 0, 0, kStale, 0}, {0x40490FDA, 0, 0x40490FDA, 0b0100, 0}},
    {118, {7, 0, 0, kStale, 0}, {0x402DF854, 0, 0x402DF854, 0b0100, 0}},
    {119, {7, 0, 0, kStale, 0}, {kInf, 0, kInf, 0b0100, 0}},
    {120, {7, 0, 0, kStale, 0}, {kNegInf, 0, kNegInf, 0b0010, 0}},
    {121, {7, 0, 0, kStale, 0}, {kOne, 0, kOne, 0b0100, 0}},
    {122, {7, 0, 0, kStale, 0}, {0x3F317217, 0, 0x3F317217, 0b0100, 0}},
    {123, {7, 0, 0, kStale, 0}, {0x40135D8D, 0, 0x40135D8D, 0b0100, 0}},
    {124, {kThree, 0, 0, kStale, 0}, {0x41000000, 0, 0x41000000, 0b0100, 0}},
    {124, {0x43000000, 0, 0, 0, 0}, {kInf, 0, kInf, 0b0101, 0}},
    {124, {s32(0xC2FC0000u), 0, 0, kStale, 0}, {0x00800000, 0, 0x00800000, 0b0010, 0}},  // kept: smallest normal
    {125, {0x42200000, 0, 0, 0, 0}, {kInf, 0, kInf, 0b1001, 0}},
    {125, {0x40A00000, 0, 0, kStale, 0}, {0x42F00000, 0, 0x42F00000, 0b0100, 0}},
    {125, {0, 0, 0, kStale, 0}, {kOne, 0, kOne, 0b0100, 0}},
    {126, {0x40E00000, 0, 0, kStale, 0}, {0x42D20000, 0, 0x42D20000, 0b0100, 0}},  // 7!! = 105
    {126, {0x40C00000, 0, 0, kStale, 0}, {0x42400000, 0, 0x42400000, 0b0100, 0}},  // 6!! = 48
    {126, {0x42F20000, 0, 0, 0, 0}, {kInf, 0, kInf, 0b1001, 0}},
};
// clang-format on

// The small constants of codes 38 to 57.
std::vector<AluCase> constantCases() {
    // The position is the mapping: entry i belongs to code 38 + i. The first seventeen entries are
    // 0 to 16 for codes 38 to 54, then 23, 31 and 128 belong to codes 55, 56 and 57. Inserting or
    // reordering a value moves the codes after it.
    const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23, 31, 128};
    std::vector<AluCase> cases;
    // Codes 38 to 57 inclusive are twenty, which is also the length of the array; the two have to
    // change together.
    for (int i = 0; i < 20; ++i) {
        const double v = values[i];
        // The constant goes to X and Z while Y keeps its 5. Both targets start at 99, a value no
        // constant has, so a register that was not written shows. Zero sets only the zero flag:
        // code 38 expects {0, 5, 0, 0b1000, 0} and code 39 expects {1, 5, 1, 0b0100, 0}.
        cases.push_back({38 + i, {99, 5, 99, kStale, 0}, {v, 5, v, v == 0 ? 0b1000 : 0b0100, 0}});
    }
    return cases;
}

// Every row is run from its own starting registers, so a wrong result cannot spread to the rows
// after it.
TEST(Alu, EveryCodeByTable) {
    // Passed because the call requires a source. Code 127, whose result depends on the draw, has
    // no row in this table.
    FixedSequenceRandom rng{0.5};
    // A copy, since the shared table is constant and the generated rows are appended for this run
    // only.
    std::vector<AluCase> cases = kCases;
    for (const AluCase& c : constantCases()) cases.push_back(c);
    for (const AluCase& c : cases) {
        const AluRegisters out = executeAlu(c.code, c.in, rng);
        // Not fatal, so one run reports all deviating rows. As a code can have many rows, its
        // number alone does not identify the row; the printed expected registers do, with 17
        // digits so that neighbouring doubles can be told apart.
        EXPECT_EQ(out, c.out) << "code " << c.code;
    }
}

TEST(Alu, TableCoversEveryCode) {
    // A set, because codes repeat across rows and only their presence counts. 127 is entered by
    // hand, so if its separate test is dropped this check will not notice.
    std::set<int> covered{127};  // the random code has its own test
    for (const AluCase& c : kCases) covered.insert(c.code);
    // Codes 38 to 57 come from the generated rows; without this line all twenty would be reported
    // as uncovered.
    for (const AluCase& c : constantCases()) covered.insert(c.code);
    // Runs up to kAluCodes, so a code added by raising that constant fails here until it gets a
    // row.
    for (int code = 0; code < kAluCodes; ++code) EXPECT_TRUE(covered.count(code)) << "no case for code " << code;
}

TEST(Alu, CodeIsReducedToSevenBits) {
    FixedSequenceRandom rng{0.5};
    // Only the codes are under test, so one simple register set serves all calls. With code 10 it
    // adds 5 and 3.
    const AluRegisters in{5, 3, 0, 0, 0};
    // 138 is 128 + 10, so dropping bit 7 leaves code 10. Comparing two calls instead of a written
    // result keeps this test independent of what the operation computes.
    EXPECT_EQ(executeAlu(10 + 128, in, rng), executeAlu(10, in, rng));
    // 4445 is 34 times 128 plus 93, so the higher bits go as well and code 93 remains.
    EXPECT_EQ(executeAlu(4445, in, rng), executeAlu(4445 & 0x7F, in, rng));
}

TEST(Alu, RandomCodeDrawsOnceAndSquares) {
    // The draws are consumed in this order by the three executions below: a middle value, the zero
    // case and one close to the upper end.
    FixedSequenceRandom rng{0.5, 0.0, 0.999999};
    // Y = 3 and CCReg = 2 must survive each execution, while X, Z and the stale flags must be
    // replaced. The result is fed back in, so a change to a kept register would carry on into the
    // next check.
    AluRegisters r{7, 3, 9, kStale, 2};
    r = executeAlu(127, r, rng);
    // 0.5 squared times 4294967295 is 1073741823.75, truncated to 1073741823. It goes to X and Z
    // alike, and the flags report a positive value.
    EXPECT_EQ(r, (AluRegisters{1073741823, 3, 1073741823, 0b0100, 2}));
    r = executeAlu(127, r, rng);
    // A draw of 0 gives a true zero, which must set the zero flag and clear the positive flag left
    // by the first execution.
    EXPECT_EQ(r, (AluRegisters{0, 3, 0, 0b1000, 2}));
    r = executeAlu(127, r, rng);
    EXPECT_LT(r.X, 4294967295.0);
    // Three executions took three draws, so the square is one draw times itself. A second draw
    // would give a different distribution and put the results above out of step with the sequence.
    EXPECT_EQ(rng.drawn(), 3);
    // no other code draws
    executeAlu(98, r, rng);
    // The returned registers are dropped, because only the draw counter matters here. The two
    // samples are a floating-point addition and the code that changes nothing.
    executeAlu(0, r, rng);
    EXPECT_EQ(rng.drawn(), 3);
}

// Registers may hold any double the arithmetic codes leave behind; no code may
// produce a flag word outside 0 to 15 or a non-finite Z from finite operands.
TEST(Alu, AnyFiniteOperandsGiveFiniteResults) {
    // The fixed seed repeats the same operands in each run, so a failure can be reproduced.
    SeededRandom source(12345);
    // Separate from the operand source, so draws made by the ALU cannot shift the operands of
    // later rounds.
    FixedSequenceRandom rng{0.25};
    // Edges where conversions and flags tend to go wrong: negative zero, both sides of the signed
    // and unsigned 32-bit limits, 2^53, where adding 1 is lost in a double, a value far outside
    // any pattern, and fractions.
    const double specials[] = {0, -0.0, 1, -1, 0x1p31, -0x1p31, 0x1p32 - 1, 0x1p32, 0x1p53, -0x1p60, 0.5, -2.75};
    for (int code = 0; code < kAluCodes; ++code) {
        for (int i = 0; i < 300; ++i) {
            // Called with k = 0, 1 and 2 for X, Y and Z. It draws before choosing the kind of
            // operand, so each call uses exactly one draw whichever branch it takes.
            auto pick = [&](int k) {
                const double u = source.next();
                // For any i exactly one of the three k values meets the condition, so each round
                // has one special operand and two ordinary ones. Its place moves: X for i = 0, Z
                // for i = 1, Y for i = 2. The draw is below 1, so the index is 0 to 11, matching
                // the twelve specials.
                if ((i + k) % 3 == 0) return specials[static_cast<int>(u * 12) % 12];
                // Whole numbers from -2^32 up to just below 2^32, so signed and unsigned patterns
                // both occur. A draw of 0.75 gives 2147483648, the first value beyond the signed
                // range.
                return std::floor((u - 0.5) * 0x1p33);
            };
            // A braced list is evaluated from left to right, so the draws go to X, Y, Z and the
            // flags in a fixed order; ordinary call arguments would not guarantee that. The flags
            // become 0 to 15, since 16 times a draw below 1 is truncated.
            const AluRegisters in{pick(0), pick(1), pick(2), static_cast<int>(source.next() * 16), 5};
            const AluRegisters out = executeAlu(code, in, rng);
            // Fatal, so the first bad result ends the sweep instead of filling the log from 300
            // rounds per code. Float overflow passes, as the infinity patterns are finite register
            // values.
            ASSERT_TRUE(std::isfinite(out.X) && std::isfinite(out.Y) && std::isfinite(out.Z)) << "code " << code;
            ASSERT_GE(out.ALUCCReg, 0) << "code " << code;
            ASSERT_LE(out.ALUCCReg, 15) << "code " << code;
        }
    }
}

// Repeated additions can carry a register past the double range; the ALU must
// still compute without undefined conversions and keep the flags a 4-bit word.
TEST(Alu, NonFiniteRegistersAreHandledSafely) {
    FixedSequenceRandom rng{0.25};
    // Both operands run through these four, sixteen pairs for each code. The 1.0 pairs a
    // non-finite operand with an ordinary one, so each side is also tried alone.
    const double odd[] = {INFINITY, -INFINITY, NAN, 1.0};
    for (int code = 0; code < kAluCodes; ++code)
        for (double x : odd)
            for (double y : odd) {
                // Z starts as NaN too, so codes that keep or read the old Z meet one even when X
                // and Y are both 1. The starting flags are a valid word, which lets codes that
                // leave the flags alone pass the limits below.
                const AluRegisters out = executeAlu(code, {x, y, NAN, 0b0101, 3}, rng);
                // Only the flag word is checked. Code 0 changes nothing and so hands infinities
                // and NaN straight back, and a NaN would not compare equal to itself.
                EXPECT_GE(out.ALUCCReg, 0) << "code " << code;
                EXPECT_LE(out.ALUCCReg, 15) << "code " << code;
            }
}

}  // namespace
}  // namespace tw

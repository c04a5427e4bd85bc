/*
 * Executes one operation of a 32-bit arithmetic unit: executeAlu takes a code and a register set
 * and returns the changed set. Registers hold numbers as doubles; an operation on bits takes the
 * 32-bit pattern, works on that and stores it back as a signed or unsigned number. Most cases set
 * Z and then derive the flags from Z, Y and X, so a case that also changes X or Y does so before
 * the flags are taken. Shifts and floating-point operations hand the flag rule other values in
 * place of these, such as an intermediate result or the exact result before limiting.
 */
#include "core/Alu.h"

#include "core/AluPatterns.h"
#include "core/BitField.h"
#include "core/ConditionCodes.h"
#include "core/NumberText.h"
#include "core/SingleFloat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace tw {

namespace {

using alu::storedUnsigned;
using alu::topBitIndex;

// Marks a result beyond the single range. The special outcomes carry it as their limited value,
// negated for the negative side.
constexpr double kTwoPow128 = kSingleOverflow;

double storedSigned(std::uint32_t p) { return signedValueOf(p); }
double floatValueOf(double reg) { return floatPatternToValue(patternOf(reg)); }

constexpr double kInt32Max = 2147483647.0;
constexpr double kInt32Min = -2147483648.0;

// The mantissa with its hidden bit: 2^23 + the low 23 bits.
double mantissaWithHiddenBit(double v) { return 8388608.0 + static_cast<double>(patternOf(v) & 0x7FFFFFu); }

// A pattern moved so that its top bit lands on bit 23 (bits leaving at the right
// are lost, zeros enter); a pattern without a set bit stays 0.
std::uint32_t alignToBit23(std::uint32_t p, int h) {
    // h is the index of the top set bit, with 32 meaning that there is none; that case has to
    // leave first, because the shift counts below would not fit it. The pattern 5 has h = 2 and
    // moves left by 21 to A00000H, while 3000000H has h = 25 and moves right by 2 to C00000H.
    if (h == 32) return p;
    return h >= 24 ? p >> (h - 23) : p << (23 - h);
}

// Z for the integer normalisations: small values are scaled up as numbers,
// large ones shifted down as the stored-signed pattern.
double scaleToBit23(double small, std::uint32_t p, int h) {
    if (h == 32) return 0.0;
    // Multiplying by a power of two is exact in a double: 5 with h = 2 becomes 5 * 2^21 =
    // 10485760. From bit 24 on the pattern is divided instead and the fraction dropped; with bit
    // 31 set the pattern counts as negative, and so does the result.
    if (h <= 23) return small * std::ldexp(1.0, 23 - h);
    return FixDbl(storedSigned(p) / std::ldexp(1.0, h - 23));
}

double factorial(double n) {
    double r = 1;
    // The loop does not run for 0 and 1, which both give 1.
    for (double k = 2; k <= n; ++k) r *= k;
    return r;
}

double doubleFactorial(double n) {
    double r = 1;
    // Steps down by two, so 7 gives 7 * 5 * 3 = 105, and 0 and 1 give 1.
    for (double k = n; k >= 2; k -= 2) r *= k;
    return r;
}

bool isWhole(double v) { return std::isfinite(v) && std::trunc(v) == v; }

// The exact result r and the result limited to the single range: Z is the
// pattern of `limited`, the flags compare the two.
struct FloatOutcome {
    double exact;
    double limited;
};

FloatOutcome computed(double r) {
    if (std::isnan(r)) return {0.0, kTwoPow128};  // never reached by the cases below; no NaN leaves here
    return {r, ClampToSingle(r)};
}
// Sets both halves by hand where there is no ordinary result: the first is what the flag rule sees
// as the result, the second becomes the pattern in Z.
FloatOutcome special(double a, double b) { return {a, b}; }

// y to the power e, or the special result where no real value exists.
// Computes the true power and leaves the limiting to the single range to the caller.
FloatOutcome power(double y, double e) {
    // Tested first, so 0 to the power 0 gives 1. A zero base with a negative exponent and a
    // negative base with a fractional exponent have no real result and take the marker.
    if (e == 0) return computed(1.0);
    if (y == 0) return e > 0 ? computed(0.0) : special(y, kTwoPow128);
    if (y < 0 && !isWhole(e)) return special(y, kTwoPow128);
    double r = std::pow(y, e);
    // A true result too small for a double is still not zero: keep it visible as an underflow.
    if (r == 0) r = std::copysign(0x1.0p-1074, y < 0 && std::fmod(e, 2.0) != 0 ? -1.0 : 1.0);
    return computed(r);
}

// The e-th root of y; odd roots of negative numbers are real, even ones are not.
FloatOutcome root(double y, double e) {
    if (e == 0) return special(y, kTwoPow128);
    if (y < 0) {
        if (!isWhole(e) || std::fmod(e, 2.0) == 0) return special(y, kTwoPow128);
        // Takes the root of the magnitude and puts the sign back: the third root of -8 is the
        // negated third root of 8, about -2. It starts from the exact half, so that the limiting
        // is applied once, to the final value.
        return computed(-power(-y, 1.0 / e).exact);
    }
    // A zero y with a negative e ends in power() as a zero base with a negative exponent and gets
    // the marker there.
    return power(y, 1.0 / e);
}

// The underflow side keeps the smallest normal as its result, as stored programs expect.
FloatOutcome twoToThe(double n) {
    // 2^128 is the first power above the single range and 2^-126 is the smallest normal single. At
    // both ends the exponent n itself goes to the flag rule as the exact result.
    if (n >= 128) return special(n, kTwoPow128);
    if (n <= -126) return special(n, kSmallestNormalSingle);
    return computed(std::exp2(n));
}

// Y is the first operand and X the second. Some codes read only one of them, and the constants
// from 117 to 123 read neither. The caller turns the limited half into a pattern and gives both
// halves to the flag rule.
FloatOutcome floatOperation(int code, double fY, double fX) {
    switch (code) {
    case 98: return computed(fY + fX);
    case 99: return computed(fY - fX);
    case 100: return computed(fY * fX);
    case 101:
        if (fX != 0) return computed(fY / fX);
        // Only a positive dividend takes the positive marker; zero goes with the negative ones.
        return special(fY, fY > 0 ? kTwoPow128 : -kTwoPow128);
    case 102: return computed(std::fabs(fY));
    case 103: return computed(fY > 0 ? 1.0 : (fY < 0 ? -1.0 : 0.0));
    case 104: {
        const double n = FixDbl(fY);
        // 34! is about 2.95E38 and still fits a single, while 35! is about 1.03E40 and does not.
        if (n >= 35 || n < 0) return special(n, kTwoPow128);
        return computed(factorial(n));
    }
    case 105: return computed(fY * fY);
    case 106:
        if (fY >= 0) return computed(std::sqrt(fY));
        return special(fY, kTwoPow128);
    case 107: return twoToThe(fY);
    case 108:
        // The bounds are the logarithms of the single range: ln(2^-126) is about -87.3365 and
        // ln(2^128) about 88.7228.
        if (fY <= -87.33654474 || fY >= 88.722839) return special(fY, fY > 0 ? kTwoPow128 : kSmallestNormalSingle);
        return computed(std::exp(fY));
    case 109:
        if (fY > 0) return computed(std::log(fY));
        return special(fY, -kTwoPow128);
    case 110: return power(fY, fX);
    case 111: return root(fY, fX);
    case 112:
        if (fY == 0) return special(0.0, kTwoPow128);
        return computed(1.0 / fY);
    case 113: return computed(std::sin(fY));
    case 114: return computed(std::cos(fY));
    case 115: {
        if (std::cos(fY) != 0) return computed(std::tan(fY));
        const double s = std::sin(fY);
        return special(s, s > 0 ? kTwoPow128 : -kTwoPow128);
    }
    case 116: return computed(std::atan(fY));  // defined for every argument
    case 117: return computed(4.0 * std::atan(1.0));
    case 118: return computed(std::exp(1.0));
    case 119: return computed(kTwoPow128);
    case 120: return computed(-kTwoPow128);
    case 121: return computed(1.0);
    case 122: return computed(std::numbers::ln2);
    case 123: return computed(std::numbers::ln10);
    // Takes its exponent from X and cuts it to a whole number first, where code 107 uses Y with
    // its fraction.
    case 124: return twoToThe(FixDbl(fX));
    case 125: {
        const double n = FixDbl(fX);
        if (n >= 35 || n < 0) return special(0.0, kTwoPow128);
        return computed(factorial(n));
    }
    case 126: {
        const double n = FixDbl(fX);
        // Larger n are computed as doubles here; products above the single range, from n = 57 on,
        // are limited by computed() while the exact half keeps the true size.
        if (n >= 121 || n < 0) return special(0.0, kTwoPow128);
        return computed(doubleFactorial(n));
    }
    default: return computed(0.0);
    }
}

// Shifts and rotates: Z, the intermediate value Y1 whose sign or parity tells
// the last bit moved out, and the count byte that the flag rule reads.
void shiftOrRotate(int code, AluRegisters& r) {
    // The low six bits of the count byte are the count and the top two bits choose the mode: 85H
    // means 5 places in mode 80H.
    const std::uint32_t c = patternOf(r.X) & 0xFFu;
    const int n = static_cast<int>(c & 0x3Fu);
    const std::uint32_t mode = c & 0xC0u;
    const std::uint32_t y = patternOf(r.Y);
    double z = 0;
    double y1 = 0;

    switch (code) {
    case 12:  // SHL
        if (n == 0) {
            z = y1 = storedSigned(y);
        } else if (n <= 32) {
            // Shifting by n - 1 and then by 1 leaves the last bit to go out in bit 31 of the
            // intermediate value, where the sign shows it. With Y = 40000001H and n = 2 the
            // intermediate is 80000002H and Z is 4. The split also keeps a count of 32 within the
            // shift range of C++. Larger counts leave both values at 0.
            const std::uint32_t inter = y << (n - 1);
            y1 = storedSigned(inter);
            z = storedSigned(inter << 1);
        }
        break;
    case 13:  // SHR
        if (n == 0) {
            z = y1 = storedSigned(y);
        } else if (n <= 32) {
            // These two modes copy the sign in at every step. 80000000H shifted by 4 in mode 80H
            // gives the intermediate F0000000H and then F8000000H. The last bit to go out is bit 0
            // of the intermediate, so its parity shows it.
            const bool arithmeticFirst = mode == 0x80u || mode == 0xC0u;
            const std::uint32_t inter = arithmeticFirst
                ? static_cast<std::uint32_t>(static_cast<std::int32_t>(y) >> (n - 1))
                : y >> (n - 1);
            y1 = storedSigned(inter);
            const std::uint32_t entering = mode != 0 ? (inter & 0x80000000u) : 0u;
            z = storedSigned((inter >> 1) | entering);
        } else {
            z = y1 = r.Y < 0 ? -1.0 : 0.0;  // the sign of the value, not bit 31 of the pattern
        }
        break;
    case 17:  // ROL
    case 18:  // ROR
    {
        const bool left = code == 17;
        if (mode == 0) {
            const std::uint32_t p = left ? std::rotl(y, n & 31) : std::rotr(y, n & 31);
            // A plain rotate has no separate intermediate value, so the flag rule gets the result
            // twice.
            z = y1 = storedSigned(p);
        } else if (mode == 0x40u) {
            const int first = (n + 31) % 32;  // (n - 1) mod 32; a count of 0 rotates by 31 then 1: no change
            const std::uint32_t inter = left ? std::rotl(y, first) : std::rotr(y, first);
            y1 = storedSigned(inter);
            z = storedSigned(left ? std::rotl(inter, 1) : std::rotr(inter, 1));
        } else {
            // Through the overflow flag: a 33-bit string rotated by n mod 33.
            constexpr std::uint64_t mask33 = (std::uint64_t{1} << 33) - 1;
            // The masked flag enters the 33-bit string without being shifted down, which needs the
            // overflow flag to be worth 0 or 1.
            const std::uint64_t flag = static_cast<std::uint64_t>(r.ALUCCReg & kFlagOverflow);
            const int k = n % 33;
            if (left) {
                // flag, then Y: the flag is bit 32 of the string
                const std::uint64_t s = flag << 32 | y;
                const std::uint64_t rotated = ((s << k) | (s >> (33 - k))) & mask33;
                z = storedSigned(static_cast<std::uint32_t>(rotated));
                // The new flag is bit 32 of the string, and moving it down by one makes it the
                // sign of y1. Y = 80000000H with a clear flag, rotated by 1, gives Z = 0 and a
                // negative y1.
                y1 = storedSigned(static_cast<std::uint32_t>(rotated >> 1));
            } else {
                // Y, then the flag: the flag is bit 0 of the string
                const std::uint64_t s = static_cast<std::uint64_t>(y) << 1 | flag;
                const std::uint64_t rotated = ((s >> k) | (s << (33 - k))) & mask33;
                z = storedSigned(static_cast<std::uint32_t>(rotated >> 1));
                // The new flag is bit 0 of the string, so the parity of the two low bits shows it.
                // Y = 1 with a clear flag, rotated by 1, gives Z = 0 and y1 = 1.
                y1 = static_cast<double>(rotated & 3u);
            }
        }
        break;
    }
    default: break;
    }

    r.Z = z;
    // The intermediate value stands in the place of Y and the count byte in the place of X; the
    // registers Y and X themselves stay unchanged. The old flags go in too, and the rotate above
    // has already read its flag from them.
    r.ALUCCReg = SetCCFlags(code, z, y1, static_cast<double>(c), r.ALUCCReg);
}

// Bit-field operations on Y at the position and count that X packs as
// (count - 1 | position): both 16-bit fields, taken in 32-bit arithmetic.
double bitField(int code, double x, double y) {
    // X = 00070004H means position 4 and count 8. The 1 is added in 32 bits, so FFFFH in the upper
    // half gives 65536 and does not wrap to 0.
    const std::uint32_t px = patternOf(x);
    const std::uint32_t position = px & 0xFFFFu;
    const std::uint32_t count = (px >> 16) + 1;  // 1 to 65536
    const std::uint32_t p = patternOf(y);
    switch (code) {
    case 30: return storedSigned(clearBitField(p, position, count));
    case 31: return storedSigned(setBitField(p, position, count));
    case 32: return storedSigned(invertBitField(p, position, count));
    default: return storedSigned(getBitField(p, position, count));
    }
}

double bitOperation(int code, std::uint32_t y, std::uint32_t x) {
    switch (code) {
    case 20: return storedSigned(y & x);
    case 21: return storedSigned(~(y & x));
    case 22: return storedSigned(y | x);
    case 23: return storedSigned(~(y | x));
    case 24: return storedSigned(y ^ x);
    default: return storedSigned(~(y ^ x));
    }
}

// The value modulo 2^36 read back as a 36-bit two's-complement number (nine hex digits).
double reduce36(double v) {
    const auto r = static_cast<std::int64_t>(lowBitsOf(v, 36));
    // The upper half of the range stands for negative numbers: -1 has the low bits FFFFFFFFFH,
    // which is at least 2^35, and subtracting 2^36 gives -1 again.
    return static_cast<double>(r >= (std::int64_t{1} << 35) ? r - (std::int64_t{1} << 36) : r);
}

}  // namespace

AluRegisters executeAlu(int code, const AluRegisters& in, RandomSource& rng) {
    // Only seven bits of the code count, so 130 runs as 2. The work is done on a copy, and the
    // caller's registers stay as they were.
    code &= 0x7F;
    AluRegisters r = in;
    // Holds the registers by reference and so reads them as they stand at the call. A case has to
    // finish Z, Y and X before calling it.
    auto flags = [&r, code] { r.ALUCCReg = SetCCFlags(code, r.Z, r.Y, r.X, r.ALUCCReg); };

    switch (code) {
    // Codes 0 to 3 at most move X and Y; Z and the flags stay untouched. The moves copy the source
    // before clearing it.
    case 0: break;
    case 1: std::swap(r.X, r.Y); break;
    case 2: r.Y = r.X; r.X = 0; break;
    case 3: r.X = r.Y; r.Y = 0; break;
    case 4: r.Z = r.X; flags(); break;
    case 5: r.Z = r.Y; flags(); break;
    // Sums and differences stay doubles and are not wrapped to 32 bits here: 2147483647 + 1 leaves
    // 2147483648 in Z, so the flag rule gets the true value.
    case 6: r.Z = r.Y + 1; flags(); break;
    case 7: r.Z = r.Y + 2; flags(); break;
    case 8: r.Z = r.Y - 1; flags(); break;
    case 9: r.Z = r.Y - 2; flags(); break;
    case 10: r.Z = r.Y + r.X; flags(); break;
    case 11:
    case 26: r.Z = r.Y - r.X; flags(); break;
    case 12:
    case 13:
    case 17:
    case 18: shiftOrRotate(code, r); break;
    case 14: {
        const double product = r.X * r.Y;
        // The product saturates and does not wrap: 65536 * 65536 gives 2147483647.
        r.Z = product > kInt32Max ? kInt32Max : (product < kInt32Min ? kInt32Min : product);
        flags();
        break;
    }
    case 15:
    case 16:
        if (r.X != 0) {
            const double q = FixDbl(r.Y / r.X);
            // The remainder is built from the same whole quotient: 7 by 2 gives 3 and 7 - 2 * 3 =
            // 1.
            r.Z = code == 15 ? q : r.Y - r.X * q;
        } else {
            // Division by zero gives the same limits for quotient and remainder: the largest value
            // for a positive Y, the smallest for zero or a negative Y.
            r.Z = r.Y > 0 ? kInt32Max : kInt32Min;
        }
        flags();
        break;
    case 19: r.Z = storedSigned(~patternOf(r.Y)); flags(); break;
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25: r.Z = bitOperation(code, patternOf(r.Y), patternOf(r.X)); flags(); break;
    // Each operand is reduced on its own; the difference is not reduced again.
    case 27: r.Z = reduce36(r.Y) - reduce36(r.X); flags(); break;
    case 28:  // the value of X, not its pattern, decides whether to swap
        if (r.X != 0) r.Z = storedSigned(swapBitField(patternOf(r.Y), patternOf(r.X) & 31u, 1));
        flags();
        break;
    case 29:
        if (r.X != 0)
            r.Z = storedSigned(swapBitField(patternOf(r.Y), 8 * (patternOf(r.X) & 3u), 8));
        flags();
        break;
    case 30:
    case 31:
    case 32:
    case 33: r.Z = bitField(code, r.X, r.Y); flags(); break;
    // Joins two low bytes with X on top: X = 12H and Y = 34H give 1234H. The next case does the
    // same with 16-bit halves.
    case 34: r.Z = static_cast<double>((patternOf(r.X) & 0xFFu) * 256u + (patternOf(r.Y) & 0xFFu)); flags(); break;
    case 35: r.Z = storedSigned((patternOf(r.X) & 0xFFFFu) << 16 | (patternOf(r.Y) & 0xFFFFu)); flags(); break;
    case 36: {
        const int n = static_cast<int>(patternOf(r.Z) & 31u);
        // Z supplies the split point before it is overwritten. A value of 8 gives the mask FFH, so
        // the low byte comes from Y and the rest from X; 0 takes everything from X.
        const std::uint32_t low = n == 0 ? 0u : (1u << n) - 1u;
        r.Z = storedSigned((patternOf(r.X) & ~low) | (patternOf(r.Y) & low));
        flags();
        break;
    }
    case 37: {
        const int n = static_cast<int>(patternOf(r.X) & 31u);
        // Keeps the pattern of Y, because all three registers are overwritten below. X = 8 and Y =
        // 1234H leave 34H in Z and Y and 12H in X.
        const std::uint32_t s = patternOf(r.Y);
        r.Z = storedUnsigned(n == 0 ? 0u : s & ((1u << n) - 1u));
        r.X = static_cast<double>(static_cast<std::int32_t>(s) >> n);  // sign-extended upper part
        r.Y = r.Z;
        flags();
        break;
    }
    case 55: r.X = 23; r.Z = r.X; flags(); break;
    case 56: r.X = 31; r.Z = r.X; flags(); break;
    case 57: r.X = 128; r.Z = r.X; flags(); break;
    case 58: r.Z = storedSigned(1u << (patternOf(r.X) & 31u)); flags(); break;
    case 59: {
        std::uint32_t n = patternOf(r.X) & 63u;
        if (n > 32) n = 32;
        // A count of 4 gives 0FH. The full mask for 32 is written out because shifting a 32-bit
        // value by 32 is undefined in C++.
        r.Z = storedSigned(n == 32 ? 0xFFFFFFFFu : (1u << n) - 1u);
        flags();
        break;
    }
    case 60: {
        // Codes 60 to 63 move the condition codes themselves, so the flag rule is not run over
        // them. This one sets both flag registers from the low four bits of Y.
        const int v = static_cast<int>(patternOf(r.Y) & 15u);
        r.ALUCCReg = v;
        r.CCReg = v;
        r.Z = v;
        break;
    }
    case 61: r.CCReg = r.ALUCCReg; r.Z = r.ALUCCReg; break;
    case 62: r.Z = r.ALUCCReg; break;
    case 63: r.ALUCCReg = r.CCReg; r.Z = r.CCReg; break;
    case kAluIrqEnter:
    case kAluIrqExit: break;
    case 66: r.Z = storedSigned(patternToBCD(patternOf(r.Y), static_cast<int>(patternOf(r.X) & 3u))); flags(); break;
    case 67: r.Z = storedSigned(bcdToPattern(patternOf(r.Y))); flags(); break;
    case 68:
    case 71: {
        // Code 71 looks at the magnitude, so -8 gives bit 3, while code 68 finds bit 31 in the
        // same number. A value without a set bit gives -1.
        const double v = code == 71 && r.Y < 0 ? -r.Y : r.Y;
        const int h = topBitIndex(patternOf(v));
        r.Z = h == 32 ? -1 : h;
        flags();
        break;
    }
    case 69: {
        const std::uint32_t p = patternOf(r.Y);
        const int h = topBitIndex(p);
        r.Z = scaleToBit23(r.Y, p, h);
        // X receives the number of places moved, negative for a move to the right. Y = 5 gives Z =
        // 10485760 and X = 21, and Z is Y times 2^X.
        r.X = h == 32 ? 0 : 23 - h;
        flags();
        break;
    }
    case 70: r.Z = r.X + 127; flags(); break;
    case 72: {
        const double v = r.Y >= 0 ? r.Y : 1 - r.Y;
        const std::uint32_t p = patternOf(v);
        const int h = topBitIndex(p);
        r.Z = scaleToBit23(storedSigned(p), p, h);
        r.X = 23 - h;
        flags();
        break;
    }
    case 73: r.Z = r.Y >= 0 ? 0 : 1; flags(); break;
    case 74: {
        // The sign and the magnitude are taken first, because Y ends up holding the mantissa. Y =
        // 10 gives Z = 0 for the sign, X = 3 for the exponent and Y = 10 * 2^20 = 10485760.
        const bool negative = r.Y < 0;
        const double v = negative ? -r.Y : r.Y;
        const std::uint32_t p = patternOf(v);
        r.Z = negative ? 1 : 0;
        r.X = v > 0 ? std::floor(std::log(v) / std::log(2.0)) : 0;
        r.Y = scaleToBit23(storedSigned(p), p, topBitIndex(p));
        flags();
        break;
    }
    case 75:
        // Packs sign, exponent and mantissa into a single. With Z = 0, X = 3 and Y = 10485760 the
        // exponent field is 130, the mask drops the hidden bit 23, and the pattern is 41200000H,
        // which is 10.0.
        r.Z = storedUnsigned((patternOf(r.Z) & 1u) << 31 | (patternOf(r.X + 127) & 0xFFu) << 23 |
                             (patternOf(r.Y) & 0x7FFFFFu));
        flags();
        break;
    case 76: r.Z = storedSigned(valueToFloatPattern(r.Y)); flags(); break;
    // Nothing is masked off, so the sign bit stays above the eight exponent bits.
    case 77: r.Z = storedUnsigned(patternOf(r.Y) >> 23); flags(); break;
    case 78: r.Z = mantissaWithHiddenBit(r.Y); flags(); break;
    case 79: r.Z = static_cast<double>((patternOf(r.X) >> 7) & 1u); flags(); break;
    case 80: r.Z = r.X - 127; flags(); break;
    case 81: {
        const std::uint32_t s = patternOf(r.Y);
        // Exponent field 127 turns the mantissa bits into a single from 1 up to 2. C1200000H,
        // which is -10.0, gives X = 3FA00000H (1.25), Y = -1 and Z = 3.
        r.X = storedUnsigned(0x3F800000u | (s & 0x7FFFFFu));
        r.Y = (s & 0x80000000u) ? -1 : 1;
        r.Z = static_cast<double>((s >> 23) & 0xFFu) - 127;
        flags();
        break;
    }
    case 82: {
        const std::uint32_t p = patternOf(r.Y);
        const int h = topBitIndex(p);
        if (h == 32) {
            r.Z = 0;
        } else {
            r.Z = h - 23;
            r.Y = storedSigned(alignToBit23(p, h));
            // The exponent in X makes up for the move of Y: Y = 2^24 with X = 5 becomes 2^23 with
            // X = 6. A Y without a set bit leaves both registers alone.
            r.X = r.X + r.Z;
        }
        flags();
        break;
    }
    case 83: r.Z = mantissaWithHiddenBit(r.Y) + mantissaWithHiddenBit(r.X); flags(); break;
    case 84: r.Z = mantissaWithHiddenBit(r.Y) - mantissaWithHiddenBit(r.X); flags(); break;
    // The mantissas are scaled by 2^23, so one factor is divided out again: 1.5 * 1.5 gives
    // 18874368, which is 2.25 * 2^23.
    case 85: r.Z = FixDbl(mantissaWithHiddenBit(r.Y) * mantissaWithHiddenBit(r.X) / 8388608.0); flags(); break;
    // Scales up before dividing, so the quotient keeps its 23 fraction bits. The divisor is at
    // least 2^23 because of its hidden bit and so cannot be zero.
    case 86: r.Z = FixDbl(8388608.0 * mantissaWithHiddenBit(r.Y) / mantissaWithHiddenBit(r.X)); flags(); break;
    case 87: {
        const std::uint32_t p = patternOf(r.Y);
        const int h = topBitIndex(p);
        if (h < 32) r.X = 23 - h + alu::signedByte(patternOf(r.X)) + 127;
        r.Y = storedSigned(alignToBit23(p, h));
        r.Z = storedSigned((patternOf(r.Z) & 1u) << 31 | (patternOf(r.X) & 0xFFu) << 23 |
                           (patternOf(r.Y) & 0x7FFFFFu));
        flags();
        break;
    }
    case 88: r.Z = alu::signedByte(patternOf(r.X)) + alu::signedByte(patternOf(r.Y)) + 127; flags(); break;
    case 89: r.Z = alu::signedByte(patternOf(r.Y)) - alu::signedByte(patternOf(r.X)) + 127; flags(); break;
    case 90:
        // Both exponents carry the bias 127, so one bias is taken off again: 130 + 128 - 127 =
        // 131, which stands for 3 + 1 = 4.
        r.Z = static_cast<double>(patternOf(r.X) & 0xFFu) + static_cast<double>(patternOf(r.Y) & 0xFFu) - 127;
        flags();
        break;
    case 91:
        r.Z = static_cast<double>(patternOf(r.Y) & 0xFFu) - static_cast<double>(patternOf(r.X) & 0xFFu) + 128;
        flags();
        break;
    case 92:
    case 93: {
        const double fY = floatValueOf(r.Y);
        const double fX = floatValueOf(r.X);
        const double d = code == 92 ? fY - fX : std::fabs(fY) - std::fabs(fX);
        r.Z = storedUnsigned(valueToFloatPattern(d));
        // The flags come from the double difference and not from Z, which holds a float pattern
        // that would read as another number.
        r.ALUCCReg = SetCCFlags(code, d, r.Y, r.X, r.ALUCCReg);
        break;
    }
    case 94:
    case 95: {
        const double fY = floatValueOf(r.Y);
        const double fX = floatValueOf(r.X);
        // Compares the float values but exchanges the register contents unchanged. The larger one
        // ends in Y and Z, by magnitude for code 94 and by signed value for code 95; equal
        // operands stay in place.
        const bool exchange = code == 94 ? std::fabs(fX) > std::fabs(fY) : fX > fY;
        if (exchange) std::swap(r.X, r.Y);
        r.Z = r.Y;
        flags();
        break;
    }
    // Flipping bit 31 negates a single without touching the rest: 3F800000H becomes BF800000H.
    case 96: r.Z = storedSigned(patternOf(r.Y) ^ 0x80000000u); flags(); break;
    case 97: r.Z = FixDbl(floatValueOf(r.Y)); flags(); break;
    case 127: {
        // The random value goes into X as well as Z, so the old X is lost.
        r.X = randomRegisterValue(rng);
        r.Z = r.X;
        flags();
        break;
    }
    default:
        if (code >= 38 && code <= 54) {
            // Codes 38 to 54 load the constants 0 to 16 into X and Z.
            r.X = code - 38;
            r.Z = r.X;
            flags();
        } else if (code >= 98 && code <= 126) {
            const FloatOutcome f =
                floatOperation(code, floatValueOf(r.Y), floatValueOf(r.X));
            // Z gets the limited value, while the flag rule below gets the exact one as the result
            // and the limited one in the place of Y.
            r.Z = storedSigned(valueToFloatPattern(f.limited));
            // From 117 on the result also replaces X. Codes 124 to 126 take their operand from X,
            // which is why the operation has to be computed first.
            if (code >= 117) r.X = r.Z;
            r.ALUCCReg = SetCCFlags(code, f.exact, f.limited, r.X, r.ALUCCReg);
        }
        break;
    }
    return r;
}

}  // namespace tw

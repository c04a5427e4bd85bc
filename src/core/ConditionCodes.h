#pragma once
// The ALU flag word and the rule that derives it from an operation's result.
namespace tw {

// Bits of ALUCCReg, MCARCCReg, CCReg and MaskeWert.
inline constexpr int kFlagZero = 8;
inline constexpr int kFlagPositive = 4;
inline constexpr int kFlagNegative = 2;
inline constexpr int kFlagOverflow = 1;

// The flags after ALU code `code` (already reduced And 7FH) with the values the
// operation passes as z, y and x; `currentFlags` is ALUCCReg before the
// operation, returned unchanged by the codes that keep the flags.
int SetCCFlags(int code, double z, double y, double x, int currentFlags);

}  // namespace tw

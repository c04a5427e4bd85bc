#pragma once
// Building the blank machine.
namespace tw {

// AktMikrocode := the blank word.
void Init_Akt_Mikrocode();
// The remark of every ROM word := the remark skeleton.
void Init_ROMBemerkungen();
// Blank current word, blank ROM (addresses 000H to 3FFH, mnemonics "OpCode kkH"), zeroed RAM.
void Init_ROM_RAM();

}  // namespace tw

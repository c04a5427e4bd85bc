#pragma once
// A blank machine as the main window's start leaves it: every word blank with its
// own address and its segment's "OpCode SSH" mnemonic, the ALU names built.
#include "core/NumberText.h"
#include "core/AluTexts.h"
#include "core/MachineState.h"
#include "romeditor/WordText.h"

#include <gtest/gtest.h>

namespace tw::testing {

inline void fillBlankRom() {
    auto& rom = machine().MikroROM;
    for (int i = 0; i < static_cast<int>(kRomWords); ++i) {
        MikroCodeWort w = blankMicrocodeWord();
        w.Adresse = IntToBaseStr(i, 16, 3) + "H";
        w.Mnemonik = "OpCode " + IntToBaseStr(i / 4, 16, 2) + "H";
        rom[static_cast<std::size_t>(i)] = w;
    }
}

class BlankMachine : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        Init_ALUOperationen();
        Init_MCAROperationen(0);
        fillBlankRom();
        machine().DatenGeaendert = 0;
    }
    void TearDown() override { resetMachineToProgramStart(); }
    static MikroCodeWort& word(int i) { return machine().MikroROM[static_cast<std::size_t>(i)]; }
};

}  // namespace tw::testing

#pragma once
// A blank machine as the main window's start leaves it: every word blank with its
// own address and its segment's "OpCode SSH" mnemonic, the ALU names built.
#include "core/AluTexts.h"
#include "core/MachineInit.h"
#include "core/MachineState.h"
#include "romeditor/WordText.h"

#include <gtest/gtest.h>

namespace tw::testing {

class BlankMachine : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        Init_ALUOperationen();
        Init_MCAROperationen(0);
        Init_ROM_RAM();
        machine().DatenGeaendert = 0;
    }
    void TearDown() override { resetMachineToProgramStart(); }
    static MikroCodeWort& word(int i) { return machine().MikroROM[static_cast<std::size_t>(i)]; }
};

}  // namespace tw::testing

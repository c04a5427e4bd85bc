/*
 * Gives the RAM editor tests a loaded model whose questions are answered by a script and whose
 * dialog updates end up in a list. Setup connects the updater and the questions before loading the
 * model, and teardown disconnects the updater again. Helpers fill and read cells directly in the
 * shared machine, bypassing the model, so its texts do not follow until it reloads, refreshes or
 * rewrites the row.
 */
#pragma once
// A loaded RAM editor model over the blank machine, with scripted answers to
// its questions and a record of the chip dialogs it asked to update.
#include "core/ChipDialogUpdates.h"
#include "rameditor/RamEditorModel.h"
#include "romeditor/RomFixture.h"

#include <string>
#include <vector>

namespace tw::testing {

// Gives one preset answer to all three questions and records them in order. The arguments are cell
// addresses, written in decimal: a move from row 3 to row 9 reads "move 24 72".
struct ScriptedRamQuestions : RamEditorQuestions {
    bool answer = true;
    std::vector<std::string> asked;  // "move 16 40", "copy ...", "reset 64"
    bool confirmMove(int s, int t) override { return record("move", s, t); }
    bool confirmCopy(int s, int t) override { return record("copy", s, t); }
    bool confirmReset(int a) override {
        asked.push_back("reset " + std::to_string(a));
        return answer;
    }
    bool record(const char* what, int s, int t) {
        asked.push_back(std::string(what) + " " + std::to_string(s) + " " + std::to_string(t));
        return answer;
    }
};

class RamEditorTest : public BlankMachine {
protected:
    void SetUp() override {
        BlankMachine::SetUp();
        setChipDialogUpdater([this](ChipDialog d) { updated.push_back(chipDialogName(d)); });
        model.setQuestions(&questions);
        model.load();
    }
    void TearDown() override {
        // The updater holds a pointer to this fixture, so it must go before the fixture is
        // destroyed.
        setChipDialogUpdater(nullptr);
        BlankMachine::TearDown();
    }
    static ExtRAMZelle& cell(int i) { return machine().ExtRAM[static_cast<std::size_t>(i)]; }
    // Row `row` holds 8 * row + i + 1 in byte i.
    static void numberRow(int row) {
        // Values are non-zero and differ between rows, so a misplaced row shows. They fit a byte
        // up to row 30; row 31 would end in 256.
        for (int i = 0; i < 8; ++i) cell(8 * row + i).Wert = static_cast<std::int16_t>(8 * row + i + 1);
    }
    static std::vector<int> rowValues(int row) {
        std::vector<int> values;
        for (int i = 0; i < 8; ++i) values.push_back(cell(8 * row + i).Wert);
        return values;
    }
    std::string boxes() const {
        std::string all;
        for (int i = 0; i < kByteBoxes; ++i) all += model.byteBox(i) + (i < 7 ? " " : "");
        return all;
    }
    // Follows a user's steps: focus, typing, leaving the box. Focus comes first because it brings
    // the boxes back to the current row.
    void typeInto(int box, std::string_view text) {
        model.byteBoxFocused(box);
        model.setByteBoxText(box, text);
        model.validateByteBox(box);
    }

    RamEditorModel model;
    ScriptedRamQuestions questions;
    std::vector<std::string> updated;
};

}  // namespace tw::testing

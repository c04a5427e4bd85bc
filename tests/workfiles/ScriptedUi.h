/*
 * Takes the user's place in tests: the overrides note what they were shown in public vectors and
 * counters, and questions get the answer the test set beforehand, so no dialog opens. Nothing is
 * cleared between calls, so a test that counts warnings over several saves must empty the vector
 * itself.
 */
#pragma once
// A work-file UI that answers as a test says and records what it was asked.
#include "workfiles/WorkFileUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw::testing {

class ScriptedUi : public WorkFileUi {
public:
    PromptAnswer answer = PromptAnswer::Cancel;
    std::string fileToChoose;  // "" cancels the dialog

    std::vector<std::string> questions;
    std::vector<std::string> questionTexts;
    std::vector<std::string> dialogTitles;
    std::vector<std::string> warnings;
    int nameChanges = 0;
    // Goes up on setBusy(true) and down on setBusy(false), so it is back at 0 when the calls
    // balance.
    int busyDepth = 0;

    bool replaceAnswer = false;
    std::vector<std::string> yesNoQuestions;
    bool askYesNo(const std::string& title, const std::string& text) override {
        yesNoQuestions.push_back(title + "|" + text);
        return replaceAnswer;
    }
    PromptAnswer askYesNoCancel(const std::string& title, const std::string& text) override {
        questions.push_back(title);
        questionTexts.push_back(text);
        return answer;
    }
    std::string chooseFileToSave(const FileDialogRequest& request) override {
        dialogTitles.push_back(request.title);
        // A mismatch is recorded as a failure, but the call still returns the scripted path.
        EXPECT_EQ(request.defaultSuffix, "ROM");
        EXPECT_TRUE(request.confirmOverwrite);
        return fileToChoose;
    }
    void showWarning(const std::string& title, const std::string& text) override { warnings.push_back(title + "|" + text); }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void workNameChanged() override { ++nameChanges; }
};

}  // namespace tw::testing

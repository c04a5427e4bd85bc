#pragma once
// Main-window services and work-file prompts for window tests: they show
// nothing, record the information boxes and answer questions as set.
#include "mainwindow/gui/MainWindowServices.h"
#include "workfiles/WorkFileUi.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw::testing {

struct QuietServices : MainWindowServices {
    struct Box {
        std::string title;
        std::string text;
    };
    std::vector<Box> boxes;
    bool answerYes = false;

    void showInformation(std::string_view title, std::string_view text) override {
        boxes.push_back({std::string(title), std::string(text)});
    }
    bool askYesNo(std::string_view, std::string_view) override { return answerYes; }
    void showHelp(std::string_view) override {}
    void closeAllHelp() override {}
    void showAbout(QWidget*) override {}
    void storeLanguage(int) override {}
    void loadToolTips(QWidget&) override {}
    void centre(QWidget&) override {}
    void printerSetup(QWidget*) override {}
    std::string chooseWorkToOpen(QWidget*, std::string_view) override { return {}; }
    void closingWait() override {}
    // A test process runs on after a main window closes.
    bool programEnded = false;
    void endProgram() override { programEnded = true; }
};

struct QuietWorkUi : WorkFileUi {
    PromptAnswer askYesNoCancel(const std::string&, const std::string&) override { return PromptAnswer::No; }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    std::string chooseFileToSave(const FileDialogRequest&) override { return {}; }
    void showWarning(const std::string&, const std::string&) override {}
};

}  // namespace tw::testing

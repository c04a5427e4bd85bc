#pragma once
// What the main window asks of the user and of the rest of the program, in
// one seam: its questions and message boxes (tests answer them), help, the
// about box, the language setting, the tool tips and the closing wait.
#include "core/UserPrompts.h"

#include <string>
#include <string_view>

class QWidget;

namespace tw {

class MainWindowServices : public UserPrompts {
public:
    // Yes/No question with the question icon; true only for Yes.
    virtual bool askYesNo(std::string_view title, std::string_view text) = 0;
    virtual void showHelp(std::string_view topic) = 0;  // "" for the start page
    virtual void closeAllHelp() = 0;
    virtual void showAbout(QWidget* owner) = 0;
    virtual void storeLanguage(int sprache) = 0;
    virtual void loadToolTips(QWidget& mainWindow) = 0;
    virtual void centre(QWidget& window) = 0;
    virtual void printerSetup(QWidget* owner) = 0;
    // Open dialog for a work's .ROM file (must exist); "" when cancelled.
    virtual std::string chooseWorkToOpen(QWidget* owner, std::string_view title) = 0;
    // The one-second wait before the program ends.
    virtual void closingWait() = 0;
    // Ends the program's event loop once the main window has closed.
    virtual void endProgram() = 0;
};

// The services of the running program (message boxes, help windows, QSettings).
MainWindowServices& defaultMainWindowServices();

}  // namespace tw

#pragma once
// The seam between the work-file logic and the windows: message boxes, the
// save dialog and the busy pointer. The GUI implements it with QMessageBox
// and QFileDialog (workfiles/gui/QtWorkFileUi.h); tests answer it.
#include <string>

namespace tw {

enum class PromptAnswer { Yes, No, Cancel };

struct FileDialogRequest {
    std::string title;          // empty: no title (a language other than 0 and 1)
    std::string filterName;     // "Quimbrel"
    std::string filterPattern;  // "*.ROM"
    std::string defaultSuffix;  // "ROM", appended to a name typed without extension
    bool confirmOverwrite = true;
};

class WorkFileUi {
public:
    virtual ~WorkFileUi() = default;

    // Modal question with the question icon and Yes, No, Cancel; Escape and
    // the close button answer Cancel. Texts are UTF-8, lines broken by CR LF.
    virtual PromptAnswer askYesNoCancel(const std::string& title, const std::string& text) = 0;

    // Modal question with Yes and No, No the default (replacing a file).
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;

    // Modal save dialog; returns the chosen path, or "" when cancelled.
    virtual std::string chooseFileToSave(const FileDialogRequest& request) = 0;

    // Modal warning with OK (a failed save).
    virtual void showWarning(const std::string& title, const std::string& text) = 0;

    virtual void setBusy(bool /*busy*/) {}

    // `DateiName` changed (a name was chosen for an unbound work): the caption follows.
    virtual void workNameChanged() {}
};

// The UI that the argument-less `Dateien_SichernAbfrage()` uses; the main window installs it.
void setWorkFileUi(WorkFileUi* ui);
WorkFileUi* workFileUi();

}  // namespace tw

#pragma once
// The two import dialogs ("ImportROMForm", "ImportRAMForm"): registration with
// the window registry, and the dialogs they ask through, which tests replace.
#include "workfiles/WorkFileUi.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tw {

class WindowRegistry;

// Both dialogs, modal, unloaded when they close. Called once at start-up.
void registerImportWindows(WindowRegistry& registry);

struct ImportInteraction {
    // The source file; "" when the dialog was cancelled.
    std::function<std::string(QWidget* parent, const FileDialogRequest& request)> chooseSource;
    // A number for an address of `bits` bits, starting from `start`; none when cancelled.
    std::function<std::optional<double>(QWidget* parent, int bits, int start, const std::string& title)> enterAddress;
    // A refusal with its reason, or a warning on a damaged or short source (UTF-8, CR LF breaks).
    std::function<void(QWidget* parent, const std::string& title, const std::string& text)> showMessage;
};
// What the dialogs use; the defaults are QFileDialog, enterImportAddress and QMessageBox.
ImportInteraction& importInteraction();
ImportInteraction defaultImportInteraction();

// The address entry through the number-system editor: `EditBits` = bits,
// `EditBasis` 16; the number it returns, none when it was cancelled.
std::optional<double> enterImportAddress(QWidget* parent, int bits, int start, const std::string& title);

}  // namespace tw

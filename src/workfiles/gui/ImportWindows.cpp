/*
 * Registers the two import dialogs with the window registry and provides the questions they put to
 * the user: a source file, an address and a message. The three functions sit in one shared set,
 * built from the defaults on first use and handed out by reference, so whatever is assigned into
 * it holds for every later use. A cancelled question comes back as a value, an empty string or no
 * number.
 */
#include "workfiles/gui/ImportWindows.h"

#include "core/MachineState.h"
#include "numbersystem/NumberEntry.h"
#include "windowparts/MessageBoxes.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/gui/ImportWindow.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tw {
namespace {

std::string chooseSourceFile(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.title.empty()) dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromStdString(request.filterName + " (" + request.filterPattern + ")"));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

void showImportMessage(QWidget* parent, const std::string& title, const std::string& text) {
    showMessageBox(parent, QMessageBox::Warning, toDisplayText(title), toDisplayText(text));
}

}  // namespace

void registerImportWindows(WindowRegistry& registry) {
    registry.add(QString::fromLatin1(kImportRomName), [] { return new ImportRomWindow; },
                 WindowRegistry::CloseAction::Unload);
    registry.add(QString::fromLatin1(kImportRamName), [] { return new ImportRamWindow; },
                 WindowRegistry::CloseAction::Unload);
}

ImportInteraction defaultImportInteraction() { return {chooseSourceFile, enterImportAddress, showImportMessage}; }

ImportInteraction& importInteraction() {
    static ImportInteraction interaction = defaultImportInteraction();
    return interaction;
}

std::optional<double> enterImportAddress(QWidget* /*parent*/, int bits, int start, const std::string& title) {
    MachineState& m = machine();
    // EditSystemzahl is given only the start value and the title; width and base go through the
    // shared machine state, so both are set before the call.
    m.EditBits = bits;
    m.EditBasis = 16;
    const auto entered = EditSystemzahl(start, title);
    if (!entered) return std::nullopt;
    return entered->value;
}

}  // namespace tw

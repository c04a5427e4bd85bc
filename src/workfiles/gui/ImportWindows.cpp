#include "workfiles/gui/ImportWindows.h"

#include "core/MachineState.h"
#include "core/NumberText.h"
#include "mainwindow/gui/WindowRegistry.h"
#include "workfiles/ImportModel.h"
#include "workfiles/gui/ImportWindow.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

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
    QMessageBox box(QMessageBox::Warning, toDisplayText(title), toDisplayText(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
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

std::optional<double> enterImportAddress(QWidget* parent, int bits, int start, const std::string& title) {
    const int digits = (bits + 3) / 4;
    QDialog dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("ImportAddressEntry"));
    dialog.setWindowTitle(QString::fromStdString(title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* line = new QLineEdit(QString::fromStdString(IntToBaseStr(start, 16, digits)), &dialog);
    line->setObjectName(QStringLiteral("Hexadezimalzahl"));
    line->setMaxLength(digits + 1);
    line->selectAll();
    auto* reason = new QLabel(&dialog);
    reason->setObjectName(QStringLiteral("Grund"));
    reason->setWordWrap(true);
    reason->setStyleSheet(QStringLiteral("color: #b00000"));
    reason->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(line);
    layout->addWidget(reason);
    layout->addWidget(buttons);

    std::optional<double> entered;
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const HexEntry entry = readHexEntry(line->text().toStdString(), bits);
        if (!entry.value) {
            reason->setText(QString::fromStdString(entry.reason.in(machine().Sprache)));
            reason->show();
            line->setFocus();
            return;
        }
        entered = *entry.value;
        dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return entered;
}

}  // namespace tw

/*
 * Answers the main window's requests with real dialogs and program-wide calls. Titles and message
 * texts arrive as UTF-8 views and pass through one conversion before they reach a message box or
 * the file dialog. The dialogs hold the caller until they are closed, so answers come back as
 * plain return values. One object without data members serves all callers of the accessor at the
 * end.
 */
#include "mainwindow/gui/MainWindowServices.h"

#include "captions/gui/ToolTipApplier.h"
#include "core/LanguageSetting.h"
#include "core/gui/AboutBox.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/WindowHelpers.h"
#include "windowparts/FileDialogFocus.h"
#include "windowparts/MessageBoxes.h"
#include "workfiles/gui/PrintQtPrinter.h"

#include <QApplication>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QString>
#include <QThread>
#include <QWidget>

namespace tw {

namespace {

// Uses the view's length, so the text needs no terminating zero, and turns each CR LF pair into a
// single newline.
QString fromUtf8(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

class QtMainWindowServices final : public MainWindowServices {
public:
    void showInformation(std::string_view title, std::string_view text) override {
        showMessageBox(QApplication::activeWindow(), QMessageBox::Information, fromUtf8(title), fromUtf8(text));
    }
    // Only the first character of the locale's separator is used, for example ',' under a German
    // locale; an empty one falls back to '.'.
    char decimalSeparator() const override {
        const QString s = QLocale().decimalPoint();
        return s.isEmpty() ? '.' : s.at(0).toLatin1();
    }
    bool askYesNo(std::string_view title, std::string_view text) override {
        return showMessageBox(QApplication::activeWindow(), QMessageBox::Question, fromUtf8(title), fromUtf8(text),
                              {QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
    }
    void showHelp(std::string_view topic) override { ShowHelpTopic(topic); }
    void closeAllHelp() override { CloseAllHelpWindows(); }
    void showAbout(QWidget* owner) override {
        AboutBox box(owner);
        box.exec();
    }
    // A failed write is not reported; the next start reads the old setting.
    void storeLanguage(int sprache) override { WriteLanguageSetting(sprache); }
    void loadToolTips(QWidget& mainWindow) override { LoadMainWindowToolTips(mainWindow); }
    void centre(QWidget& window) override { CenterForm(&window); }
    // The listings print on the printer this setup configures.
    void printerSetup(QWidget* owner) override { showPrinterSetup(owner); }
    std::string chooseWorkToOpen(QWidget* owner, std::string_view title) override {
        QFileDialog dialog(owner, fromUtf8(title));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(QStringLiteral("Quimbrel (*.ROM *.rom)"));
        dialog.setDefaultSuffix(QStringLiteral("ROM"));
        dialog.setOption(QFileDialog::ReadOnly, false);
        // A cancelled dialog and an accepted one without a file both give the empty string, so the
        // caller has one case to test.
        if (execWithKeyboard(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().first().toStdString();
    }
    // Blocks the calling thread, so it handles no events during this second.
    void closingWait() override { QThread::sleep(1); }
    // Tells the event loop to return; code after the call still runs.
    void endProgram() override { QCoreApplication::exit(0); }
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
MainWindowServices& defaultMainWindowServices() {
    static QtMainWindowServices services;
    return services;
}

}  // namespace tw

/*
 * Puts the questions, warnings and file choice of the work-file code on screen as Qt dialogs. Each
 * member that opens a dialog first asks owner() for the window to attach it to, at the time of the
 * call, while askRetryAfterSaveFailure uses the parent it is given. Results come back as plain
 * values, with cancelling turned into Cancel, false or an empty string. The object itself keeps
 * only a fallback parent, a callback for name changes and the state of the busy pointer.
 */
#include "windowparts/FileDialogFocus.h"
#include "windowparts/MessageBoxes.h"
#include "workfiles/EditorSave.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QApplication>
#include <QFileDialog>

namespace tw {

// The incoming texts may use CR LF breaks, while Qt breaks lines at LF alone; each pair becomes
// one LF and a lone CR or LF is left as it is.
QString toDisplayText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QtWorkFileUi::QtWorkFileUi(QWidget* parent, std::function<void()> onNameChanged)
    : parent_(parent), onNameChanged_(std::move(onNameChanged)) {}

// The window that asked: the modal or active window of the program (an editor's
// Save As goes through the main window's seam), so the dialog is that window's
// and the window keeps its place above the others when the dialog closes.
QWidget* QtWorkFileUi::owner() const {
    // A modal window goes first because it blocks input to the others; the parent from the
    // constructor serves only when the program has no active window.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return parent_;
}

PromptAnswer QtWorkFileUi::askYesNoCancel(const std::string& title, const std::string& text) {
    // Escape and the close button answer Cancel.
    switch (showMessageBox(owner(), QMessageBox::Question, toDisplayText(title), toDisplayText(text),
                           {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton, QMessageBox::Cancel})) {
        case QMessageBox::Yes:
            return PromptAnswer::Yes;
        case QMessageBox::No:
            return PromptAnswer::No;
        default:
            return PromptAnswer::Cancel;
    }
}

// Only Yes gives true; any other way of ending the box counts as No.
bool QtWorkFileUi::askYesNo(const std::string& title, const std::string& text) {
    return showMessageBox(owner(), QMessageBox::Question, toDisplayText(title), toDisplayText(text),
                          {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
}

std::string QtWorkFileUi::chooseFileToSave(const FileDialogRequest& request) {
    QFileDialog dialog(owner(), toDisplayText(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString pattern = QString::fromStdString(request.filterPattern);
    // Linux names are case-sensitive: offer the lower-case spelling of the pattern too.
    dialog.setNameFilter(QString::fromStdString(request.filterName) + " (" + pattern + ' ' + pattern.toLower() + ')');
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // The Qt option is worded the other way round, so the request is negated: confirmOverwrite
    // true clears it and Qt asks before an existing file is chosen.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (execWithKeyboard(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

void QtWorkFileUi::showWarning(const std::string& title, const std::string& text) {
    showMessageBox(owner(), QMessageBox::Warning, toDisplayText(title), toDisplayText(text));
}

bool askRetryAfterSaveFailure(QWidget* parent, const std::string& reason) {
    const MessageText warning = saveAccessWarning();
    QString text = QString::fromStdString(warning.text);
    // The reason is optional; when there is one it follows the standard warning as a paragraph of
    // its own.
    if (!reason.empty()) text += QStringLiteral("\n\n") + QString::fromStdString(reason);
    return showMessageBox(parent, QMessageBox::Warning, QString::fromStdString(warning.title), text,
                          {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry}) == QMessageBox::Retry;
}

void QtWorkFileUi::setBusy(bool busy) {
    // Qt stacks override cursors, so each set needs exactly one restore. Without this check, the
    // calls true, true, false would push two cursors and pop one, leaving the wait cursor on; a
    // false with nothing set is ignored too.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtWorkFileUi::workNameChanged() {
    // The callback may be empty, and calling an empty std::function would throw.
    if (onNameChanged_) onNameChanged_();
}

}  // namespace tw

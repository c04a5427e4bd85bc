#pragma once
// The work-file seam over Qt: QMessageBox for the save prompt and warnings,
// QFileDialog for the save name, the wait cursor for the busy pointer.
#include "workfiles/WorkFileUi.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace tw {

class QtWorkFileUi : public WorkFileUi {
public:
    // `parent` owns the boxes while no window of the program is active (the
    // main window); `onNameChanged` sets its caption.
    explicit QtWorkFileUi(QWidget* parent, std::function<void()> onNameChanged = {});

    PromptAnswer askYesNoCancel(const std::string& title, const std::string& text) override;
    bool askYesNo(const std::string& title, const std::string& text) override;
    std::string chooseFileToSave(const FileDialogRequest& request) override;
    void showWarning(const std::string& title, const std::string& text) override;
    void setBusy(bool busy) override;
    void workNameChanged() override;

private:
    QWidget* owner() const;

    QPointer<QWidget> parent_;
    std::function<void()> onNameChanged_;
    bool busy_ = false;
};

// CR LF line breaks of the texts as Qt shows them.
QString toDisplayText(const std::string& utf8);

// The editors' save warning with Retry (the default) and Cancel, the reason
// below it; true for Retry.
bool askRetryAfterSaveFailure(QWidget* parent, const std::string& reason);

}  // namespace tw

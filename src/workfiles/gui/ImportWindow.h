#pragma once
// One import dialog, a thin view over its model: the source frame with the
// range buttons and the source list above, the target frame with the target
// button, the Import button and the live memory's list below.
#include "workfiles/ImportModel.h"

#include <QDialog>

#include <memory>
#include <string_view>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tw {

class ImportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ImportWindow(ImportKind kind);
    ~ImportWindow() override;

    ImportModel& model() { return *model_; }

    // Captions and tool tips in the current language.
    void Beschriftungaendern();
    void Load_ImportToolTipps();

    // The commands of the buttons.
    void chooseSource();
    void enterAddress(ImportAddress which);
    void importRange();

private:
    void buildControls();
    // The window's title, a frame's title or a button's text by the control's name.
    void setCaption(std::string_view control, std::string_view text);
    void connectControls();
    void fillSourceList();
    void fillTargetList();
    void render();
    void report(const ImportStep& step);
    void followImport();
    QString listText(const std::string& row) const;

    ImportKind kind_;
    std::unique_ptr<ImportModel> model_;

    QGroupBox* sourceFrame_ = nullptr;
    QGroupBox* targetFrame_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QPushButton* targetButton_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* startLabel_ = nullptr;
    QLabel* endLabel_ = nullptr;
    QLabel* targetLabel_ = nullptr;
    QListWidget* sourceList_ = nullptr;
    QListWidget* targetList_ = nullptr;
};

// The two windows with their operations by name.
class ImportRomWindow : public ImportWindow {
    Q_OBJECT
public:
    ImportRomWindow() : ImportWindow(ImportKind::Rom) {}
    void ImportROMBeschriftungaendern() { Beschriftungaendern(); }
    void Load_ImportROMToolTipps() { Load_ImportToolTipps(); }
};

class ImportRamWindow : public ImportWindow {
    Q_OBJECT
public:
    ImportRamWindow() : ImportWindow(ImportKind::Ram) {}
    void ImportRAMBeschriftungaendern() { Beschriftungaendern(); }
    void Load_ImportRAMToolTipps() { Load_ImportToolTipps(); }
};

}  // namespace tw

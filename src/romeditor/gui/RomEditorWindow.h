#pragma once
// The microcode ROM editor window: a thin view over RomEditorModel.
#include "romeditor/RomEditorModel.h"
#include "romeditor/RomSave.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tw {

class BitBoxEdit;
class EventListWidget;
class SegmentMapWidget;

class RomEditorWindow : public QWidget, private RomEditorListener, private RomEditorQuestions, private RomSaveQuestions {
    Q_OBJECT
public:
    RomEditorWindow();
    ~RomEditorWindow() override;

    // The window's public operations.
    void Load_MikroCodeROMToolTipps();
    void MikrocodeROMAufschluesselung(int address);
    void MikrocodeROMBeschriftungaendern();
    void ROMEditorRefresh();
    void SetOpCodeOverviewPixel(int segment);
    void Inhalterneuern(int address);
    // A tracked fetch of word `address`.
    void followFetch(int address);

    RomEditorModel& model() { return model_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void showFields();
    void explain(const QString& control);
    void save();
    void refreshFromButton();

    // RomEditorListener
    void wordLinesRebuilt() override;
    void wordLineChanged(int address) override;
    void wordRowSelected(int address) override;
    void opcodeLinesRebuilt() override;
    void opcodeLineChanged(int segment) override;
    void opcodeLineSelected(int segment) override;
    void listsRebuilt() override;
    void fieldsShown() override;
    void mapChanged() override;
    // RomEditorQuestions
    bool confirmReset(int address) override;
    bool confirmMove(int source, int target) override;
    bool confirmCopy(int source, int target) override;
    // RomSaveQuestions
    bool retryAfterFailure(const std::string& reason) override;

    RomEditorModel model_;
    bool settingRemark_ = false;
    // While a press on the word table, a mnemonic edit or a Reset refreshes
    // lines: the table keeps its place, so the next click finds its word
    // where it was.
    bool wordTableHoldsItsPlace_ = false;

    EventListWidget* wordTable_ = nullptr;
    EventListWidget* opcodeList_ = nullptr;
    SegmentMapWidget* map_ = nullptr;
    QLineEdit* address_ = nullptr;
    std::array<QComboBox*, kFieldListCount> lists_{};
    std::array<BitBoxEdit*, kBitBoxCount> bitBoxes_{};
    QLineEdit* mnemonic_ = nullptr;
    QPlainTextEdit* remark_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* docButton_ = nullptr;
    QPushButton* formatButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace tw

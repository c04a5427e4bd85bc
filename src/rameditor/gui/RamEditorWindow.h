#pragma once
// The RAM editor window: a thin view over RamEditorModel. While it is hidden
// the model alone follows the run; showing the window brings the lists, the
// selections and the boxes up to date in one go.
#include "core/MessageText.h"
#include "rameditor/RamEditorModel.h"
#include "rameditor/RamSave.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tw {

class HexByteBox;
class ModelLines;
class LineListView;

class RamEditorWindow : public QDialog, private RamEditorListener, private RamEditorQuestions, private RamSaveQuestions {
    Q_OBJECT
public:
    RamEditorWindow();
    ~RamEditorWindow() override;

    // The window's public operations.
    void RAMEditorRefresh();
    void RAMZeileErneuern(int address);
    void ExternesRAMBeschriftungaendern();
    void Load_RAMToolTipps();
    void Disassembler();
    // Tracked accesses and a RAM write that left the disassembly out of step.
    void followRead(int address);
    void followWrite(int address);
    void refreshCell(int address);
    void markDisassemblyStale();

    RamEditorModel& model() { return model_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void explain(const QString& control);
    void save();
    void refreshFromButton();
    void disassembleFromButton();
    void tableReleased(int row, int shiftState);
    void byteBoxKeyReleased(int box);
    void showBoxes();
    void syncViews();
    bool viewsLive() const { return isVisible(); }
    template <typename Render>
    void whenShown(Render render);
    // A question with Yes and No, No the default.
    bool ask(const MessageText& question);

    // RamEditorListener
    void rowsRebuilt() override;
    void rowChanged(int row) override;
    void rowSelected(int row) override;
    void linesRebuilt() override;
    void lineChanged(int line) override;
    void lineSelected(int line) override;
    void boxesChanged() override;
    void staleChanged(bool stale) override;
    // RamEditorQuestions
    bool confirmMove(int sourceAddress, int targetAddress) override;
    bool confirmCopy(int sourceAddress, int targetAddress) override;
    bool confirmReset(int rowAddress) override;
    // RamSaveQuestions
    bool retryAfterFailure(const std::string& reason) override;

    RamEditorModel model_;
    bool viewsStale_ = false;
    bool building_ = true;
    // While a press on the table takes the focus from a byte box: the box's
    // check leaves the table where it is, so the press selects its own row.
    bool tableHoldsItsPlace_ = false;
    QRect separator_;

    ModelLines* rowLines_ = nullptr;
    ModelLines* disassemblyLines_ = nullptr;
    LineListView* table_ = nullptr;
    LineListView* disassembly_ = nullptr;
    QLineEdit* address_ = nullptr;
    std::array<HexByteBox*, kByteBoxes> bytes_{};
    QLineEdit* characters_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* disassembleButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* machineCodesButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace tw

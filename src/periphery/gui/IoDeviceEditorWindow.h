#pragma once
// The I/O-device memory editor window, a thin view over IoDeviceEditorModel.
// While hidden it only notes that the view is stale; showing it redraws.
#include "periphery/IoDeviceEditorModel.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace tw {

class HexByteBox;
class ModelLines;
class LineListView;
class WindowRegistry;

class IoDeviceEditorWindow : public QDialog, private IoDeviceEditorListener {
    Q_OBJECT
public:
    IoDeviceEditorWindow();
    ~IoDeviceEditorWindow() override;

    // The window's public operations.
    void IODeviceRefresh();
    void IODevicesBeschriftungaendern();
    void Load_IODevicesToolTipps();
    // A tracked write to a device memory (redraws only the shown device).
    void followWrite(int device, int address);

    IoDeviceEditorModel& model() { return model_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void byteBoxKeyReleased(int box);
    void byteBoxEdited(int box);
    void syncViews();
    void showBoxes();

    // IoDeviceEditorListener
    void listingRebuilt() override;
    void lineChanged(int line) override;
    void lineSelected(int line) override;
    void boxesChanged() override;

    IoDeviceEditorModel model_;
    bool viewsStale_ = true;

    QComboBox* devices_ = nullptr;
    ModelLines* lines_ = nullptr;
    LineListView* listing_ = nullptr;
    std::array<HexByteBox*, kIoDeviceBoxes> boxes_{};
    QPushButton* refreshButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Registers the window (its close box hides it) and has it follow tracked
// device-memory writes while it is loaded. Called once at start-up.
void registerIoDeviceEditorWindow(WindowRegistry& registry);

// The window, or nullptr when it is not loaded and `loadHidden` is false.
IoDeviceEditorWindow* ioDeviceEditorWindow(bool loadHidden);

}  // namespace tw

#pragma once
// The machine-instruction overview window: the 256 segment mnemonics beside a
// segment map, a view over the process-wide InstructionOverviewModel.
#include "romeditor/InstructionOverviewModel.h"

#include <QWidget>

class QPushButton;

namespace tw {

class EventListWidget;
class SegmentMapWidget;

class InstructionOverviewWindow : public QWidget, private InstructionOverviewListener {
    Q_OBJECT
public:
    InstructionOverviewWindow();
    ~InstructionOverviewWindow() override;

    void MaschinencodeEditorRefresh();
    void MaschinenCodeBeschriftungaendern();
    void Load_MaschinenCodeToolTipps();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void overviewLinesRebuilt() override;
    void overviewLineChanged(int segment) override;
    void overviewLineSelected(int segment) override;
    void overviewMapChanged() override;

    InstructionOverviewModel& model_;
    EventListWidget* list_ = nullptr;
    SegmentMapWidget* map_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace tw

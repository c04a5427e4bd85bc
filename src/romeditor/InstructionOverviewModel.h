#pragma once
// The machine-instruction overview: the 256 segment mnemonics and a segment map
// whose marked cell follows the list's selection. Process-wide, so the marked
// segment survives the window being closed and loaded again.
#include "romeditor/SegmentMap.h"

#include <optional>
#include <string>
#include <vector>

namespace tw {

class InstructionOverviewListener {
public:
    virtual ~InstructionOverviewListener() = default;
    virtual void overviewLinesRebuilt() {}
    virtual void overviewLineChanged(int /*segment*/) {}
    virtual void overviewLineSelected(int /*segment*/) {}
    virtual void overviewMapChanged() {}
};

class InstructionOverviewModel {
public:
    InstructionOverviewModel();

    // MaschinencodeEditorRefresh: the 256 lines anew from the ROM, no line selected.
    void refresh();
    // Line k replaced (the ROM editor's mnemonic change).
    void setLine(int segment, std::string text);
    // Selecting a line runs the list's click handling: the old marked cell is
    // painted free or used, then the new one selected.
    void selectLine(int segment);
    // A press on the map at (x, y) twips.
    void mapPressed(int xTwips, int yTwips);
    // Draws the whole map again and selects the marked segment's line.
    void repaintMap();

    const std::vector<std::string>& lines() const { return lines_; }
    std::optional<int> selectedLine() const { return selected_; }
    int markiertesSegment() const { return markiert_; }
    const SegmentPicture& picture() const { return picture_; }

    void setListener(InstructionOverviewListener* listener) { listener_ = listener; }
    // A window being deleted lets go of the model only while it is still the
    // model's listener: its successor may already have taken its place.
    void removeListener(InstructionOverviewListener* listener) {
        if (listener_ == listener) listener_ = nullptr;
    }

private:
    void clickHandling(int segment);

    std::vector<std::string> lines_;
    std::optional<int> selected_;
    int markiert_ = 0;
    SegmentPicture picture_;
    InstructionOverviewListener* listener_ = nullptr;
};

// The one overview of the process.
InstructionOverviewModel& instructionOverview();

}  // namespace tw

/*
 * Keeps one text line per segment and a map picture in step, and reports changes to the listener
 * if one is set. refresh() takes a segment's line from the first of its four ROM words; a
 * selection passes through clickHandling(), which moves the mark in the picture. The marked
 * segment and the selected line are separate state.
 */
#include "romeditor/InstructionOverviewModel.h"

#include "core/MachineState.h"
#include "romeditor/WordText.h"

namespace tw {

InstructionOverviewModel::InstructionOverviewModel() : lines_(kSegments) {}

void InstructionOverviewModel::refresh() {
    const auto& rom = machine().MikroROM;
    for (int k = 0; k < static_cast<int>(kSegments); ++k)
        lines_[static_cast<std::size_t>(k)] = opcodeLine(k, rom[4 * static_cast<std::size_t>(k)]);
    // markiert_ is kept, so repaintMap() can select that segment's line again.
    selected_.reset();
    if (listener_) listener_->overviewLinesRebuilt();
}

void InstructionOverviewModel::setLine(int segment, std::string text) {
    if (segment < 0 || segment >= static_cast<int>(kSegments)) return;
    lines_[static_cast<std::size_t>(segment)] = std::move(text);
    if (listener_) listener_->overviewLineChanged(segment);
}

void InstructionOverviewModel::clickHandling(int segment) {
    // Unmarking comes first, so that choosing the marked segment again still ends with it painted
    // as selected.
    picture_.paintFreeOrUsed(markiert_);
    picture_.paintSelected(segment);
    markiert_ = segment;
    if (listener_) listener_->overviewMapChanged();
}

void InstructionOverviewModel::selectLine(int segment) {
    if (segment < 0 || segment >= static_cast<int>(kSegments)) return;
    selected_ = segment;
    if (listener_) listener_->overviewLineSelected(segment);
    clickHandling(segment);
}

void InstructionOverviewModel::mapPressed(int xTwips, int yTwips) {
    const auto k = segmentAt(xTwips, yTwips);
    if (!k) return;
    clickHandling(*k);
    selectLine(*k);
}

void InstructionOverviewModel::repaintMap() {
    picture_.paintAllFreeOrUsed();
    picture_.paintSelected(markiert_);
    selectLine(markiert_);
}

InstructionOverviewModel& instructionOverview() {
    static InstructionOverviewModel theOverview;
    return theOverview;
}

}  // namespace tw

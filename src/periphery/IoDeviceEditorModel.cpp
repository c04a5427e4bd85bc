/*
 * Turns one device memory into listing lines and lets the user edit the selected line byte by
 * byte. Reading flows from memory to line text to boxes; an edit flows from a box to memory, then
 * back into the line and the boxes. The flags in typedInto_ separate text the user has typed from
 * text merely shown, and only typed text is stored.
 */
#include "periphery/IoDeviceEditorModel.h"

#include "core/MachineState.h"
#include "core/NumberText.h"
#include "periphery/IoDeviceMemory.h"

namespace tw {

char ioDeviceCharacter(int byte) {
    const int code = byte & 0xFF;
    return code >= 30 && code <= 127 ? static_cast<char>(code) : '.';
}

std::string ioDeviceLine(int device, int line) {
    const int first = 8 * (line & (kIoDeviceLines - 1));
    std::string text;
    text.reserve(kIoDeviceLineLength);
    text += IntToBaseStr(first, 16, 2);
    text += '-';
    text += IntToBaseStr(first + 7, 16, 2);
    text += "H:  ";
    for (int j = 0; j < kIoDeviceLineBytes; ++j) {
        text += IntToBaseStr(ioDeviceByte(device, first + j), 16, 2);
        text += "H ";
    }
    text += ' ';
    for (int j = 0; j < kIoDeviceLineBytes; ++j) text += ioDeviceCharacter(ioDeviceByte(device, first + j));
    return text;
}

std::string ioDeviceEntry(int device) {
    const int d = device & 7;
    return std::to_string(d) + ": IO-Device#" + IntToBaseStr(d, 16, 1);
}

IoDeviceEditorModel::IoDeviceEditorModel() { IODeviceRefresh(); }

void IoDeviceEditorModel::selectDevice(int device) {
    device_ = device & 7;
    IODeviceRefresh();
}

void IoDeviceEditorModel::IODeviceRefresh() {
    for (int i = 0; i < kIoDeviceLines; ++i) lines_[static_cast<std::size_t>(i)] = ioDeviceLine(device_, i);
    if (listener_) listener_->listingRebuilt();
    selectLine(0);
}

void IoDeviceEditorModel::selectLine(int line) {
    line_ = line & (kIoDeviceLines - 1);
    if (listener_) listener_->lineSelected(line_);
    fillBoxes();
}

// The boxes are read from the line's text, as the listing shows it.
void IoDeviceEditorModel::fillBoxes() {
    const std::string& text = lines_[static_cast<std::size_t>(line_)];
    for (int j = 0; j < kIoDeviceLineBytes; ++j) boxes_[static_cast<std::size_t>(j)] = text.substr(ioDeviceByteOffset(j), 2);
    boxes_[kIoDeviceAddressBox] = text.substr(0, kIoDeviceRangeChars);
    boxes_[kIoDeviceCharsBox] = text.substr(kIoDeviceCharsOffset);
    // Filling the boxes discards typing that was not yet validated, so the flags go with it.
    typedInto_.fill(false);
    if (listener_) listener_->boxesChanged();
}

void IoDeviceEditorModel::setByteBoxText(int box, std::string_view text) {
    if (box < 0 || box >= kIoDeviceLineBytes) return;
    std::string& current = boxes_[static_cast<std::size_t>(box)];
    // Setting the text a box already holds does not count as typing.
    if (current == text) return;
    current.assign(text);
    typedInto_[static_cast<std::size_t>(box)] = true;
}

void IoDeviceEditorModel::validateByteBox(int box) {
    if (box < 0 || box >= kIoDeviceLineBytes) return;
    const auto b = static_cast<std::size_t>(box);
    boxes_[b] = HexMask(boxes_[b], 2, 0xFF);
    if (!typedInto_[b]) {
        if (listener_) listener_->boxesChanged();
        return;
    }
    // Cleared before the boxes are refreshed below, so this box also takes its text from the
    // stored byte.
    typedInto_[b] = false;

    // Stored directly: the edit is the user's, no chip write to follow.
    auto& cell = machine().IODevRAM[static_cast<std::size_t>(device_)][static_cast<std::size_t>(8 * line_ + box)];
    const auto value = static_cast<std::int16_t>(BaseStrToInt(boxes_[b], 16));
    if (cell != value) {
        cell = value;
        machine().DatenGeaendert = 1;
    }
    std::string& text = lines_[static_cast<std::size_t>(line_)];
    text = ioDeviceLine(device_, line_);
    // The other boxes follow the memory too, unless the user is typing there.
    for (int j = 0; j < kIoDeviceLineBytes; ++j)
        if (!typedInto_[static_cast<std::size_t>(j)]) boxes_[static_cast<std::size_t>(j)] = text.substr(ioDeviceByteOffset(j), 2);
    boxes_[kIoDeviceCharsBox] = text.substr(kIoDeviceCharsOffset);
    if (listener_) {
        listener_->lineChanged(line_);
        listener_->lineSelected(line_);
        listener_->boxesChanged();
    }
}

bool IoDeviceEditorModel::trackedWrite(int device, int address) {
    if ((device & 7) != device_) return false;
    const int line = (address & 0xFF) / kIoDeviceLineBytes;
    lines_[static_cast<std::size_t>(line)] = ioDeviceLine(device_, line);
    if (listener_) listener_->lineChanged(line);
    selectLine(line);
    return true;
}

}  // namespace tw

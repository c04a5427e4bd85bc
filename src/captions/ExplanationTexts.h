#pragma once
// The explanation boxes of the main window's diagram. A click on a register,
// bus line, RAM-frame label, microcode-bar field or part of the microcode
// address calculator shows a fixed teaching text in the interface language;
// the texts show no machine value. Controls are named by their objectName:
// "Name" for a single control, "Name(i)" for member i of a control array.
// Titles and texts are UTF-8, lines end in CR LF.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct ExplanationText {
    std::string_view title;
    std::string_view text;
};

struct ExplanationBox {
    // The control the box belongs to. For a box that every member of an
    // array shows alike it is the array's name, and `arrayMembers` says how
    // many members (0 to arrayMembers - 1) the main window has.
    std::string_view element;
    ExplanationText german;
    ExplanationText english;
    int arrayMembers = 0;
};

// Every box: registers, buses and the RAM side first, then the microcode bar,
// the ROM side and the address calculator.
std::span<const ExplanationBox> explanationBoxes();

// The box a click on `control` opens, passed-on clicks included (the ALU's
// picture box opens the box of its operation label, the labels inside the
// calculator ALUs open the box of their ALU); nullptr for a control that
// explains nothing, such as an array member outside its range.
const ExplanationBox* explanationBoxOf(std::string_view control);

// The title and text a click on `control` shows with `sprache` 0 (German) or
// 1 (English); none for another language or a control that explains nothing.
std::optional<ExplanationText> explanationFor(std::string_view control, int sprache);

// The objectNames of every control of the main window that opens a box, the
// members of the arrays spelt out, in table order.
std::vector<std::string> explainedControls();

}  // namespace tw

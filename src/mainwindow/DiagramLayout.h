#pragma once
// The controls of the main window's data-path diagram: name, kind, the frame
// that holds it and its place. One table, read by the window (which builds a
// widget per entry) and by the diagram model (which shows, hides and stretches
// them). Places are in pixels of the window's client area below the menu bar
// (15 twips per pixel), relative to the holding frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class ControlKind : std::uint8_t {
    Frame,      // a titled group box
    Label,      // a value or caption label
    LineLabel,  // a label whose background forms a data-path line
    Line,       // a picture box used as a data-path line
    Button,
    TextBox,    // a read-only multi-line text box
    Image,      // a drawn picture
    ScrollBar,  // the speed slider
    Check,      // a key of the key pad
    Display,    // a hosted LED, LCD or seven-segment display
    AluBox,     // a picture box that frames a calculation unit
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int bottom() const { return y + h; }
};

struct ControlEntry {
    std::string name;    // "Name" or "Name(i)" for member i of a control array
    ControlKind kind = ControlKind::Label;
    int parent = -1;     // index of the holding frame or picture box, -1 for the window
    Rect rect;           // relative to the parent
    std::string text;    // the caption the control is designed with
    bool visibleAtDesign = true;
};

// The controls in creation order (a frame before what it holds).
const std::vector<ControlEntry>& diagramControls();

// Index of a control by name, -1 if none.
int controlIndex(std::string_view name);
// Index of member i of a control array.
int controlIndex(std::string_view name, int index);

// A control's rectangle in window coordinates.
Rect windowRect(int control);

// "Name(i)".
std::string arrayName(std::string_view name, int index);

}  // namespace tw

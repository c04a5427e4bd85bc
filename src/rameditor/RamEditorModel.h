#pragma once
// The RAM editor without its window: the 2048 row texts, the 16384 disassembly
// lines, the texts of the byte, address and character boxes, the selections,
// the current row and the stale flag of the disassembly, and what every control
// does to them and to the machine's RAM. The window renders this state and
// forwards the user's actions; a tracked run updates single lines without
// allocating.
#include "core/MemoryAccess.h"
#include "rameditor/Disassembler.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr int kByteBoxes = 8;

// What the window redraws when the model changes.
class RamEditorListener {
public:
    virtual ~RamEditorListener() = default;
    virtual void rowsRebuilt() {}
    virtual void rowChanged(int /*row*/) {}
    virtual void rowSelected(int /*row*/) {}
    virtual void linesRebuilt() {}
    virtual void lineChanged(int /*line*/) {}
    virtual void lineSelected(int /*line*/) {}
    virtual void boxesChanged() {}
    virtual void staleChanged(bool /*stale*/) {}
};

// The questions the editor asks before it changes rows; none is asked for a
// language other than 0 and 1.
class RamEditorQuestions {
public:
    virtual ~RamEditorQuestions() = default;
    // Addresses of the rows' first cells. No is the default of all three: a
    // move can shift many rows, and nothing undoes it.
    virtual bool confirmMove(int sourceAddress, int targetAddress) = 0;
    virtual bool confirmCopy(int sourceAddress, int targetAddress) = 0;
    virtual bool confirmReset(int rowAddress) = 0;
};

// Shift state of a mouse action: the sum of Shift 1, Ctrl 2 and Alt 4.
enum class RowDrag { None, Move, Copy };
RowDrag rowDragFor(int shiftState);

// The character box as the refresh fills it directly: 32 to 127 as itself.
char refreshCharacter(int value);

class RamEditorModel {
public:
    RamEditorModel();

    void setListener(RamEditorListener* listener) { listener_ = listener; }
    void setQuestions(RamEditorQuestions* questions) { questions_ = questions; }

    // The window's load: the Refresh button enabled, then RAMEditorRefresh.
    void load();
    // RAMEditorRefresh: rows and lines anew from the RAM; row 0 selected and
    // shown in the boxes. In the exploration mode every cell's `Adresse`
    // becomes its index first.
    void RAMEditorRefresh();
    // RAMZeileErneuern: row a / 8 from the RAM, labelled with its index; the
    // address and character boxes follow it.
    void RAMZeileErneuern(int address);
    // Disassembler: all lines anew (the stale flag is left to the callers).
    void Disassembler();

    // The Refresh button: works once per load.
    void refreshButton();
    // The Disassembler button: lines anew, line 0 selected, the list current.
    void disassembleButton();

    // The table: mouse press and key release on `row`, mouse release on
    // `row` with the shift state (moves and copies).
    void tablePressed(int row);
    void tableKeyReleased(int row);
    void tableReleased(int row, int shiftState);
    // A line of the disassembly list selected by a click.
    void lineClicked(int line);

    // Byte box i: text typed (filtered by the window), focus, validation.
    void setByteBoxText(int box, std::string_view text);
    void byteBoxFocused(int box);
    void validateByteBox(int box);

    // The Reset button: clears the row the boxes show (the table's selected
    // row) after asking with its address.
    void resetRow();

    // Tracked RAM accesses (after SetExtRAM changed the cell) and a write
    // that left the disassembly out of step.
    void trackedRead(int address);
    void trackedWrite(int address);
    // The row and the disassembly line of a cell written while the editor
    // only noted it, from the RAM, without moving the selection.
    void refreshCell(int address);
    void markStale();

    // Moves and copies carry the values only; each cell keeps its `Adresse`.
    // Nothing is asked; the callers are the drag and the tests.
    void moveRow(int source, int target);
    void copyRow(int source, int target);

    // State.
    const RamRowText& rowText(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    std::string_view lineText(int line) const { return lines_[static_cast<std::size_t>(line)].view(); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int selectedRow() const { return selectedRow_; }
    int selectedLine() const { return selectedLine_; }
    int currentRow() const { return aktZeile_; }  // AktZeile
    const std::string& byteBox(int box) const { return byteBoxes_[static_cast<std::size_t>(box)]; }
    const std::string& addressBox() const { return addressBox_; }
    const std::string& characterBox() const { return characterBox_; }
    bool disassemblyStale() const { return stale_; }
    bool refreshEnabled() const { return refreshEnabled_; }

private:
    void selectRow(int row);
    void selectLine(int line);
    void fillBoxesFromRow(int row);
    // Row and line texts from the RAM (the row keeps its label).
    void refreshRow(int row);
    void refreshLine(int address);
    void fillBoxesFromRam(int row);
    void setStale(bool stale);
    void afterRowsChanged(int firstRow, int lastRow, bool changed);

    std::vector<RamRowText> rows_;
    std::vector<DisassemblyLine> lines_;
    std::array<std::string, kByteBoxes> byteBoxes_;
    std::string addressBox_;
    std::string characterBox_;
    int selectedRow_ = 0;
    int selectedLine_ = -1;
    int aktZeile_ = 0;
    bool stale_ = false;
    bool refreshEnabled_ = true;
    RamEditorListener* listener_ = nullptr;
    RamEditorQuestions* questions_ = nullptr;
};

}  // namespace tw

#pragma once
// The microcode ROM editor without its window: the word table and opcode list,
// the values its field controls show, and what every control does. Field edits
// go straight into the machine's ROM; the unsaved mark is set only when a stored
// value changes. The window renders this state and forwards the user's actions.
#include "core/MicrocodeWord.h"
#include "romeditor/SegmentMap.h"
#include "romeditor/WordText.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class InstructionOverviewModel;

// What the window redraws when the model changes.
class RomEditorListener {
public:
    virtual ~RomEditorListener() = default;
    virtual void wordLinesRebuilt() {}
    virtual void wordLineChanged(int /*address*/) {}
    virtual void wordRowSelected(int /*address*/) {}
    virtual void opcodeLinesRebuilt() {}
    virtual void opcodeLineChanged(int /*segment*/) {}
    virtual void opcodeLineSelected(int /*segment*/) {}
    virtual void listsRebuilt() {}
    virtual void fieldsShown() {}
    virtual void mapChanged() {}
};

// The questions the editor asks before it changes words.
class RomEditorQuestions {
public:
    virtual ~RomEditorQuestions() = default;
    virtual bool confirmReset(int address) = 0;
    virtual bool confirmMove(int source, int target) = 0;
    virtual bool confirmCopy(int source, int target) = 0;
};

// Shift state of a mouse action: the sum of Shift 1, Ctrl 2 and Alt 4.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// What the field controls show.
struct RomEditorFields {
    int address = 0;                                        // MCADR and the Reset caption
    std::array<std::optional<int>, kFieldListCount> lists;  // none: the field selects no entry
    std::array<std::string, kBitBoxCount> bits;
    std::string mnemonic;  // as the machine holds it (one byte per character)
    bool mnemonicEnabled = true;
    std::string remark;  // with CR LF line ends; may exceed 512 until another word is shown
};

class RomEditorModel {
public:
    explicit RomEditorModel(InstructionOverviewModel& overview);

    void setListener(RomEditorListener* listener) { listener_ = listener; }

    // ROMEditorRefresh: lines, lists and the shown word 0 anew from the ROM.
    void refresh();
    // MikrocodeROMAufschluesselung: show word a in the field controls; the
    // handlers of the controls whose value changes write it back.
    void showWord(int address);
    // Inhalterneuern: rebuild line i and select row i.
    void rebuildLine(int address);
    // Marks segment k on the map (the yellow cell).
    void SetOpCodeOverviewPixel(int segment);

    // Field controls.
    void chooseListEntry(FieldList list, int index);
    void validateBitBox(BitBox box, std::string_view text);
    void mnemonicEdited(std::string_view text);
    void remarkEdited(std::string_view text);
    void generateRemark();  // A-Doc
    void formatRemark();    // A-Frmt
    void resetSelectedWord(RomEditorQuestions& questions);

    // Word table.
    void wordTableKeyReleased(int row);
    // Returns whether the table shows the drag pointer.
    bool wordTablePressed(int row, int shiftState);
    void wordTableReleased(int row, int shiftState, RomEditorQuestions& questions);

    // Segment map and opcode list.
    void mapPressed(int xTwips, int yTwips);
    void repaintMap();
    void opcodeListChosen(std::optional<int> segment);

    // A tracked word fetch: the editor follows the running microprogram.
    void followFetch(int address);

    const std::vector<std::string>& wordLines() const { return wordLines_; }
    const std::vector<std::string>& opcodeLines() const { return opcodeLines_; }
    const std::vector<std::string>& entries(FieldList list) const { return entries_[static_cast<std::size_t>(list)]; }
    const RomEditorFields& fields() const { return fields_; }
    int selectedRow() const { return selectedRow_; }
    std::optional<int> selectedOpcodeLine() const { return selectedOpcode_; }
    int aktROMAdresse() const { return aktROMAdresse_; }
    int markierterOpCode() const { return markierterOpCode_; }
    const SegmentPicture& picture() const { return picture_; }

private:
    MikroCodeWort& selectedWord();
    // Stores a word; sets the unsaved mark and returns true when something changed.
    bool commit(int address, const MikroCodeWort& word);
    void selectRow(int address);
    void selectOpcodeLine(int segment);
    void applyMnemonic(std::string_view text);
    void applyRemark(std::string_view text);
    void setShownRemark(std::string text);

    InstructionOverviewModel& overview_;
    RomEditorListener* listener_ = nullptr;
    std::vector<std::string> wordLines_;
    std::vector<std::string> opcodeLines_;
    std::array<std::vector<std::string>, kFieldListCount> entries_;
    RomEditorFields fields_;
    int selectedRow_ = 0;
    std::optional<int> selectedOpcode_;
    int aktROMAdresse_ = 0;
    int markierterOpCode_ = 0;
    SegmentPicture picture_;
};

// Copies the content of word a into word b: every field but Adresse and Mnemonik.
void MikrocodeKopieren(int a, int b);

// The reset values of a word: blank fields and the remark template; Adresse and
// Mnemonik stay.
void resetWordContent(MikroCodeWort& w);

// "Opcode kkH", the mnemonic a reset gives segment k.
std::string resetMnemonic(int segment);

}  // namespace tw

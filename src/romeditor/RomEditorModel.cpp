/*
 * Holds what the ROM editor shows and carries its edits into machine().MikroROM, telling a
 * listener if one is set. Most edits change a copy of a word and commit it; a real change sets
 * DatenGeaendert and leads to a rebuilt table line. Navigation meets in showWord(), which selects
 * the row and then fills the fields. Four consecutive words form a segment and share a mnemonic,
 * so segment 5 is words 20 to 23. selectedRow_ is the target of edits, aktROMAdresse_ the source
 * of a table move or copy, and markierterOpCode_ the marked map cell.
 */
#include "core/NumberText.h"
#include "romeditor/RomEditorModel.h"

#include "core/MachineState.h"
#include "romeditor/InstructionOverviewModel.h"
#include "romeditor/RemarkText.h"

namespace tw {

namespace {

bool isWordAddress(int address) { return address >= 0 && address < static_cast<int>(kRomWords); }
bool isSegment(int segment) { return segment >= 0 && segment < static_cast<int>(kSegments); }
MikroCodeWort& romWord(int address) { return machine().MikroROM[static_cast<std::size_t>(address)]; }

// The seventeen content fields, in record order: everything but Adresse and Mnemonik.
void copyContent(const MikroCodeWort& from, MikroCodeWort& to) {
    to.MCMode = from.MCMode;
    to.MCNextMode = from.MCNextMode;
    to.MCNextMaske = from.MCNextMaske;
    to.ALU_FC = from.ALU_FC;
    to.XBus = from.XBus;
    to.YBus = from.YBus;
    to.ZBus = from.ZBus;
    to.ZtoMAR = from.ZtoMAR;
    to.ZtoMDR = from.ZtoMDR;
    to.MDRtoZ = from.MDRtoZ;
    to.MDRtoY = from.MDRtoY;
    to.MDRtoMCOP = from.MDRtoMCOP;
    to.MARtoZ = from.MARtoZ;
    to.IOStatusHi = from.IOStatusHi;
    to.IOStatusLo = from.IOStatusLo;
    to.ByteFormat = from.ByteFormat;
    to.Bemerkung = from.Bemerkung;
}

// True when the stored word changed.
bool storeWord(int address, const MikroCodeWort& word) {
    MikroCodeWort& stored = romWord(address);
    // An equal word leaves DatenGeaendert alone, and the false result lets callers skip rebuilding
    // lines.
    if (stored == word) return false;
    stored = word;
    machine().DatenGeaendert = 1;
    return true;
}

}  // namespace

void MikrocodeKopieren(int a, int b) {
    if (!isWordAddress(a) || !isWordAddress(b)) return;
    // Starting from the target word keeps its Adresse and Mnemonik, which belong to the place and
    // its segment, not to the copied content.
    MikroCodeWort target = romWord(b);
    copyContent(romWord(a), target);
    storeWord(b, target);
}

void resetWordContent(MikroCodeWort& w) {
    MikroCodeWort blank = blankMicrocodeWord();
    blank.Bemerkung = kRemarkSkeleton;
    copyContent(blank, w);
}

std::string resetMnemonic(int segment) { return "Opcode " + IntToBaseStr(segment, 16, 2) + "H"; }

RomEditorModel::RomEditorModel(InstructionOverviewModel& overview)
    : overview_(overview), wordLines_(kRomWords), opcodeLines_(kSegments) {}

MikroCodeWort& RomEditorModel::selectedWord() { return romWord(selectedRow_); }

bool RomEditorModel::commit(int address, const MikroCodeWort& word) { return storeWord(address, word); }

void RomEditorModel::selectRow(int address) {
    if (!isWordAddress(address)) return;
    selectedRow_ = address;
    if (listener_) listener_->wordRowSelected(address);
}

void RomEditorModel::selectOpcodeLine(int segment) {
    if (!isSegment(segment)) return;
    selectedOpcode_ = segment;
    if (listener_) listener_->opcodeLineSelected(segment);
}

void RomEditorModel::refresh() {
    const auto& rom = machine().MikroROM;
    for (std::size_t k = 0; k < kSegments; ++k) opcodeLines_[k] = opcodeLine(static_cast<int>(k), rom[4 * k]);
    selectedOpcode_.reset();
    if (listener_) listener_->opcodeLinesRebuilt();

    aktROMAdresse_ = 0;
    markierterOpCode_ = 0;
    for (std::size_t i = 0; i < kRomWords; ++i) wordLines_[i] = wordTableLine(rom[i]);
    selectedRow_ = 0;
    if (listener_) listener_->wordLinesRebuilt();

    const CoreTexts texts = currentCoreTexts();
    for (int l = 0; l < kFieldListCount; ++l)
        entries_[static_cast<std::size_t>(l)] = listEntries(static_cast<FieldList>(l), machine().Sprache, texts);
    if (listener_) listener_->listsRebuilt();

    // The controls start empty, so showing word 0 sets every one of them; the
    // Reset caption and the mnemonic box then belong to word 0 as well.
    fields_ = RomEditorFields{};
    showWord(0);
}

void RomEditorModel::rebuildLine(int address) {
    if (!isWordAddress(address)) return;
    wordLines_[static_cast<std::size_t>(address)] = wordTableLine(romWord(address));
    if (listener_) listener_->wordLineChanged(address);
    // Rebuilding also moves the selection to this row, so a caller that rebuilds several lines has
    // to select its own row again afterwards.
    selectRow(address);
}

void RomEditorModel::showWord(int address) {
    if (!isWordAddress(address)) return;
    // The row must be selected first, because chooseListEntry(), applyMnemonic() and applyRemark()
    // below write to the selected word or its segment.
    selectRow(address);
    const MikroCodeWort& w = romWord(address);
    fields_.address = address;
    for (int l = 0; l < kFieldListCount; ++l) {
        const auto list = static_cast<FieldList>(l);
        const std::optional<int> index = listIndexForWord(list, w);
        auto& shown = fields_.lists[static_cast<std::size_t>(l)];
        if (index == shown) continue;
        shown = index;
        // A damaged field selects no entry and writes nothing back.
        if (index) chooseListEntry(list, *index);
    }
    for (int b = 0; b < kBitBoxCount; ++b)
        fields_.bits[static_cast<std::size_t>(b)].assign(bitBoxField(static_cast<BitBox>(b), romWord(address)));
    // Only the first word of a segment allows mnemonic edits: 20 does, 21 to 23 do not.
    fields_.mnemonicEnabled = address % 4 == 0;

    // assign() keeps the strings' buffers, so following a run does not allocate.
    const std::string_view mnemonic = trimBlanks(romWord(address).Mnemonik);
    // A mnemonic that differs from the box is applied like an edit: it goes to all four words of
    // the segment, and the overview selects that segment.
    if (mnemonic != fields_.mnemonic) {
        fields_.mnemonic.assign(mnemonic);
        applyMnemonic(fields_.mnemonic);
    }
    const std::string_view remark = trimBlanks(romWord(address).Bemerkung);
    if (remark != fields_.remark) {
        fields_.remark.assign(remark);
        applyRemark(fields_.remark);
    }
    if (listener_) listener_->fieldsShown();
}

void RomEditorModel::SetOpCodeOverviewPixel(int segment) {
    // Leaving early spares a repaint and a notification while the address stays within one
    // segment, as from word 20 to 21.
    if (!isSegment(segment) || segment == markierterOpCode_) return;
    picture_.paintFreeOrUsed(markierterOpCode_);
    picture_.paintSelected(segment);
    markierterOpCode_ = segment;
    if (listener_) listener_->mapChanged();
}

void RomEditorModel::chooseListEntry(FieldList list, int index) {
    MikroCodeWort word = selectedWord();
    if (!storeListEntry(list, index, word)) return;
    fields_.lists[static_cast<std::size_t>(list)] = index;
    // Writing back the value just shown changes nothing; its line stays as it is.
    if (commit(selectedRow_, word)) rebuildLine(selectedRow_);
}

void RomEditorModel::validateBitBox(BitBox box, std::string_view text) {
    const std::string bits = validateBits(text, bitBoxWidth(box));
    fields_.bits[static_cast<std::size_t>(box)] = bits;
    MikroCodeWort word = selectedWord();
    storeBitBoxField(box, bits, word);
    if (commit(selectedRow_, word)) rebuildLine(selectedRow_);
    // Reported even when the word is unchanged, so the box can show the text validateBits()
    // returned instead of the typed one.
    if (listener_) listener_->fieldsShown();
}

void RomEditorModel::mnemonicEdited(std::string_view text) {
    if (!fields_.mnemonicEnabled || text == fields_.mnemonic) return;
    fields_.mnemonic = std::string(text);
    applyMnemonic(fields_.mnemonic);
}

void RomEditorModel::applyMnemonic(std::string_view text) {
    // Kept because rebuildLine() moves the selection; row 22 gives segment 5 and words 20 to 23.
    const int row = selectedRow_;
    const int s = row / 4;
    bool changed = false;
    for (int j = 0; j < 4; ++j) {
        MikroCodeWort word = romWord(4 * s + j);
        word.Mnemonik = text;
        // commit() stands on the left so that it runs for each of the four words; with changed
        // first, || would skip it after the first change.
        changed = commit(4 * s + j, word) || changed;
    }
    if (changed) {
        opcodeLines_[static_cast<std::size_t>(s)] = opcodeLine(s, romWord(4 * s));
        if (listener_) listener_->opcodeLineChanged(s);
        overview_.setLine(s, opcodeLines_[static_cast<std::size_t>(s)]);
        for (int j = 0; j < 4; ++j) rebuildLine(4 * s + j);
        selectRow(row);
    }
    // Runs even when no word changed, so the overview follows to this segment in either case.
    overview_.selectLine(s);
}

void RomEditorModel::remarkEdited(std::string_view text) {
    if (text == fields_.remark) return;
    fields_.remark = std::string(text);
    applyRemark(fields_.remark);
}

void RomEditorModel::applyRemark(std::string_view text) {
    MikroCodeWort& stored = selectedWord();
    // Cutting before comparing means that text beyond kRemarkChars neither counts as a change nor
    // is stored. Unlike the edits that use commit(), this leaves the table line as it is.
    const FixedText<kRemarkChars> remark(text.substr(0, kRemarkChars));
    if (stored.Bemerkung == remark) return;
    stored.Bemerkung = remark;
    machine().DatenGeaendert = 1;
}

void RomEditorModel::setShownRemark(std::string text) {
    if (text != fields_.remark) {
        fields_.remark = std::move(text);
        applyRemark(fields_.remark);
    }
    if (listener_) listener_->fieldsShown();
}

void RomEditorModel::generateRemark() {
    setShownRemark(DocAutoGen(fields_.remark, selectedWord(), currentCoreTexts()));
}

void RomEditorModel::formatRemark() { setShownRemark(DocFormating(fields_.remark)); }

void RomEditorModel::resetSelectedWord(RomEditorQuestions& questions) {
    const int i = selectedRow_;
    if (!questions.confirmReset(i)) return;
    MikroCodeWort word = romWord(i);
    resetWordContent(word);
    commit(i, word);
    // Content is reset for this word alone, but the first word of a segment also resets the shared
    // mnemonic: 20 gives words 20 to 23 that of segment 5, while 21 leaves it.
    if (i % 4 == 0) {
        const std::string mnemonic = resetMnemonic(i / 4);
        if (mnemonic != fields_.mnemonic) {
            fields_.mnemonic = mnemonic;
            applyMnemonic(mnemonic);
        }
        // When the box already held this mnemonic, applyMnemonic() did not run and these commits
        // set the words; otherwise they find nothing to change and the lines are just rebuilt.
        for (int j = 0; j < 4; ++j) {
            MikroCodeWort member = romWord(4 * (i / 4) + j);
            member.Mnemonik = mnemonic;
            commit(4 * (i / 4) + j, member);
            rebuildLine(4 * (i / 4) + j);
        }
        selectRow(i);
    } else {
        rebuildLine(i);
    }
    showWord(i);
}

void RomEditorModel::wordTableKeyReleased(int row) {
    if (!isWordAddress(row)) return;
    selectedRow_ = row;
    aktROMAdresse_ = row;
    selectOpcodeLine(row / 4);
    SetOpCodeOverviewPixel(row / 4);
    showWord(row);
    selectRow(row);
}

bool RomEditorModel::wordTablePressed(int row, int shiftState) {
    if (!isWordAddress(row)) return false;
    selectedRow_ = row;
    aktROMAdresse_ = row;
    showWord(row);
    selectOpcodeLine(row / 4);
    SetOpCodeOverviewPixel(row / 4);
    selectRow(row);
    // The state must equal one of the two constants exactly; Shift and Ctrl together count as
    // neither, as in wordTableReleased().
    return shiftState == kShiftKey || shiftState == kCtrlKey;
}

void RomEditorModel::wordTableReleased(int row, int shiftState, RomEditorQuestions& questions) {
    const int s = aktROMAdresse_;
    // A release outside the table falls back on the selected row.
    const int t = isWordAddress(row) ? row : selectedRow_;
    if (shiftState == kShiftKey && questions.confirmMove(s, t)) {
        MikroCodeWort buffer = romWord(s);  // the move buffer; only its content is used
        // The words in between shift one place towards the source, starting there so that each is
        // copied before it is overwritten. Moving 10 to 7 copies 9 to 10, 8 to 9 and 7 to 8, then
        // puts the buffer in 7.
        if (s > t) {
            for (int i = s; i > t; --i) {
                MikrocodeKopieren(i - 1, i);
                aktROMAdresse_ = i;
                rebuildLine(i);
            }
        } else {
            // Moving 3 to 6 copies 4 to 3, 5 to 4 and 6 to 5, then puts the buffer in 6.
            for (int i = s; i < t; ++i) {
                MikrocodeKopieren(i + 1, i);
                aktROMAdresse_ = i;
                rebuildLine(i);
            }
        }
        MikroCodeWort target = romWord(t);
        copyContent(buffer, target);
        storeWord(t, target);
        aktROMAdresse_ = t;
        rebuildLine(t);
    } else if (shiftState == kCtrlKey && questions.confirmCopy(s, t)) {
        MikrocodeKopieren(s, t);
        aktROMAdresse_ = t;
        rebuildLine(t);
    }
    showWord(t);
    SetOpCodeOverviewPixel(t / 4);
    selectOpcodeLine(t / 4);
}

void RomEditorModel::mapPressed(int xTwips, int yTwips) {
    const auto k = segmentAt(xTwips, yTwips);
    if (!k) return;
    SetOpCodeOverviewPixel(*k);
    selectOpcodeLine(*k);
    // A cell stands for four words and leads to the first: cell 5 selects word 20.
    selectRow(4 * *k);
    aktROMAdresse_ = 4 * *k;
    showWord(4 * *k);
}

void RomEditorModel::repaintMap() {
    // The full repaint covers the mark as well, so the selected cell has to be painted after it.
    picture_.paintAllFreeOrUsed();
    const int s = selectedRow_ / 4;
    picture_.paintSelected(s);
    selectOpcodeLine(s);
    if (listener_) listener_->mapChanged();
}

void RomEditorModel::opcodeListChosen(std::optional<int> segment) {
    if (!segment || !isSegment(*segment)) return;
    // Set directly instead of through selectOpcodeLine(), so no opcodeLineSelected() goes back to
    // the listener for this choice.
    selectedOpcode_ = *segment;
    SetOpCodeOverviewPixel(*segment);
    selectRow(4 * *segment);
    aktROMAdresse_ = 4 * *segment;
    showWord(4 * *segment);
}

void RomEditorModel::followFetch(int address) {
    if (!isWordAddress(address)) return;
    // A fetch moves the row, the map mark and the fields, but leaves aktROMAdresse_ and the
    // selected opcode line as they were.
    selectRow(address);
    SetOpCodeOverviewPixel(address / 4);
    showWord(address);
}

}  // namespace tw

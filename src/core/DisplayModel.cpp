/*
 * Keeps the diagram's texts and colours: a label write mostly records where the text comes from,
 * and text() formats it at the first read. A change stamps what it touched with a fresh
 * generation_. Line colours can wait in the same way, as a source function that the first read
 * runs. The DMA colours are held twice, as lines and as bus entries, so each side copies its
 * changes to the other under one shared revision.
 */
#include "core/DisplayModel.h"

#include "core/DiagramTexts.h"

#include "core/LineSimulation.h"

#include "core/MachineState.h"
#include "core/NumberText.h"


namespace tw {

DisplayModel::DisplayModel() = default;

void DisplayModel::setText(Label label, std::string_view text) {
    const int i = index(label);
    // Forgotten even if the text turns out equal: setLiteral compares pointers only, and a stale
    // one would make it skip a literal that is no longer shown.
    literal_[i] = nullptr;
    number_[i] = NumberCaption::None;
    // While a label is pending, texts_ still holds the older text, so equality counts only when
    // nothing waits to be formatted.
    if (!pending_[i] && texts_[i] == text) return;
    pending_[i] = false;
    texts_[i].assign(text.data(), text.size());
    revisions_[i] = ++generation_;
}

void DisplayModel::changeLiteral(Label label, const char* text) {
    const int i = index(label);
    // Copied into the text when read; a repeated literal changes nothing.
    if (literal_[i] == nullptr && !pending_[i] && texts_[i] == text) {
        // Only the pointer is noted, without a new revision, so the next repeat ends at
        // setLiteral's pointer check.
        literal_[i] = text;
        number_[i] = NumberCaption::None;
        return;
    }
    literal_[i] = text;
    number_[i] = NumberCaption::None;
    pending_[i] = true;
    revisions_[i] = ++generation_;
}

// Takes a new revision on each call, since the value isn't compared; text() later shows the state
// as it is at the read, not at this call.
void DisplayModel::showValue(Label label) {
    const int i = index(label);
    literal_[i] = nullptr;
    number_[i] = NumberCaption::None;
    pending_[i] = true;
    revisions_[i] = ++generation_;
}

void DisplayModel::showNumber(Label label, NumberCaption caption, int value) {
    const int i = index(label);
    // Reliable because the other writers of a label reset its number_ to None, so a leftover
    // numberValue_ can't match by itself.
    if (number_[i] == caption && numberValue_[i] == value) return;
    literal_[i] = nullptr;
    number_[i] = caption;
    numberValue_[i] = value;
    pending_[i] = true;
    revisions_[i] = ++generation_;
}

void DisplayModel::showRemarkOf(int romWord) {
    const int i = index(Label::Beschreibung);
    literal_[i] = nullptr;
    number_[i] = NumberCaption::None;
    pending_[i] = true;
    // Wraps the index into the ROM by masking, which works only while kRomWords is a power of two.
    remarkWord_ = romWord & (static_cast<int>(kRomWords) - 1);
    revisions_[i] = ++generation_;
}

void DisplayModel::formatPending(int i) const {
    const MachineState& m = machine();
    const auto l = static_cast<Label>(i);
    std::string& t = texts_[i];
    // The recorded source decides before the label does: literal, then number, then machine state.
    // No revision moves here, as the write already took one.
    if (literal_[i] != nullptr) {
        t = literal_[i];
    } else if (number_[i] != NumberCaption::None) {
        const int v = numberValue_[static_cast<std::size_t>(i)];
        switch (number_[i]) {
            case NumberCaption::Hex3: t = hexText(v, 3).view(); break;
            case NumberCaption::Flags: t = flagText(v).view(); break;
            default: t = byteCountText(v).view(); break;
        }
    } else if (l == Label::Beschreibung) {
        t = m.MikroROM[static_cast<std::size_t>(remarkWord_)].Bemerkung.trimmedRight();
    } else if (l == Label::MDR) {
        t = m.MDRText;
    } else if (l == Label::MAR) {
        t = IntToBaseStr(m.MARWert, 16, 4) + "H";
    } else if (l == Label::CC_Register) {
        t = IntToBaseStr(m.CCReg, 2, 4) + "B";
    } else if (l == Label::MCOP) {
        t = IntToBaseStr(m.MCOPWert, 16, 2) + "H";
    } else if (l == Label::X_Register) {
        t = DblToBaseStr(m.XRegister, 16, 8) + "H";
    } else if (l == Label::Y_Register) {
        t = DblToBaseStr(m.YRegister, 16, 8) + "H";
    } else if (l == Label::Z_Register) {
        t = DblToBaseStr(m.ZRegister, 16, 8) + "H";
    } else if (i >= index(Label::Allzweckregister0) && i <= index(Label::Allzweckregister7)) {
        t = DblToBaseStr(m.AllzweckRegister[static_cast<std::size_t>(i - index(Label::Allzweckregister0))], 16, 8) + "H";
    }
    pending_[i] = false;
}

const std::string& DisplayModel::text(Label label) const {
    const int i = index(label);
    if (pending_[i]) formatPending(i);
    return texts_[i];
}

namespace {
// The DMA lines 1 to 9 (the chips' lines and the external trunk) are coloured
// by the line colourings and by the periphery alike; both views of them hold
// the same colour, the one written last.
constexpr int kSharedDmaFirst = 1;
constexpr int kSharedDmaLast = 9;
static_assert(kLineCount <= kMaxDiagramLines);
std::size_t writeLine(int i) { return static_cast<std::size_t>(dmaSchreibBus(i)); }
std::size_t readLine(int i) { return static_cast<std::size_t>(dmaLeseBus(i)); }
}  // namespace

void DisplayModel::setLineColours(const std::uint32_t* colours, int count) {
    lineSource_ = nullptr;
    storeLines(colours, count);
}

void DisplayModel::computeLines() const {
    std::array<std::uint32_t, kMaxDiagramLines> colours;
    // The array starts uninitialised, so storeLines reads only its first `count` entries. The
    // generation moves here, at the read, and only if a colour or the count differs.
    const int count = lineSource_(linePhase_, colours.data());
    lineSource_ = nullptr;
    // Reading shows the state the phases left; the model only fills in what was pending.
    const_cast<DisplayModel*>(this)->storeLines(colours.data(), count);
}

void DisplayModel::storeLines(const std::uint32_t* colours, int count) {
    if (count < 0) count = 0;
    if (count > kMaxDiagramLines) count = kMaxDiagramLines;
    bool changed = count != lineCount_;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t c = colours[i];
        if (c == kKeepLineColour || c == lines_[static_cast<std::size_t>(i)]) continue;
        lines_[static_cast<std::size_t>(i)] = c;
        changed = true;
    }
    lineCount_ = count;
    if (!changed) return;
    linesRevision_ = ++generation_;
    bool busChanged = false;
    // Compares with lines_ rather than the incoming colours, so a line left by kKeepLineColour is
    // still matched with its bus entry; lines at or beyond count are skipped.
    for (int i = kSharedDmaFirst; i <= kSharedDmaLast; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (writeLine(i) < static_cast<std::size_t>(count) && bus_.DMASchreibBus[n] != lines_[writeLine(i)]) {
            bus_.DMASchreibBus[n] = lines_[writeLine(i)];
            busChanged = true;
        }
        if (readLine(i) < static_cast<std::size_t>(count) && bus_.DMALeseBus[n] != lines_[readLine(i)]) {
            bus_.DMALeseBus[n] = lines_[readLine(i)];
            busChanged = true;
        }
    }
    if (busChanged) busRevision_ = linesRevision_;
}

void DisplayModel::shareDmaLine(bool write, int i) {
    // Entries 0 and 10 of the bus arrays have no shared line.
    if (i < kSharedDmaFirst || i > kSharedDmaLast) return;
    const std::uint32_t c = (write ? bus_.DMASchreibBus : bus_.DMALeseBus)[static_cast<std::size_t>(i)];
    std::uint32_t& line = lines_[write ? writeLine(i) : readLine(i)];
    if (line == c) return;
    line = c;
    // setBusEntry has just raised busRevision_, so the line change joins that revision.
    linesRevision_ = busRevision_;
}

void DisplayModel::setPeripheryBus(const PeripheryBusDisplay& bus) {
    if (bus == bus_) return;
    resolveLines();  // a colouring asked for earlier came first
    // Stored after resolveLines(), because storeLines writes its DMA colours into bus_ and would
    // otherwise replace these at the next read.
    bus_ = bus;
    busRevision_ = ++generation_;
    bool linesChanged = false;
    for (int i = kSharedDmaFirst; i <= kSharedDmaLast; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (lines_[writeLine(i)] != bus.DMASchreibBus[n]) {
            lines_[writeLine(i)] = bus.DMASchreibBus[n];
            linesChanged = true;
        }
        if (lines_[readLine(i)] != bus.DMALeseBus[n]) {
            lines_[readLine(i)] = bus.DMALeseBus[n];
            linesChanged = true;
        }
    }
    if (linesChanged) linesRevision_ = busRevision_;
}

void DisplayModel::setControls(const ControlStates& controls) {
    if (controls == controls_) return;
    controls_ = controls;
    controlsRevision_ = ++generation_;
}

void DisplayModel::restoreFrom(const DisplayModel& saved) {
    // Taken before the copy overwrites generation_. With 50 here and 30 in `saved`, labels return
    // to revisions of at most 30 and the next change gets 51.
    const std::uint64_t g = generation_ > saved.generation_ ? generation_ : saved.generation_;
    *this = saved;
    generation_ = g;
}

DisplayModel& displayModel() {
    static DisplayModel model;
    return model;
}

}  // namespace tw

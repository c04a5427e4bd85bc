#pragma once
// What the two import windows do, apart from their widgets: the source read
// whole from another work, the three addresses with their labels, the rows of
// both lists and their selections, and the copy into the live machine.
//
// Every address is checked before it selects a row or indexes a buffer: a
// choice outside the source or the memory, a row whose address text is
// damaged, and a range whose start lies above its end are refused with the
// reason and change nothing.
#include "workfiles/BilingualText.h"
#include "workfiles/ImportTexts.h"
#include "workfiles/WorkPair.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The answer to one command of the window.
struct ImportStep {
    bool done = false;      // false: refused, nothing changed
    BilingualText message;  // why refused, or a warning (a damaged or short source); empty otherwise
};

struct ImportResult {
    ImportStep step;
    int changed = 0;  // words or cells whose stored value changed
};

class ImportModel {
public:
    virtual ~ImportModel() = default;
    ImportModel(const ImportModel&) = delete;
    ImportModel& operator=(const ImportModel&) = delete;

    ImportKind kind() const { return kind_; }
    // Digits of an address (3 ROM, 4 RAM) and the bits its number entry takes (10, 14).
    int digits() const { return digits_; }
    int entryBits() const { return entryBits_; }

    bool hasSource() const { return sourceUnits_ > 0; }
    int sourceUnits() const { return sourceUnits_; }  // words or cells read from the source
    const std::string& sourcePath() const { return sourcePath_; }
    const std::string& sourceExtension() const { return sourceExtension_; }

    // Until a source is loaded the source list holds no row of a source (the
    // window shows its placeholder).
    const std::vector<std::string>& sourceRows() const { return sourceRows_; }
    const std::vector<std::string>& targetRows() const { return targetRows_; }
    int selectedSourceRow() const { return selectedSource_; }  // -1: none
    int selectedTargetRow() const { return selectedTarget_; }

    int address(ImportAddress which) const;
    std::string label(ImportAddress which) const;  // "3FFH", "3FFFH"

    // Reads the chosen work's file whole. A file that cannot be read or
    // holds no whole record is refused and the previous source stays; a
    // short file is read as far as its records are whole, and only that part
    // can be imported. The addresses stay (the ROM import takes its target
    // from the target list's first row, as a click on it would).
    ImportStep loadSource(const std::string& chosenPath);

    // The number entry of an address starts from the selected row's first
    // address; its answer is taken modulo 16 ^ digits, then checked.
    int entryStartValue(ImportAddress which) const;
    ImportStep applyEntry(ImportAddress which, double value);

    // A double click makes the previous end the start and the clicked row's
    // address the end.
    ImportStep sourceRowDoubleClicked(int row);
    void selectSourceRow(int row);
    // ROM: a click sets the target; RAM: a click only selects and a double
    // click sets the target.
    virtual ImportStep targetRowClicked(int row) = 0;
    virtual ImportStep targetRowDoubleClicked(int row) = 0;

    // Copies the range into the machine, wrapping at the memory's end and
    // keeping the target's address fields; sets `DatenGeaendert` when a
    // stored value changed. The target list is built anew.
    ImportResult importRange();

    // The target list from the machine as it stands.
    void rebuildTargetRows();

protected:
    ImportModel(ImportKind kind, int digits, int entryBits, int addresses, int cellsPerRow);

    struct SourceRead {
        int units = 0;  // 0: refused, the buffer is unchanged
        BilingualText message;
    };
    virtual SourceRead readSource(const WorkPair& pair) = 0;
    virtual std::string sourceRowText(int row) const = 0;
    virtual std::string targetRowText(int row) const = 0;
    virtual int copyRange(int start, int end, int target) = 0;
    virtual void afterLoad() = 0;
    virtual void afterImport() = 0;

    std::string hex(int value) const;
    int rowOf(int address) const { return address / cellsPerRow_; }
    int addresses() const { return addresses_; }
    // Sets the target from the address text at the start of a target row.
    ImportStep takeTargetFromRow(int row);
    void setSelectedSource(int row) { selectedSource_ = row; }
    void setSelectedTarget(int row) { selectedTarget_ = row; }

private:
    // The address at the start of a row text, checked against `limit`.
    std::optional<int> rowAddress(const std::string& row, int limit, BilingualText& why) const;
    BilingualText outsideSource(int value) const;
    bool validRow(const std::vector<std::string>& rows, int row) const {
        return row >= 0 && static_cast<std::size_t>(row) < rows.size();
    }

    ImportKind kind_;
    int digits_;
    int entryBits_;
    int addresses_;
    int cellsPerRow_;

    int start_ = 0;
    int end_;
    int target_ = 0;
    int sourceUnits_ = 0;
    std::string sourcePath_;
    std::string sourceExtension_;
    std::vector<std::string> sourceRows_;
    std::vector<std::string> targetRows_;
    int selectedSource_ = -1;
    int selectedTarget_ = -1;
};

}  // namespace tw

#pragma once
// The RAM editor's save: writes the RAM cells into records 1 to 16384 of the
// work's .RAM file, offers Retry and Cancel when that fails, and leaves the
// unsaved mark set while the rest of the work still differs from its files.
#include "workfiles/EditorSave.h"

#include <string>

namespace tw {

// Where the save writes; the work files provide the real one (workRamSaveTarget).
class RamSaveTarget : public EditorSaveTarget {
public:
    // Writes records 1 to 16384; on failure returns false with the reason in the current language.
    virtual bool writeRamCells(std::string& reason) = 0;
    // True while the ROM, the device memories or the I2C registers differ from the files.
    virtual bool restOfWorkUnsaved() = 0;

private:
    bool writeEditorRecords(std::string& reason) final { return writeRamCells(reason); }
    bool restOfWorkDiffers() final { return restOfWorkUnsaved(); }
};

using RamSaveQuestions = SaveRetryQuestions;
using RamSaveResult = EditorSaveResult;

// In the exploration mode nothing happens at all (no file, the mark unchanged).
RamSaveResult saveRamFromEditor(RamSaveTarget& target, RamSaveQuestions& questions);

class WorkFileUi;

// The real target over the pair the machine is bound to; Save As asks through `ui`.
class WorkRamSaveTarget : public RamSaveTarget {
public:
    explicit WorkRamSaveTarget(WorkFileUi& ui) : ui_(ui) {}
    bool workFileChosen() override;
    bool writeRamCells(std::string& reason) override;
    bool saveWorkAs() override;
    bool restOfWorkUnsaved() override;

private:
    WorkFileUi& ui_;
};

}  // namespace tw

#pragma once
// The ROM editor's save: writes the work's .ROM file from the machine's ROM,
// offers Retry and Cancel when that fails, and leaves the unsaved mark set while
// the RAM side of the work still differs from its .RAM file.
#include "workfiles/EditorSave.h"

#include <string>

namespace tw {

// Where the save writes; the work files provide the real one.
class RomSaveTarget : public EditorSaveTarget {
public:
    // Writes records 1 to 1024; on failure returns false with the reason in the current language.
    virtual bool writeRom(std::string& reason) = 0;
    // True while the RAM, device memories or I2C registers differ from the .RAM file.
    virtual bool ramSideUnsaved() = 0;

private:
    bool writeEditorRecords(std::string& reason) final { return writeRom(reason); }
    bool restOfWorkDiffers() final { return ramSideUnsaved(); }
};

using RomSaveQuestions = SaveRetryQuestions;
using RomSaveResult = EditorSaveResult;

// In the exploration mode nothing is written and the mark is cleared.
RomSaveResult saveRomFromEditor(RomSaveTarget& target, RomSaveQuestions& questions);

}  // namespace tw

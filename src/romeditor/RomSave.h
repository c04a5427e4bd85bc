#pragma once
// The ROM editor's save: writes the work's .ROM file from the machine's ROM,
// offers Retry and Cancel when that fails, and leaves the unsaved mark set while
// the RAM side of the work still differs from its .RAM file.
#include <string>

namespace tw {

// Where the save writes; the work files provide the real one.
class RomSaveTarget {
public:
    virtual ~RomSaveTarget() = default;
    // False while the work has no file name (the blank work after start-up).
    virtual bool workFileChosen() = 0;
    // Writes records 1 to 1024; on failure returns false with the reason in the current language.
    virtual bool writeRom(std::string& reason) = 0;
    // Save As of the whole pair: asks for a name; false when cancelled or failed.
    virtual bool saveWorkAs() = 0;
    // True while the RAM, device memories or I2C registers differ from the .RAM file.
    virtual bool ramSideUnsaved() = 0;
};

// The questions of the save.
class RomSaveQuestions {
public:
    virtual ~RomSaveQuestions() = default;
    // The drive access warning with Retry and Cancel; true for Retry.
    virtual bool retryAfterFailure(const std::string& reason) = 0;
};

enum class RomSaveResult { Written, NothingToWrite, Cancelled };

// In the exploration mode nothing is written and the mark is cleared.
RomSaveResult saveRomFromEditor(RomSaveTarget& target, RomSaveQuestions& questions);

}  // namespace tw

#pragma once
// An editor's save of its own records of the work (the ROM editor's .ROM file,
// the RAM editor's cells in the .RAM file): writes them, offers Retry and
// Cancel while that fails, and leaves the unsaved mark set while the rest of
// the work still differs from its files.
#include "core/MessageText.h"

#include <string>

namespace tw {

// Where the save writes; the work files provide the real ones.
class EditorSaveTarget {
public:
    virtual ~EditorSaveTarget() = default;
    // False while the work has no file name (the blank work after start-up).
    virtual bool workFileChosen() = 0;
    // Save As of the whole pair: asks for a name; false when cancelled or failed.
    virtual bool saveWorkAs() = 0;
    // Writes the editor's records; on failure returns false with the reason in the current language.
    virtual bool writeEditorRecords(std::string& reason) = 0;
    // True while the rest of the work differs from the files.
    virtual bool restOfWorkDiffers() = 0;
};

class SaveRetryQuestions {
public:
    virtual ~SaveRetryQuestions() = default;
    // The drive access warning with Retry and Cancel; true for Retry.
    virtual bool retryAfterFailure(const std::string& reason) = 0;
};

enum class EditorSaveResult { Written, NothingToWrite, Cancelled };

// What a save in the exploration mode does to the unsaved mark; it writes nothing either way.
enum class ExplorationSave { KeepsTheMark, ClearsTheMark };

EditorSaveResult saveFromEditor(EditorSaveTarget& target, SaveRetryQuestions& questions, ExplorationSave exploration);

// The drive access warning of the Retry and Cancel box (German in both languages).
MessageText saveAccessWarning();

}  // namespace tw

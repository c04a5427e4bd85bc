/*
 * Runs the shared editor save, with exploration mode clearing the mark.
 */
#include "romeditor/RomSave.h"

namespace tw {

RomSaveResult saveRomFromEditor(RomSaveTarget& target, RomSaveQuestions& questions) {
    return saveFromEditor(target, questions, ExplorationSave::ClearsTheMark);
}

}  // namespace tw

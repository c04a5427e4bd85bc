#pragma once
// The question before the work in memory is dropped (New, Open, the switch
// to the exploration mode, closing the main window).
#include "workfiles/WorkFileUi.h"

#include <cstdint>

namespace tw {

// 1: the caller goes on (saved, declined, or nothing to ask: exploration
// mode or no unsaved changes). 0: the caller stops (Cancel, the name dialog
// of an unbound work cancelled, or the save failed; a failure was reported).
std::int16_t Dateien_SichernAbfrage(WorkFileUi& ui);

// Uses the installed UI (setWorkFileUi). Without one it returns 1 only when
// there is nothing to ask, else 0, so unsaved work is never dropped unasked.
std::int16_t Dateien_SichernAbfrage();

}  // namespace tw

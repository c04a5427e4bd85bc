/*
 * Holds the one installed UI pointer, null until `setWorkFileUi` sets it; nothing here deletes it.
 */
#include "workfiles/WorkFileUi.h"

namespace tw {

namespace {
WorkFileUi* installedUi = nullptr;
}

void setWorkFileUi(WorkFileUi* ui) { installedUi = ui; }
WorkFileUi* workFileUi() { return installedUi; }

}  // namespace tw

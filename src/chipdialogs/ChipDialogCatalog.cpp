/*
 * Collects the eight dialog descriptions in one fixed order and finds one by its window name.
 */
#include "chipdialogs/ChipDialogCatalog.h"

#include "chipdialogs/BufferDialogs.h"
#include "chipdialogs/ClockDialog.h"
#include "chipdialogs/DisplayDialog.h"
#include "chipdialogs/EventDialog.h"
#include "chipdialogs/KeyboardDialog.h"
#include "chipdialogs/PortDialog.h"
#include "chipdialogs/SensorDialog.h"

#include <array>

namespace tw {

std::span<const ChipDialogDescription* const> chipDialogDescriptions() {
    // Static, because the returned span only points at this array. It stores addresses, which stay
    // valid since callers share the same description objects.
    static const std::array<const ChipDialogDescription*, 8> all = {
        &portDialogDescription(),
        &displayDialogDescription(),
        &eventDialogDescription(),
        &clockDialogDescription(),
        &sensorDialogDescription(),
        &keyboardDialogDescription(),
        &outputBufferDialogDescription(),
        &inputBufferDialogDescription(),
    };
    return all;
}

// The name must match exactly, including case; an unknown or empty one falls through to nullptr.
const ChipDialogDescription* chipDialogDescription(std::string_view formName) {
    for (const ChipDialogDescription* d : chipDialogDescriptions())
        if (d->formName == formName) return d;
    return nullptr;
}

}  // namespace tw

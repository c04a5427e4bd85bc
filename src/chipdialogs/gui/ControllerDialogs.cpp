/*
 * Ties three form names to factories that create the matching windows; going through
 * registerDialogWindow() also gives each one the common load sequence and the Unload close action,
 * so the factories only need to construct.
 */
#include "chipdialogs/gui/ControllerDialogs.h"

#include "chipdialogs/DmaControllerTexts.h"
#include "chipdialogs/I2cControllerTexts.h"
#include "chipdialogs/IrqControllerTexts.h"
#include "chipdialogs/gui/DMAControllerForm.h"
#include "chipdialogs/gui/I2CControllerForm.h"
#include "chipdialogs/gui/IRQControllerForm.h"

namespace tw {

void registerControllerDialogs(WindowRegistry& registry) {
    registerDialogWindow(registry, kIrqControllerFormName, [] { return new IRQControllerForm; });
    registerDialogWindow(registry, kDmaControllerFormName, [] { return new DMAControllerForm; });
    registerDialogWindow(registry, kI2cControllerFormName, [] { return new I2CControllerForm; });
}

}  // namespace tw

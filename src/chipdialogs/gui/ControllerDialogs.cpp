#include "chipdialogs/gui/ControllerDialogs.h"

#include "chipdialogs/DmaControllerTexts.h"
#include "chipdialogs/I2cControllerTexts.h"
#include "chipdialogs/IrqControllerTexts.h"
#include "chipdialogs/gui/DMAControllerForm.h"
#include "chipdialogs/gui/I2CControllerForm.h"
#include "chipdialogs/gui/IRQControllerForm.h"
#include "windowparts/WindowRegistry.h"

namespace tw {

void registerControllerDialogs(WindowRegistry& registry) {
    using Close = WindowRegistry::CloseAction;
    registry.add(QLatin1String(kIrqControllerFormName), [] { return new IRQControllerForm; }, Close::Unload);
    registry.add(QLatin1String(kDmaControllerFormName), [] { return new DMAControllerForm; }, Close::Unload);
    registry.add(QLatin1String(kI2cControllerFormName), [] { return new I2CControllerForm; }, Close::Unload);
}

}  // namespace tw

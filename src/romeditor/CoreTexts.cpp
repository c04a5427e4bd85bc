#include "romeditor/CoreTexts.h"

namespace tw {

// Placeholder until the ALU operation table is linked in.
CoreTexts currentCoreTexts() { return CoreTexts{}; }

}  // namespace tw

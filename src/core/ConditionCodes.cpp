#include "core/ConditionCodes.h"

namespace tw {

int SetCCFlags(int, double, double, double, int currentFlags) { return currentFlags; }

}  // namespace tw

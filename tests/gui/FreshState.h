#pragma once
// The one reset of everything the window tests share in their process: the
// windows, the machine, the display model, the overview and the periphery
// displays. GuiTestMain runs it before and after every test, so each test
// starts from a fresh state in any order.

namespace tw::testing {

void resetSharedGuiState();

}  // namespace tw::testing

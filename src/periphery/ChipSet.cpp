/*
 * Fills five slots of the chip table with the process's one instance of each chip and leaves the
 * others alone.
 */
#include "periphery/ChipSet.h"

#include "periphery/BufferChips.h"
#include "periphery/DisplayChip.h"
#include "periphery/KeyboardChip.h"
#include "periphery/PortChip.h"

namespace tw {

void installPortDisplayKeyboardBufferChips(ChipTable& chips) {
    // Static because the table keeps bare pointers to them.
    static PortChip port;
    static DisplayChip display;
    static KeyboardChip keyboard;
    static OutputBufferChip output;
    static InputBufferChip input;
    chips.install(kPortChip, port);
    chips.install(kDisplayChip, display);
    chips.install(kKeyboardChip, keyboard);
    chips.install(kOutputBufferChip, output);
    chips.install(kInputBufferChip, input);
}

}  // namespace tw

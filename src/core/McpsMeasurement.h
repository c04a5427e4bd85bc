#pragma once
// The microcode rate measurement of the performance index.
#include <functional>
#include <string_view>

namespace tw {

class PhaseEngine;

inline constexpr int kMcpsKinds = 12;

// What the phases of a measurement run with: the current mode, options, step
// delay and display updates (the performance index, so that its figures are
// those the user gets), or with the step delay and RAM/ROM tracking off (the
// simulator alone).
enum class McpsOptions { Current, StepDelayAndTrackingOff };

// Microinstructions per second for ALU work of kind `art` (0 to 11) over
// N = scal * 10 loop passes, run through the ordinary single-phase step.
// Returns 0 for an unknown kind or when no time could be measured.
// Afterwards the machine (registers, current word, RAM, ROM, chip state,
// unsaved mark, options, display model) is as it was. Kind 1 calls
// `yieldToUi` once per pass.
float GetMCPS(int art, int scal, PhaseEngine& engine, const std::function<void()>& yieldToUi = {},
              McpsOptions options = McpsOptions::StepDelayAndTrackingOff);

// The report label of kind `art`, such as "MCPS(NOP):"; empty for an unknown kind.
std::string_view mcpsReportLabel(int art);

}  // namespace tw

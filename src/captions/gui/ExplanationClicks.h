#pragma once
// Makes the explainable elements of the diagram answer a left
// click with their explanation box (ExplanationTexts.h), shown through the
// window's message seam in the language of the moment. The elements show the
// arrow-with-question-mark pointer. A click changes nothing else: no value,
// no control, no line colour; it is not passed on to the frame behind.
namespace tw {

class DiagramControls;
class UserPrompts;

// Wires every control of explainedControls() that the window has; the filter
// lives as long as the window. Returns the number of controls wired.
int installExplanationBoxes(DiagramControls& window, UserPrompts& prompts);

}  // namespace tw

#pragma once
// Number entry: the one way the program asks the user for a number. The caller sets
// machine().EditBits (the width, 1 to 32) and machine().EditBasis (2, 10 or 16, the
// base of the result), then calls EditSystemzahl with the current value and a window
// title. The answer is the new value, or none when the user cancelled (Cancel or the
// title bar's close box) or the base is not one of 2, 10 and 16: the caller then leaves
// its register or field exactly as it was.
//
// The editor is shown by the installed presenter (the number-system dialog in the
// program, a script in tests); with none installed, nothing is entered.
#include "numbersystem/NumberSystemEditor.h"

#include <functional>
#include <optional>
#include <string>

namespace tw {

class NumberEntryPresenter {
public:
    virtual ~NumberEntryPresenter() = default;
    // Shows the opened editor modally under the title and lets the user work on it;
    // true for OK, false for Cancel or close.
    virtual bool present(NumberSystemEditor& editor, const std::string& title) = 0;
};

// Installs the presenter (nullptr removes it); returns the one it replaces.
NumberEntryPresenter* setNumberEntryPresenter(NumberEntryPresenter* presenter);

// Answers every entry by a function while it lives (tests, headless callers), then puts
// back the presenter it replaced.
class ScopedNumberEntryAnswer : public NumberEntryPresenter {
public:
    using Answer = std::function<bool(NumberSystemEditor& editor, const std::string& title)>;
    explicit ScopedNumberEntryAnswer(Answer answer);
    ~ScopedNumberEntryAnswer() override;
    ScopedNumberEntryAnswer(const ScopedNumberEntryAnswer&) = delete;
    ScopedNumberEntryAnswer& operator=(const ScopedNumberEntryAnswer&) = delete;

    bool present(NumberSystemEditor& editor, const std::string& title) override { return answer_(editor, title); }

private:
    Answer answer_;
    NumberEntryPresenter* previous_;
};

// OK: the result box's text (n binary digits, the signed decimal text, or h hexadecimal
// digits), its number (binary and hexadecimal read as two's complement, so a first bit 1
// or a first hexadecimal digit 8 to F gives a negative number) and the n-bit pattern.
std::optional<NumberEntryResult> EditSystemzahl(double value, const std::string& title);

}  // namespace tw

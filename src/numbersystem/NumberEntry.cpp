/*
 * Keeps one program-wide presenter and runs each number entry through it: an editor is opened with
 * the machine's settings, handed to the presenter, and read again once the presenter reports OK.
 */
#include "numbersystem/NumberEntry.h"

#include "core/MachineState.h"

#include <utility>

namespace tw {
namespace {

NumberEntryPresenter*& installedPresenter() {
    static NumberEntryPresenter* presenter = nullptr;
    return presenter;
}

}  // namespace

NumberEntryPresenter* setNumberEntryPresenter(NumberEntryPresenter* presenter) {
    NumberEntryPresenter* previous = installedPresenter();
    installedPresenter() = presenter;
    return previous;
}

// answer_ is declared before previous_, so the function is already stored when this object becomes
// the installed presenter.
ScopedNumberEntryAnswer::ScopedNumberEntryAnswer(Answer answer)
    : answer_(std::move(answer)), previous_(setNumberEntryPresenter(this)) {}

ScopedNumberEntryAnswer::~ScopedNumberEntryAnswer() { setNumberEntryPresenter(previous_); }

std::optional<NumberEntryResult> EditSystemzahl(double value, const std::string& title) {
    NumberEntryPresenter* presenter = installedPresenter();
    if (presenter == nullptr) return std::nullopt;
    const MachineState& m = machine();
    NumberSystemEditor editor;
    editor.open(value, m.EditBits, m.EditBasis);
    if (!presenter->present(editor, title)) return std::nullopt;
    return entryResult(editor);
}

}  // namespace tw

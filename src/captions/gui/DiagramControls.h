#pragma once
// What the element edit buttons and the explanation clicks need of the window
// that draws the diagram: its named controls, a render after an edit, and the
// widget that owns their connections. The main window implements it.
#include "core/DisplayModel.h"

class QString;
class QWidget;

namespace tw {

class DiagramControls {
public:
    // The control of that objectName, or nullptr.
    virtual QWidget* control(const QString& name) const = 0;
    // Brings what is shown up to the machine state.
    virtual void render() = 0;
    // Owns the connections and event filters made for the controls.
    virtual QWidget& controlsOwner() = 0;
    // True while the label shows the caption a language switch put where its
    // value was (not a placeholder the user chose).
    virtual bool showsSwitchCaption(Label label) const = 0;

protected:
    ~DiagramControls() = default;
};

}  // namespace tw

#include "romeditor/gui/RomWindows.h"

#include "romeditor/InstructionOverviewModel.h"
#include "romeditor/gui/InstructionOverviewWindow.h"
#include "romeditor/gui/RomEditorWindow.h"

#include "core/gui/HelpWindow.h"

#include <QPointer>

namespace tw {

namespace {
QPointer<RomEditorWindow> theRomEditor;
QPointer<InstructionOverviewWindow> theOverview;

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

RomEditorWindow* romEditorWindow(bool loadHidden) {
    if (!theRomEditor && loadHidden) {
        theRomEditor = new RomEditorWindow;
        theRomEditor->setAttribute(Qt::WA_DeleteOnClose);
    }
    return theRomEditor;
}

InstructionOverviewWindow* instructionOverviewWindow(bool loadHidden) {
    if (!theOverview && loadHidden) {
        theOverview = new InstructionOverviewWindow;
        theOverview->setAttribute(Qt::WA_DeleteOnClose);
    }
    return theOverview;
}

void openRomEditor() { bringUp(romEditorWindow(true)); }
void openInstructionOverview() { bringUp(instructionOverviewWindow(true)); }

void unloadRomWindows() {
    delete theRomEditor.data();
    delete theOverview.data();
}

void RomTracking::segmentFetched(int segment) {
    instructionOverviewWindow(true);
    instructionOverview().selectLine(segment);
}

void RomTracking::microcodeFetched(int address) { romEditorWindow(true)->followFetch(address); }

RomTracking& romTracking() {
    static RomTracking tracking;
    return tracking;
}

void attachRomTracking() { addObserver(&romTracking()); }

void showRomWindowHelp(std::string_view topic) { ShowHelpTopic(topic); }

}  // namespace tw

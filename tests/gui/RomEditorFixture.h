#pragma once
// A blank machine with the ROM windows registered; both are unloaded afterwards.
#include "romeditor/RomFixture.h"
#include "romeditor/gui/RomWindows.h"
#include "windowparts/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

namespace tw::testing {

class RomWindowsTest : public BlankMachine {
protected:
    void SetUp() override {
        BlankMachine::SetUp();
        registerRomEditorWindows(windowRegistry());
    }
    void TearDown() override {
        windowRegistry().unload(kRomEditorName);
        windowRegistry().unload(kInstructionOverviewName);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        removeObserver(&romTracking());
        BlankMachine::TearDown();
    }
};

}  // namespace tw::testing

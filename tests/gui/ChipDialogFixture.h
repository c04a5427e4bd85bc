#pragma once
// What the chip and controller dialog tests start from: the machine at
// program start with its port map and no bus latches, every dialog
// registered and none loaded; afterwards every dialog and help window gone,
// the RAM editor's update hook empty and the language German again.
#include "chipdialogs/gui/ChipDialogWindow.h"
#include "chipdialogs/gui/DialogWindow.h"
#include "core/ChipDialogUpdates.h"
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "periphery/PeripheryCore.h"
#include "windowparts/WindowRegistry.h"

#include <QComboBox>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string_view>

namespace tw::testing {

class ChipDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        Init_IOPortMap();
        peripheryCore().bus().latches() = {};
        windowRegistry().clear();
        registerChipDialogWindows(windowRegistry());
    }
    void TearDown() override {
        windowRegistry().clear();
        setChipDialogUpdater({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseAllHelpWindows();
        machine().Sprache = 0;
    }
    // Shown by the registry, as the main window's configuration button does.
    static ChipDialogWindow* open(std::string_view name) {
        return qobject_cast<ChipDialogWindow*>(
            windowRegistry().open(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
    }
    template <typename T>
    static T* child(QWidget* window, const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QComboBox* combo(QWidget* w, const char* name) { return child<QComboBox>(w, QLatin1String(name)); }
    static QString shown(QWidget* w, const char* name) { return combo(w, name)->currentText(); }
};

}  // namespace tw::testing

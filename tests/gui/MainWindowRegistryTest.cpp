/*
 * Checks how a WindowRegistry creates, shows, hides and unloads windows by name. A window is
 * registered with a factory and a close action; the factory runs on first use, and the close
 * action decides whether closing keeps the window or drops it. Dropped windows are deleted through
 * posted events, so tests that look for the deletion flush those events first.
 */
#include "windowparts/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace tw {
namespace {

class WindowRegistryTest : public ::testing::Test {
protected:
    void TearDown() override {
        registry.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The factory counts its calls in made, which shows whether the registry built a window again
    // or reused the loaded one.
    void addCounting(const QString& name, WindowRegistry::CloseAction action) {
        registry.add(name, [this] {
            ++made;
            return new QWidget;
        }, action);
    }
    WindowRegistry registry;
    int made = 0;
};

TEST_F(WindowRegistryTest, LoadsOnFirstUseHiddenAndOnlyOnce) {
    addCounting("ExternesRAM", WindowRegistry::CloseAction::Hide);
    EXPECT_FALSE(registry.isLoaded("ExternesRAM"));
    QWidget* w = registry.load("ExternesRAM");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    // Opening after a load must return the same widget and only show it; made stays at 1.
    EXPECT_EQ(registry.open("ExternesRAM"), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(registry.load("Unknown"), nullptr);
    EXPECT_FALSE(registry.isRegistered("Unknown"));
}

TEST_F(WindowRegistryTest, CloseBoxHidesOrUnloadsAsRegistered) {
    addCounting("MikrocodeROM", WindowRegistry::CloseAction::Hide);
    addCounting("ClockICForm", WindowRegistry::CloseAction::Unload);
    QWidget* editor = registry.open("MikrocodeROM");
    // The QPointer turns null once the widget is deleted, which lets the test see the deletion
    // without touching a dead pointer.
    QPointer<QWidget> dialog = registry.open("ClockICForm");
    editor->close();
    dialog->close();
    EXPECT_TRUE(registry.isLoaded("MikrocodeROM"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(registry.isLoaded("ClockICForm"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    // A plain hide of an unloading window is no close.
    QWidget* again = registry.open("ClockICForm");
    again->hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(registry.isLoaded("ClockICForm"));
}

TEST_F(WindowRegistryTest, AClosedWindowThatRefusesStaysLoaded) {
    class Refusing : public QWidget {
    protected:
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    };
    registry.add("PerformanceIndexForm", [] { return new Refusing; }, WindowRegistry::CloseAction::Unload);
    QWidget* w = registry.open("PerformanceIndexForm");
    // The ignored close event makes close() return false. Neither that attempt nor the later hide
    // may count as a close.
    EXPECT_FALSE(w->close());
    QCoreApplication::processEvents();
    w->hide();
    EXPECT_TRUE(registry.isLoaded("PerformanceIndexForm"));
}

TEST_F(WindowRegistryTest, UnloadAllAndHideLoadedTouchOnlyLoadedWindows) {
    addCounting("ExternesRAM", WindowRegistry::CloseAction::Hide);
    addCounting("SensorICForm", WindowRegistry::CloseAction::Unload);
    QWidget* ram = registry.open("ExternesRAM");
    // SensorICForm is registered but was never opened. Hiding by name must not load it, so made
    // stays at 1.
    registry.hideLoaded({"ExternesRAM", "SensorICForm"});
    EXPECT_FALSE(ram->isVisible());
    EXPECT_FALSE(registry.isLoaded("SensorICForm"));
    EXPECT_EQ(made, 1);
    registry.unloadAll();
    EXPECT_FALSE(registry.isLoaded("ExternesRAM"));
}

TEST_F(WindowRegistryTest, ExecRunsADialogModallyAndUnloadsItAfterwards) {
    registry.add("DruckenRAM", [] { return new QDialog; }, WindowRegistry::CloseAction::Unload);
    // Queued before exec, which blocks until the dialog ends. The timer fires inside the dialog's
    // own event loop and rejects it there.
    QTimer::singleShot(20, [this] {
        if (auto* d = qobject_cast<QDialog*>(registry.loaded("DruckenRAM"))) d->reject();
    });
    registry.exec("DruckenRAM");
    EXPECT_FALSE(registry.isLoaded("DruckenRAM"));
}

}  // namespace
}  // namespace tw

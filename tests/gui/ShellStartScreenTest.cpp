/*
 * Checks the start screen from reading the stored language to handing over to the main window.
 * start() takes the language from the installed setting store, writes back a usable value, fills
 * the labels, shows the screen and arms a timer; when that fires, the loader callback creates the
 * main window and the screen hides. The fixture installs a store held in memory, which tests fill
 * before start() and inspect afterwards. The last test checks the arithmetic that centres a
 * window.
 */
#include "TextFit.h"

#include "core/LanguageSetting.h"
#include "core/MachineState.h"
#include "core/ProgramInfo.h"
#include "core/gui/StartScreen.h"
#include "core/gui/WindowHelpers.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tw {
namespace {

class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language is global and the English test leaves it at 1, so each test starts from
        // German.
        machine().Sprache = 0;
        installSettingStore(&store);
    }
    // The store is a member of the fixture. TearDown runs before members are destroyed, so the
    // global pointer never outlives it.
    void TearDown() override { installSettingStore(nullptr); }

    static QString labelText(const StartScreen& screen, const char* name) {
        const auto* label = screen.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }

    MemorySettingStore store;
};

TEST_F(StartScreenTest, FirstStartShowsGermanAndStoresTheSetting) {
    StartScreen screen;
    screen.start();
    // at() throws if the key is absent, so this also proves that start() wrote a value on the
    // first start.
    EXPECT_EQ(store.values.at(std::string(kLanguageValueName)), "0");
    EXPECT_EQ(machine().Sprache, 0);
    EXPECT_EQ(machine().SpracheRegistry, 0);
    EXPECT_EQ(machine().ProgrammRevision, ProgramRevision());
    EXPECT_EQ(labelText(screen, "ProgrammNameLabel"), QStringLiteral("Tarnwelder Quimbrel"));
    EXPECT_EQ(labelText(screen, "Herzlich2Label"), QStringLiteral("... das ultimative CPU-Simulationsprogramm"));
    EXPECT_EQ(labelText(screen, "ProduktLabel"), QStringLiteral("Ein Software-Produkt von"));
    EXPECT_TRUE(labelText(screen, "BuildLabel")
                    .endsWith(QStringLiteral("erstellt: 20.06.2012, Rev.: ") + QString::fromStdString(ProgramRevision())));
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(screen.isWaiting());
    EXPECT_EQ(screen.handOverInterval(), 3000);
}

TEST_F(StartScreenTest, StoredEnglishShowsEnglishTexts) {
    store.values[std::string(kLanguageValueName)] = "1";
    StartScreen screen;
    screen.start();
    EXPECT_EQ(machine().Sprache, 1);
    EXPECT_EQ(labelText(screen, "ProduktLabel"), QStringLiteral("A Software Product of"));
    EXPECT_EQ(labelText(screen, "Herzlich2Label"), QStringLiteral("... the ultimate CPU Simulation Program"));
    EXPECT_TRUE(labelText(screen, "BuildLabel")
                    .endsWith(QStringLiteral("compiled: 20.06.2012, Rev.: ") + QString::fromStdString(ProgramRevision())));
    EXPECT_EQ(store.values.at(std::string(kLanguageValueName)), "1");
}

TEST_F(StartScreenTest, EveryTextIsShownWholeInBothLanguages) {
    for (const char* stored : {"0", "1"}) {
        store.values[std::string(kLanguageValueName)] = stored;
        StartScreen screen;
        // The screen must be shown before it is measured, because cutTexts skips widgets that
        // aren't visible.
        screen.start();
        for (const std::string& cut : testing::cutTexts(screen)) ADD_FAILURE() << "language " << stored << ": " << cut;
    }
}

TEST_F(StartScreenTest, BadStoredValueStartsGermanAndIsRepaired) {
    // 2 is neither of the stored languages 0 and 1, so the screen falls back to German and
    // overwrites the entry with "0".
    store.values.insert_or_assign(std::string(kLanguageValueName), std::string("2"));
    StartScreen screen;
    screen.start();
    EXPECT_EQ(machine().Sprache, 0);
    EXPECT_EQ(labelText(screen, "ProduktLabel"), QStringLiteral("Ein Software-Produkt von"));
    EXPECT_EQ(store.values.at(std::string(kLanguageValueName)), "0");
}

TEST_F(StartScreenTest, HandsOverToTheMainWindowOnceWhenTheTimerFires) {
    int loads = 0;
    // A QPointer turns null when its widget is deleted, so it can be tested safely after the
    // window is gone.
    QPointer<QWidget> loaded;
    bool mainVisibleWhileLoading = true;
    StartScreen screen([&]() -> QWidget* {
        ++loads;
        mainVisibleWhileLoading = false;
        auto* window = new QWidget;
        loaded = window;
        return window;
    });
    QSignalSpy shown(&screen, &StartScreen::mainWindowShown);
    // Shortens the wait of 3000 ms and has to come before start(), which arms the timer.
    screen.setHandOverInterval(50);
    screen.start();
    // start() only arms the timer; the loader must not run until it fires.
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(screen.isVisible());

    // wait() runs the event loop until the signal arrives and returns false after 2000 ms.
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.isWaiting());
    EXPECT_FALSE(mainVisibleWhileLoading);
    EXPECT_EQ(screen.mainWindow(), loaded.data());

    // Three times the interval of 50 ms, long enough for a repeating timer to show itself.
    QTest::qWait(150);  // one shot: no second hand-over
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(shown.count(), 1);
}

// A coarse timer may hand over up to 150 ms before the 3000 ms are up.
TEST_F(StartScreenTest, TheHandOverTimerIsPrecise) {
    StartScreen screen;
    const auto* timer = screen.findChild<QTimer*>(QStringLiteral("Zeitmesser"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

TEST_F(StartScreenTest, OwnsTheMainWindowItLoadedUnlessToldOtherwise) {
    QPointer<QWidget> owned;
    {
        StartScreen screen([&] { return owned = new QWidget; });
        // Hands over directly, without start() or the timer.
        screen.StartHauptfenster();
        ASSERT_TRUE(owned);
    }
    // The main window was destroyed together with the screen that loaded it.
    EXPECT_FALSE(owned);

    QPointer<QWidget> kept;
    {
        // With false the screen leaves the window alive, so the test deletes it itself.
        StartScreen screen([&] { return kept = new QWidget; }, false);
        screen.StartHauptfenster();
    }
    ASSERT_TRUE(kept);
    delete kept.data();
}

TEST(CenterForm, HalvesEachExtentOnItsOwn) {
    // 7500 x 6765 twips on a screen of 15360 x 11520 twips.
    EXPECT_EQ(centredOffset(15360, 7500), 3930);
    // 11520 / 2 is 5760 and 6765 / 2 rounds down to 3382, which gives 2378. Halving the difference
    // 4755 instead would give 2377.
    EXPECT_EQ(centredOffset(11520, 6765), 2378);
    EXPECT_EQ(centredOffset(100, 301), -100);  // larger than the screen: negative
}

}  // namespace
}  // namespace tw

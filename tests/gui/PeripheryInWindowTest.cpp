// The periphery in the running main window: the engine's chips, the display
// widgets over the chips' models, the key pad and the reset and show/hide
// steps that reach the models.
#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/PhaseEngine.h"
#include "gui/QuietServices.h"
#include "mainwindow/gui/MainWindow.h"
#include "mainwindow/gui/MainWindowServices.h"
#include "periphery/DisplayControls.h"
#include "periphery/KeyPad.h"
#include "periphery/PeripheryCore.h"
#include "periphery/gui/DisplayControlWidgets.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/WorkFileUi.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

namespace tw {
namespace {

using testing::QuietServices;
using testing::QuietWorkUi;



// Writes a RAM cell directly, past the engine, with the value narrowed to 16 bits. The address
// must lie inside ExtRAM. The tests use it to lay out port registers before a tact lets the chips
// read them.
void poke(int address, int value) { machine().ExtRAM[static_cast<std::size_t>(address)].Wert = static_cast<std::int16_t>(value); }

// Runs a real main window over the process-wide machine, displays and key pad. Tests change the
// models or press controls by name, then look at the model, the widget or both.
class PeripheryInWindowTest : public ::testing::Test {
protected:
    // The shared state is put back before the window is built, so the window starts from it. The
    // displays are assigned in place, which keeps their addresses valid for widgets bound to them.
    // The level chosen last is the one that shows the display chip.
    void SetUp() override {
        resetMachineToProgramStart();
        windowRegistry().clear();
        peripheryDisplays() = PeripheryDisplays{};
        resetKeyPadState();
        window = std::make_unique<MainWindow>(&services, &workUi);
        window->clickLevel(LevelItem::Komplette_CPU_Peripherie);
    }
    void TearDown() override {
        // The window goes first, while the registry and the services it was given still exist.
        window.reset();
        windowRegistry().clear();
        QCoreApplication::processEvents();
    }
    void click(const char* name) { qobject_cast<QPushButton*>(window->control(name))->click(); }
    // One tact in single phases: the exploration mode offers no tact button.
    void tact() {
        // Three phases make one tact, so the button is pressed three times.
        for (int i = 0; i < 3; ++i) click("Einzelphasetaste");
    }
    // Reads the colour the label really paints its text with, not the model's value, so it changes
    // only once the window has taken the model over.
    QColor specCharColour(int index) {
        auto* l = qobject_cast<QLabel*>(window->control(QString("SpecChar(%1)").arg(index)));
        return l->palette().color(QPalette::WindowText);
    }
    // Sets the alpha byte to FF above the 24-bit colour: 0x123456 becomes 0xFF123456.
    static QColor colour(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

    QuietServices services;
    QuietWorkUi workUi;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PeripheryInWindowTest, TheEngineRunsTheProcessPeripheryAfterTheLoad) {
    // The engine returns the base class, so the core is cast to it first and both sides are
    // addresses of the same type.
    EXPECT_EQ(&engine().periphery(), static_cast<PeripheryHooks*>(&peripheryCore()));
    // The port map is in place before the chips take their start state.
    EXPECT_EQ(ioPortMap().DMARdPermPort, 0x5C);
}

TEST_F(PeripheryInWindowTest, EachDisplayControlPaintsItsOwnChipOutput) {
    PeripheryDisplays& d = peripheryDisplays();
    // Takes any pair of state and widget type. A control of the wrong class arrives as null from
    // dynamic_cast, and the assertion then leaves only this lambda, so the remaining controls are
    // still checked.
    auto expectState = [this](const QString& name, const auto* want, auto* widget) {
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // Compares addresses, not contents: all displays start out alike, so equal values would
        // not reveal a widget bound to its neighbour's state.
        EXPECT_EQ(&widget->state(), want) << name.toStdString();
        EXPECT_EQ(widget->parentWidget(), window->control(name)->parentWidget());
    };
    for (int i = 0; i < 3; ++i) {
        const QString name = QString("LedCtl(%1)").arg(i);
        expectState(name, &d.LedCtl[static_cast<std::size_t>(i)], dynamic_cast<LedCtl*>(window->control(name)));
    }
    for (int i = 0; i < 10; ++i) {
        const QString name = QString("TrSeg7LED(%1)").arg(i);
        expectState(name, &d.TrSeg7LED[static_cast<std::size_t>(i)], dynamic_cast<Seg7LedCtl*>(window->control(name)));
    }
    expectState("Seg7LedCtl", &d.Seg7LedCtl, dynamic_cast<Seg7LedCtl*>(window->control("Seg7LedCtl")));
    expectState("LcdCtl", &d.LcdCtl, dynamic_cast<LcdCtl*>(window->control("LcdCtl")));
    expectState("LCD", &d.LCD, dynamic_cast<LcdCtl*>(window->control("LCD")));
    EXPECT_EQ(window->control("LedCtl(0)")->objectName(), "LedCtl(0)");
}

TEST_F(PeripheryInWindowTest, PortRegistersInRamShowOnTheLedsAndTheDigitAfterATact) {
    click("Grundzustand");
    // A program's values for the port chip: LED row A5H in binary mode, the
    // digit 7 in hexadecimal mode; one DMA read of the port chip.
    const int led = 0xA5;
    for (int a = 0x60; a <= 0x67; ++a) poke(a, 0);
    poke(0x60, led);
    poke(0x63, 0x07);
    poke(0x64, 0x02);
    // Asks for a single DMA read; the values poked above reach the displays through the tact that
    // follows.
    poke(ioPortMap().DMARdOncePort, 0x01);
    tact();
    const PeripheryDisplays& d = peripheryDisplays();
    EXPECT_EQ(d.LedCtl[0].Value(), led);
    EXPECT_EQ(d.Seg7LedCtl.Mode(), 2);
    EXPECT_EQ(d.Seg7LedCtl.litSegments(), segmentsOfCharacterCode(7));

    QWidget* row = window->control("LedCtl(0)");
    const QImage shot = row->grab().toImage();
    // The row is split into eight equal fields and sampled at their centres. At a width of 80 the
    // pitch is 10, so LED 0 is read at x = 75 and LED 7 at x = 5.
    const double pitch = row->width() / 8.0;
    for (int i = 0; i < 8; ++i) {
        const int x = static_cast<int>((7 - i + 0.5) * pitch);  // LED 0 at the right
        // A5H is 1010 0101 in binary, so LEDs 0, 2, 5 and 7 must be lit and the other four off.
        const QRgb want = ((led >> i) & 1) != 0 ? kLedRed : kLedOff;
        EXPECT_EQ(shot.pixel(x, row->height() / 2) | 0xFF000000u, want) << "LED " << i;
    }
}

TEST_F(PeripheryInWindowTest, KeysFollowTheKeyPadAndReachTheQueueOnlyOnceReset) {
    auto* key0 = qobject_cast<QPushButton*>(window->control("PF(0)"));
    ASSERT_NE(key0, nullptr);
    EXPECT_EQ(key0->parentWidget(), window->control("KeyPadFrame"));
    // Layout 0 has five keys: the diagram's show of the frame leaves the others hidden.
    EXPECT_TRUE(key0->isVisibleTo(window.get()));
    // isVisibleTo asks whether the key would show if the window did, so the result does not depend
    // on the window being on screen.
    EXPECT_FALSE(window->control("PF(5)")->isVisibleTo(window.get()));
    EXPECT_EQ(key0->text(), QString::fromStdString(keyPad().PF[0].caption));

    key0->click();  // the base view disables the keys
    // click() on a disabled button does nothing, so the queue stays empty until the reset enables
    // the keys.
    EXPECT_EQ(keyPad().KeyQueueCount, 0);
    click("Grundzustand");
    EXPECT_TRUE(key0->isEnabled());
    qobject_cast<QPushButton*>(window->control("PF(2)"))->click();
    ASSERT_EQ(keyPad().KeyQueueCount, 1);
    EXPECT_EQ(keyPad().KeyQueue[0].index, 2);
}

TEST_F(PeripheryInWindowTest, ResetClearsTheLcdsAndTheDigits) {
    PeripheryDisplays& d = peripheryDisplays();
    d.LCD.InvertDisplay();
    d.LcdCtl.InvertDisplay();
    d.Seg7LedCtl.SetMode(1);
    d.Seg7LedCtl.SetValue(0x11);
    d.TrSeg7LED[4].SetMode(2);
    d.TrSeg7LED[4].SetValue(9);
    window->render();
    // Makes sure the inverted display really has lit dots; otherwise the search for dark dots
    // after the reset would prove nothing.
    ASSERT_TRUE(d.LCD.dot(0, 0));
    click("Grundzustand");
    for (const LcdCtlState* lcd : {&d.LCD, &d.LcdCtl}) {
        for (int y = 0; y < lcd->heightDots(); ++y) {
            for (int x = 0; x < lcd->widthDots(); ++x) ASSERT_FALSE(lcd->dot(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(d.Seg7LedCtl.Mode(), 0);
    EXPECT_EQ(d.Seg7LedCtl.Value(), 0);
    EXPECT_EQ(d.TrSeg7LED[4].Mode(), 0);
    EXPECT_EQ(d.TrSeg7LED[4].Value(), 0);
    const QImage shot = window->control("LCD")->grab().toImage();
    // The model alone could be clear while the widget still shows the old picture, so a pixel from
    // the middle is checked as well.
    EXPECT_NE(shot.pixel(shot.width() / 2, shot.height() / 2) | 0xFF000000u, kLcdDotLit);
}

TEST_F(PeripheryInWindowTest, ShowingAndHidingTheDisplayChipTurnsTheIndicatorsOff) {
    PeripheryDisplays& d = peripheryDisplays();
    const QColor dark = colour(kSpecCharDarkColour);
    const QColor lit = colour(kSpecCharLitColour);
    struct Step { LevelItem level; bool displayChipShown; };
    // The window starts with the display chip shown, so the first step hides it and the second
    // brings it back; both must darken the indicators.
    for (const Step& step : {Step{LevelItem::Komplette_CPU, false}, Step{LevelItem::Komplette_CPU_Peripherie, true}}) {
        // Lit again in each step, at the first indicator and at number 18, because the step before
        // has turned them all off.
        d.setSpecChar(0, kSpecCharLitColour);
        d.setSpecChar(18, kSpecCharLitColour);
        window->render();
        ASSERT_EQ(specCharColour(0), lit);
        ASSERT_EQ(specCharColour(18), lit);
        window->clickLevel(step.level);
        ASSERT_EQ(window->diagram().visible("LCD"), step.displayChipShown);
        for (int s = 0; s < kSpecCharCount; ++s) {
            EXPECT_EQ(d.SpecChar[static_cast<std::size_t>(s)], kSpecCharDarkColour) << s;
            EXPECT_EQ(specCharColour(s), dark) << s;
        }
    }
}

TEST_F(PeripheryInWindowTest, TheDisplayChipLightsItsIndicatorLabels) {
    peripheryDisplays().setSpecChar(6, kSpecCharLitColour);
    // Setting the model does not recolour the label by itself here; render carries it over. Label
    // 5 must stay dark, which shows that only the chosen index changes.
    window->render();
    EXPECT_EQ(specCharColour(6), colour(kSpecCharLitColour));
    EXPECT_EQ(specCharColour(5), colour(kSpecCharDarkColour));
}

}  // namespace
}  // namespace tw

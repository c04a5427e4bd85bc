// The display control widgets paint their models, and only repaint on change.
#include "periphery/gui/DisplayControlWidgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <gtest/gtest.h>

namespace tw {
namespace {

template <typename Widget>
QImage render(Widget& w, int width, int height) {
    w.resize(width, height);
    return w.grab().toImage();
}

TEST(DisplayControlWidgetsTest, LedRowLightsLedZeroAtTheRight) {
    LedCtlState state;
    state.SetValue(0x01);
    LedCtl led(state);
    const QImage image = render(led, 80, 10);
    EXPECT_EQ(image.pixel(75, 5), kLedRed);
    EXPECT_EQ(image.pixel(5, 5), kLedOff);
    state.SetMode(1);
    state.SetValue(255);
    led.refresh();
    const QImage meter = render(led, 80, 10);
    EXPECT_EQ(meter.pixel(75, 5), kLedGreen);  // a meter runs from green at LED 0 to red at LED 7
    EXPECT_EQ(meter.pixel(5, 5), kLedRed);
}

TEST(DisplayControlWidgetsTest, SevenSegmentDigitShowsItsSegmentsPointAndColon) {
    Seg7LedCtlState state;
    state.SetMode(1);
    state.SetValue(0x40 + 1);  // "1."
    Seg7LedCtl digit(state);
    const QImage image = render(digit, 40, 64);
    // Centres of the segments in a digit box of 72 % of the width and the height less 2.
    const double w = 40 * 0.72;
    const double h = 62;
    const double t = w * 0.14;
    auto at = [&](double x, double y) { return image.pixel(static_cast<int>(x), static_cast<int>(y)); };
    EXPECT_EQ(at(1 + w / 2, 1 + t / 2), kSegmentOff);         // a
    EXPECT_EQ(at(1 + w - t / 2, 1 + h / 4), kSegmentLit);     // b
    EXPECT_EQ(at(1 + w - t / 2, 1 + 3 * h / 4), kSegmentLit); // c
    EXPECT_EQ(at(1 + w / 2, 1 + h / 2), kSegmentOff);         // g
    EXPECT_EQ(at(1 + t / 2, 1 + h / 4), kSegmentOff);         // f
    const double dotX = 1 + w + (40 - 1 - w) / 2;
    EXPECT_EQ(at(dotX, 1 + h - t / 4), kSegmentLit);          // point
    EXPECT_EQ(at(dotX, 1 + h * 0.3), kSegmentOff);            // colon
}

TEST(DisplayControlWidgetsTest, LcdPaintsItsDots) {
    LcdCtlState state(96, 32);
    state.SetByteAt(0x01, 0, 0, 0, 255);  // dot (0, 0)
    LcdCtl lcd(state);
    const QImage image = render(lcd, 2 + 96 * 3, 2 + 32 * 3);
    EXPECT_EQ(image.pixel(1 + 1, 1 + 1), kLcdDotLit);
    EXPECT_EQ(image.pixel(1 + 3 + 1, 1 + 1), kLcdDotOff);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(DisplayControlWidgetsTest, RefreshRepaintsOnlyAfterAChange) {
    LcdCtlState state(6, 8);
    LcdCtl lcd(state);
    PaintCounter counter;
    lcd.installEventFilter(&counter);
    lcd.resize(20, 26);
    lcd.show();
    QCoreApplication::processEvents();
    const int first = counter.paints;
    ASSERT_GE(first, 1);
    lcd.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, first);
    state.InvertDisplay();
    lcd.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, first + 1);
    EXPECT_EQ(lcd.grab().toImage().pixel(10, 13), kLcdDotLit);
}

}  // namespace
}  // namespace tw

#pragma once
// The display controls on the main window: thin widgets that paint the
// headless models of DisplayControls.h. refresh() repaints only when the
// model changed since the last paint; the window calls it after each tact.
#include "periphery/DisplayControls.h"

#include <QWidget>

#include <cstdint>

namespace tw {

// Base of the three: the model's generation last painted.
template <typename State>
class DisplayControlWidget : public QWidget {
public:
    explicit DisplayControlWidget(const State& state, QWidget* parent) : QWidget(parent), state_(&state) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setState(const State& state) {
        state_ = &state;
        update();
    }
    const State& state() const { return *state_; }
    void refresh() {
        if (state_->generation() != painted_) update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        painted_ = state_->generation();
        paint();
    }
    virtual void paint() = 0;

private:
    const State* state_;
    std::uint64_t painted_ = ~std::uint64_t{0};
};

// Eight round LEDs, LED 0 at the right; red in binary mode, a green, yellow
// and red bar as a level meter.
class LedCtl final : public DisplayControlWidget<LedCtlState> {
public:
    explicit LedCtl(const LedCtlState& state, QWidget* parent = nullptr) : DisplayControlWidget(state, parent) {}
    QSize sizeHint() const override { return {88, 11}; }

protected:
    void paint() override;
};

// One digit of seven segments, its point and its colon, red on black.
class Seg7LedCtl final : public DisplayControlWidget<Seg7LedCtlState> {
public:
    explicit Seg7LedCtl(const Seg7LedCtlState& state, QWidget* parent = nullptr) : DisplayControlWidget(state, parent) {}
    QSize sizeHint() const override { return {16, 26}; }

protected:
    void paint() override;
};

// Dark dots on a green glass, each dot a square with a small gap.
class LcdCtl final : public DisplayControlWidget<LcdCtlState> {
public:
    explicit LcdCtl(const LcdCtlState& state, QWidget* parent = nullptr) : DisplayControlWidget(state, parent) {}
    QSize sizeHint() const override { return {state().widthDots() * 2 + 4, state().heightDots() * 2 + 4}; }

protected:
    void paint() override;
};

// Colours the widgets paint with.
inline constexpr QRgb kDisplayBackground = 0xFF101010;
inline constexpr QRgb kLedRed = 0xFFFF2020;
inline constexpr QRgb kLedGreen = 0xFF20E020;
inline constexpr QRgb kLedYellow = 0xFFF0E020;
inline constexpr QRgb kLedOff = 0xFF402020;
inline constexpr QRgb kSegmentLit = 0xFFFF3030;
inline constexpr QRgb kSegmentOff = 0xFF301010;
inline constexpr QRgb kLcdGlass = 0xFF9CB86C;
inline constexpr QRgb kLcdDotLit = 0xFF1C2818;
inline constexpr QRgb kLcdDotOff = 0xFF92AE64;

}  // namespace tw

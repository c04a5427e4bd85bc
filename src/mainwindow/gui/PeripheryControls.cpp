/*
 * Creates the periphery's widgets, remembers them and repaints them from shared models. Each
 * display widget is bound at creation to its entry in peripheryDisplays(), so refresh() only has
 * to tell it to look again. The special-character labels are plain labels made elsewhere and are
 * coloured here when the model's generation moves. Key enabling takes the other direction: it is
 * written into the key pad's model first, and the keys then refresh from that.
 */
#include "mainwindow/gui/PeripheryControls.h"

#include "periphery/KeyPad.h"
#include "periphery/gui/DisplayControlWidgets.h"
#include "periphery/gui/KeyPadKeys.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <charconv>
#include <cstddef>

namespace tw {
namespace {

// The index of "Name(i)" when `name` is that with i in 0..count-1, else -1.
int arrayIndex(std::string_view name, std::string_view array, int count) {
    // The 3 covers the brackets and at least one digit, and testing the length first keeps the
    // later index in range. "LedCtl(1)" has 9 characters, 6 + 3, so it passes and leaves the
    // digits "1"; "LedCtl()" has 8 and fails.
    if (name.size() < array.size() + 3 || name.substr(0, array.size()) != array || name[array.size()] != '(' ||
        name.back() != ')') {
        return -1;
    }
    const std::string_view digits = name.substr(array.size() + 1, name.size() - array.size() - 2);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the whole bracket: "1x" parses as 1 but stops early and is refused.
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0 || index >= count) return -1;
    return index;
}

QColor qColour(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

}  // namespace

PeripheryControls::PeripheryControls() = default;
// The members are plain pointers, so no widget is deleted here; the widgets must stay alive as
// long as refresh() is called.
PeripheryControls::~PeripheryControls() = default;

QWidget* PeripheryControls::createDisplay(std::string_view name, QWidget* parent) {
    PeripheryDisplays& d = peripheryDisplays();
    if (const int i = arrayIndex(name, "LedCtl", static_cast<int>(d.LedCtl.size())); i >= 0) {
        return leds_.emplace_back(new LedCtl(d.LedCtl[static_cast<std::size_t>(i)], parent));
    }
    if (const int i = arrayIndex(name, "TrSeg7LED", static_cast<int>(d.TrSeg7LED.size())); i >= 0) {
        return digits_.emplace_back(new Seg7LedCtl(d.TrSeg7LED[static_cast<std::size_t>(i)], parent));
    }
    if (name == "Seg7LedCtl") return digits_.emplace_back(new Seg7LedCtl(d.Seg7LedCtl, parent));
    if (name == "LcdCtl") return lcds_.emplace_back(new LcdCtl(d.LcdCtl, parent));
    if (name == "LCD") return lcds_.emplace_back(new LcdCtl(d.LCD, parent));
    return nullptr;
}

void PeripheryControls::adoptSpecChar(int index, QLabel* label) {
    if (index < 0 || index >= kSpecCharCount) return;
    specChars_[static_cast<std::size_t>(index)] = label;
    // Forgets the shown generation so that the next refresh() colours the new label even if the
    // model has not changed.
    shownSpecChars_ = ~std::uint64_t{0};
}

void PeripheryControls::createKeys(QWidget* frame) {
    if (keys_ == nullptr) keys_ = new KeyPadKeys(frame);
}

// Gives nullptr before createKeys() has run and for an index outside the pad.
QPushButton* PeripheryControls::key(int index) const {
    return keys_ != nullptr && index >= 0 && index < kPadKeys ? keys_->key(index) : nullptr;
}

void PeripheryControls::setKeysEnabled(bool on) {
    KeyPadState& pad = keyPad();
    bool changed = false;
    for (KeyControl& c : pad.PF) {
        if (c.enabled != on) {
            c.enabled = on;
            changed = true;
        }
    }
    // One step for the whole batch, and none when each key already had the wanted state.
    if (changed) ++pad.generation;
    if (keys_ != nullptr) keys_->refresh();
}

void PeripheryControls::refresh() {
    for (LedCtl* w : leds_) w->refresh();
    for (Seg7LedCtl* w : digits_) w->refresh();
    for (LcdCtl* w : lcds_) w->refresh();
    const PeripheryDisplays& d = peripheryDisplays();
    if (d.specCharGeneration != shownSpecChars_) {
        shownSpecChars_ = d.specCharGeneration;
        for (int s = 0; s < kSpecCharCount; ++s) {
            QLabel* l = specChars_[static_cast<std::size_t>(s)];
            if (l == nullptr) continue;
            const QColor c = qColour(d.SpecChar[static_cast<std::size_t>(s)]);
            QPalette p = l->palette();
            // Setting a palette makes the label repaint, so an unchanged colour is left alone.
            if (p.color(QPalette::WindowText) != c) {
                p.setColor(QPalette::WindowText, c);
                l->setPalette(p);
            }
        }
    }
    if (keys_ != nullptr) keys_->refresh();
}

}  // namespace tw

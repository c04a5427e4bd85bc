#pragma once
// The periphery's controls on the main window: the chips' display widgets,
// the display chip's special-character labels and the key pad's keys. Each
// paints from its headless model (DisplayControls.h, KeyPad.h); refresh()
// touches only what changed since the last call, so it is cheap per tact.
#include "mainwindow/DiagramParts.h"
#include "periphery/DisplayControls.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace tw {

class KeyPadKeys;
class LcdCtl;
class LedCtl;
class Seg7LedCtl;

class PeripheryControls {
public:
    PeripheryControls();
    ~PeripheryControls();
    PeripheryControls(const PeripheryControls&) = delete;
    PeripheryControls& operator=(const PeripheryControls&) = delete;

    // The widget for a display control of the diagram table by its name
    // ("LedCtl(1)", "Seg7LedCtl", "LcdCtl", "TrSeg7LED(4)", "LCD"); nullptr
    // when the name is none of them.
    QWidget* createDisplay(std::string_view name, QWidget* parent);
    // Takes over a SpecChar(index) label; its colour follows the display chip.
    void adoptSpecChar(int index, QLabel* label);
    // Creates the 80 keys PF(0..79) in the key pad frame.
    void createKeys(QWidget* frame);
    QPushButton* key(int index) const;
    // The window's enabling of all keys, written into the key pad's model.
    void setKeysEnabled(bool on);

    void refresh();

private:
    std::vector<LedCtl*> leds_;
    std::vector<Seg7LedCtl*> digits_;
    std::vector<LcdCtl*> lcds_;
    std::array<QLabel*, kSpecCharCount> specChars_{};
    std::uint64_t shownSpecChars_ = ~std::uint64_t{0};
    KeyPadKeys* keys_ = nullptr;  // owned by the key pad frame
};

}  // namespace tw

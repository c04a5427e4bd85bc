#pragma once
// The key pad's 80 keys PF(0..79) as buttons inside the main window's key pad
// frame, drawn from the key pad state (captions, colours, places in twips at
// 15 twips a pixel). A click pushes the key; a button never stays pressed.
#include <QObject>

#include <array>
#include <cstdint>

class QPushButton;
class QWidget;

namespace tw {

class KeyPadKeys final : public QObject {
public:
    // Creates the buttons as children of `frame`.
    explicit KeyPadKeys(QWidget* frame);

    // Brings the buttons in line with the key pad state when it changed.
    void refresh();
    QPushButton* key(int index) const { return keys_[static_cast<std::size_t>(index)]; }

private:
    void apply();
    std::array<QPushButton*, 80> keys_{};
    std::uint64_t shown_ = ~std::uint64_t{0};
};

}  // namespace tw

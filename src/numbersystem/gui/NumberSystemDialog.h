#pragma once
// The number-system editor window: a thin modal view over NumberSystemEditor. One window
// serves one entry; the number entry creates it, runs it and destroys it.
#include "numbersystem/NumberSystemEditor.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace tw {

class NumberSystemBoxEdit;

inline constexpr const char* kNumberSystemEditorName = "SystemzahlEditor";

class NumberSystemDialog : public QDialog {
    Q_OBJECT
public:
    explicit NumberSystemDialog(NumberSystemEditor& editor, QWidget* parent = nullptr);

    // The window's public operations.
    void SystemzahlEditorBeschriftungaendern();
    void Load_SystemEditorToolTipps();
    void CalcBinaryToFloatButton_Click();

    // Shows the opened editor modally under the title; true for OK. Cancel, Esc and the
    // close box give false, with every box back at the start value.
    bool runEntry(const QString& title);

    NumberSystemBoxEdit* box(NumberBox box) const { return boxes_[static_cast<std::size_t>(box)]; }
    const NumberSystemEditor& editor() const { return editor_; }

private:
    void buildControls();
    void layOutForWidth();
    void markResultBox();
    void render();
    void onKey(NumberBox box, KeyStroke stroke);
    void onPlace(NumberBox box, BoxSelection selection);
    void onFocus(NumberBox box, std::optional<BoxSelection> caret);
    int px(int twips) const;

    NumberSystemEditor& editor_;
    double scale_ = 1.0;
    std::array<NumberSystemBoxEdit*, kNumberBoxCount> boxes_{};
    QLabel* signValue_ = nullptr;
    QLabel* exponentValue_ = nullptr;
    QLabel* mantissaValue_ = nullptr;
    QLabel* notice_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

// Makes EditSystemzahl show this window. Called once at start-up.
void installNumberSystemEditor();

}  // namespace tw

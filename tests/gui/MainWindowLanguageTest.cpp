// A language switch shows what a start in that language shows, and nothing of
// the other language stays behind: captions the phases wrote follow too.
#include "QuietServices.h"

#include "captions/gui/ToolTipApplier.h"
#include "core/AluTexts.h"
#include "core/DisplayModel.h"
#include "core/MachineState.h"
#include "mainwindow/DiagramLayout.h"
#include "mainwindow/gui/MainWindow.h"
#include "windowparts/WindowRegistry.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace tw {
namespace {

// Puts the real tool-tip loading in place of the quiet service, so that captionsOf has tips to
// compare.
struct ToolTipServices : testing::QuietServices {
    void loadToolTips(QWidget& w) override { LoadMainWindowToolTips(w); }
};

using Captions = std::map<std::string, std::string>;

// Every text the window shows: control captions and tool tips, menu items, the title.
Captions captionsOf(MainWindow& w) {
    Captions shown;
    for (const ControlEntry& c : diagramControls()) {
        QWidget* widget = w.control(QString::fromStdString(c.name));
        // The layout table may name a control without a widget; it is left out of the comparison.
        if (widget == nullptr) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(widget)) text = l->text();
        else if (auto* b = qobject_cast<QPushButton*>(widget)) text = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(widget)) text = g->title();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(widget)) text = t->toPlainText();
        // A widget of none of the four types is recorded with an empty text, so its presence is
        // still compared. Tips get a key of their own, and only when there is one.
        shown[c.name] = text.toStdString();
        if (!widget->toolTip().isEmpty()) shown[c.name + " tip"] = widget->toolTip().toStdString();
    }
    for (QAction* a : w.findChildren<QAction*>()) {
        // Actions without an object name have no key that would be the same in two windows, so
        // they are skipped.
        if (!a->objectName().isEmpty()) shown["menu " + a->objectName().toStdString()] = a->text().toStdString();
    }
    shown["title"] = w.windowTitle().toStdString();
    return shown;
}

// The machine state, the display model and the window registry are global. Each start therefore
// rebuilds them, so that nothing shown in one window leaks into the next.
class MainWindowLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(0); }
    void TearDown() override {
        window.reset();
        windowRegistry().clear();
    }
    // A program start with `sprache` stored.
    MainWindow& start(int sprache) {
        // The old window goes before the state it displays is reset underneath it.
        window.reset();
        fresh(sprache);
        window = std::make_unique<MainWindow>(&services, &workUi);
        return *window;
    }
    static void fresh(int sprache) {
        resetMachineToProgramStart();
        displayModel() = DisplayModel{};
        windowRegistry().clear();
        machine().Sprache = sprache;
    }
    static QString labelText(MainWindow& w, const char* name) { return qobject_cast<QLabel*>(w.control(name))->text(); }

    // The window is given pointers to both service objects. They are declared before it, so they
    // are also destroyed after it.
    ToolTipServices services;
    testing::QuietWorkUi workUi;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowLanguageTest, ASwitchShowsWhatAStartInThatLanguageShows) {
    for (const int language : {0, 1}) {
        // The captions are copied as strings, because the next start destroys this window.
        const Captions started = captionsOf(start(language));
        MainWindow& w = start(1 - language);
        w.clickLanguage(language);
        const Captions switched = captionsOf(w);
        for (const auto& [control, text] : started) {
            const auto it = switched.find(control);
            // Each caption and tip of the fresh start must also exist after the switch, and with
            // the same text. The control's name goes into the failure message.
            ASSERT_NE(it, switched.end()) << control;
            EXPECT_EQ(it->second, text) << control << " after the switch to language " << language;
        }
    }
}

TEST_F(MainWindowLanguageTest, PlaceholdersOfAStartShowAfterASwitch) {
    MainWindow& w = start(1);
    w.clickLanguage(0);
    EXPECT_EQ(labelText(w, "MDR"), "MDR-Inhalt");
    EXPECT_EQ(labelText(w, "Allzweckregister(5)"), "In-/Output Port IO");
    EXPECT_EQ(labelText(w, "MCAR_CC_Register"), "CC");
}

TEST_F(MainWindowLanguageTest, TheDmaStatusShowsItsDesignCaptionInTheStartLanguage) {
    // The design caption "DMA: Lese" differs from "DMA: Lesen", which the window shows after a
    // reset and a switch to German. The two texts tell a label nobody has written yet from one
    // that has been written.
    EXPECT_EQ(labelText(start(0), "DMAStatusLabel(0)"), "DMA: Lese");
    EXPECT_EQ(labelText(start(1), "DMAStatusLabel(0)"), "DMA: Read");
    // Still the English window that start(1) made a moment ago; the switch below works on the same
    // one.
    EXPECT_EQ(labelText(*window, "MaskenALULabel"), "(Mask AND CC)<>0");
    window->clickLanguage(0);
    EXPECT_EQ(labelText(*window, "DMAStatusLabel(0)"), "DMA: Lese");
    EXPECT_EQ(labelText(*window, "MaskenALULabel"), "(Maske AND CC)<>0");
}

// The placeholder a switch puts into the word box lasts until the word is shown
// again: a reset shows it, also when its text is the one the placeholder hid.
TEST_F(MainWindowLanguageTest, AResetAfterASwitchShowsTheWordAgain) {
    MainWindow& w = start(0);
    auto wordBox = [&] { return qobject_cast<QPlainTextEdit*>(w.control("MCDR_Speicher"))->toPlainText(); };
    qobject_cast<QPushButton*>(w.control("Grundzustand"))->click();
    const QString word = wordBox();
    // Makes sure that the reset really put a word into the box. Otherwise the final comparison
    // could pass with a placeholder on both sides.
    ASSERT_NE(word, "MCDR-Inhalt");
    w.clickLanguage(1);
    EXPECT_EQ(wordBox(), "MCDR Value");
    qobject_cast<QPushButton*>(w.control("Grundzustand"))->click();
    EXPECT_EQ(wordBox(), word);
}

// What the reset and the phases wrote in one language shows in the other after a switch.
TEST_F(MainWindowLanguageTest, WrittenStatusTextsFollowTheSwitch) {
    MainWindow& w = start(1);
    // The reset writes the DMA status in English first, so the switch has a written text to
    // translate and not only a design caption.
    qobject_cast<QPushButton*>(w.control("Grundzustand"))->click();
    ASSERT_EQ(labelText(w, "DMAStatusLabel(0)"), "DMA: Read");
    w.clickLanguage(0);
    EXPECT_EQ(labelText(w, "DMAStatusLabel(0)"), "DMA: Lesen");
    qobject_cast<QPushButton*>(w.control("Einzelphasetaste"))->click();
    EXPECT_EQ(labelText(w, "DMAStatusLabel(0)"), "DMA: Warten");
    w.clickLanguage(1);
    EXPECT_EQ(labelText(w, "DMAStatusLabel(0)"), "DMA: Wait");
    // The switch also rewrites the global text table, not just the labels on the window. The entry
    // is compared without its trailing padding.
    EXPECT_EQ(MCNextTexte[4].trimmedRight(), "MCAR:=4xMCOP(cond.<>0)");
    w.clickLanguage(0);
    EXPECT_EQ(MCNextTexte[4].trimmedRight(), "MCAR:=4xMCOP(bed. <>0)");
}

}  // namespace
}  // namespace tw

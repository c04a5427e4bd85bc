/*
 * Clicks the elements of the main window's diagram and checks which explanation box opens, in
 * which language, and that nothing else changes. The fixture builds a real MainWindow on a freshly
 * reset machine and hands it services that record message boxes instead of showing them. A test
 * sets the language in the shared machine state, empties the recorded boxes, sends mouse events to
 * a named control and compares the record with the explanation texts. Two helpers reduce the
 * window and the machine to comparable values, so that a state before the clicks can be held
 * against the one after. The last two tests examine the texts themselves and the stacking of the
 * widgets.
 */
#include "captions/ExplanationTexts.h"
#include "core/JoinedText.h"
#include "core/MachineState.h"
#include "gui/QuietServices.h"
#include "mainwindow/gui/DiagramWidgets.h"
#include "mainwindow/gui/MainWindow.h"
#include "mainwindow/gui/MainWindowServices.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/WorkFileUi.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using RecordingServices = testing::QuietServices;  // records every box, answers No
using SilentWorkUi = testing::QuietWorkUi;



// What the window shows: every label's and text box's text, every button's
// caption and enable state, every line's colour and every control's visibility.
std::vector<std::string> shownState(const MainWindow& w) {
    std::vector<std::string> shown;
    // findChildren walks the whole widget tree in a fixed order, so two results can be compared
    // entry by entry as long as no widget is added, removed or restacked between them. An extra or
    // missing widget shows up as a difference too.
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        // isHidden reports the widget's own state. isVisible would also depend on the window,
        // which most tests here leave unshown, and would then say the same of every control.
        std::string entry = joinedText(c->objectName().toStdString(), c->isHidden() ? " hidden" : " shown");
        if (const auto* l = qobject_cast<const QLabel*>(c)) entry += joinedText(" ", l->text().toStdString());
        if (const auto* t = qobject_cast<const QPlainTextEdit*>(c)) entry += joinedText(" ", t->toPlainText().toStdString());
        if (const auto* b = qobject_cast<const QPushButton*>(c))
            entry += joinedText(" ", b->text().toStdString(), b->isEnabled() ? " on" : " off");
        if (const auto* d = qobject_cast<const DiagramLine*>(c)) entry += joinedText(" ", std::to_string(d->colour()));
        shown.push_back(entry);
    }
    return shown;
}

// Compares the listed fields one by one. A field that is not named here can change unnoticed, so a
// new machine value that clicks must leave alone needs its own term.
bool sameMachine(const MachineState& a, const MachineState& b) {
    // The loop is bounded by a's memory and uses the same index in b, so both must have the same
    // number of cells.
    for (std::size_t i = 0; i < a.ExtRAM.size(); ++i) {
        if (a.ExtRAM[i].Adresse != b.ExtRAM[i].Adresse || a.ExtRAM[i].Wert != b.ExtRAM[i].Wert) return false;
    }
    return a.MikroROM == b.MikroROM && a.AllzweckRegister == b.AllzweckRegister && a.AktMikrocode == b.AktMikrocode &&
           a.MCARWert == b.MCARWert && a.NextMCAR == b.NextMCAR && a.MCNWert == b.MCNWert && a.MCOPWert == b.MCOPWert &&
           a.MARWert == b.MARWert && a.MDRWert == b.MDRWert && a.MDRText == b.MDRText &&
           a.ByteAnzahlWert == b.ByteAnzahlWert && a.IOStatusWert == b.IOStatusWert && a.XRegister == b.XRegister &&
           a.YRegister == b.YRegister && a.ZRegister == b.ZRegister && a.ALUCode == b.ALUCode && a.CCReg == b.CCReg &&
           a.ALUCCReg == b.ALUCCReg && a.MCARCCReg == b.MCARCCReg && a.MaskeWert == b.MaskeWert &&
           a.Phasenzaehler == b.Phasenzaehler && a.Sprache == b.Sprache && a.ErkundungsmodusAktiv == b.ErkundungsmodusAktiv &&
           a.DateiName == b.DateiName && a.DatenGeaendert == b.DatenGeaendert && a.IRQRequest == b.IRQRequest &&
           a.IRQStatus == b.IRQStatus && a.I2CRegs == b.I2CRegs && a.IODevRAM == b.IODevRAM &&
           a.Phasenzaehler_Gesamt == b.Phasenzaehler_Gesamt;
}

class ExplanationBoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        windowRegistry().clear();
        // The window keeps working with services and workUi through these pointers, so both must
        // outlive it. They are declared before the window member and are therefore destroyed after
        // it.
        window = std::make_unique<MainWindow>(&services, &workUi);
        window->showWholeDiagram();
    }
    void TearDown() override {
        // The window goes first, while the registry and the services it was built with still
        // exist; events that are still pending are then handled before the next test.
        window.reset();
        windowRegistry().clear();
        QCoreApplication::processEvents();
    }
    QWidget* control(const std::string& name) const { return window->control(QString::fromStdString(name)); }
    void clickOn(const std::string& name) {
        QWidget* c = control(name);
        // A failed ASSERT leaves only this helper, not the test that called it. The caller goes
        // on, which is why the tests also check the number of boxes afterwards.
        ASSERT_NE(c, nullptr) << name;
        // Without a position, QTest presses and releases at the centre of the widget.
        QTest::mouseClick(c, Qt::LeftButton);
    }
    // click() triggers the button without mouse events and does nothing while the button is
    // disabled, so the button must be enabled for the step to count.
    void clickButton(const char* name) { qobject_cast<QPushButton*>(window->control(name))->click(); }

    RecordingServices services;
    SilentWorkUi workUi;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ExplanationBoxesTest, EveryExplainedElementExistsAndShowsTheQuestionPointer) {
    for (const std::string& name : explainedControls()) {
        const QWidget* c = control(name);
        ASSERT_NE(c, nullptr) << name;
        // cursor() falls back to the parent's cursor when a widget has none of its own. The
        // attribute shows that the pointer was set on this element and not inherited.
        EXPECT_TRUE(c->testAttribute(Qt::WA_SetCursor)) << name;
        EXPECT_EQ(c->cursor().shape(), Qt::WhatsThisCursor) << name;
    }
}

// In both languages every element shows exactly its own box, once: a label
// inside a picture box does not also open the box behind it.
TEST_F(ExplanationBoxesTest, EveryElementShowsItsBoxOnceInTheLanguageOfTheMoment) {
    for (int sprache : {0, 1}) {
        machine().Sprache = sprache;
        for (const std::string& name : explainedControls()) {
            // Emptied before each click, so that the count of one below belongs to this element
            // alone and a second box from a parent would make it two.
            services.boxes.clear();
            clickOn(name);
            const auto expected = explanationFor(name, sprache);
            ASSERT_TRUE(expected.has_value()) << name;
            ASSERT_EQ(services.boxes.size(), 1u) << name << " / " << sprache;
            EXPECT_EQ(services.boxes[0].title, expected->title) << name;
            EXPECT_EQ(services.boxes[0].text, expected->text) << name;
        }
    }
}

TEST_F(ExplanationBoxesTest, PassedOnClicksShowTheBoxOfTheirAlu) {
    struct Case {
        const char* control;
        int sprache;
        const char* title;
    };
    // The titles are written out here and not fetched through explanationFor, so a control tied to
    // the wrong ALU fails even if its box is complete.
    const Case cases[] = {
        {"RechnerALU", 0, "Arithmetic-Logical-Unit (ALU) (32-Bit)"},
        {"MC_Operation", 1, "MCAR ALU for linear jumps (10 bit)"},
        {"MCARALULabel(1)", 0, "MCAR-ALU für lineare Sprünge (10 Bit)"},
        {"MCARALULabel(3)", 1, "MCAR-ALU for absolute and conditional jumps (10Bit)"},
        {"MaskenALULabel", 0, "MCAR-ALU für logische Vergleiche (4Bit)"},
    };
    for (const Case& c : cases) {
        machine().Sprache = c.sprache;
        services.boxes.clear();
        clickOn(c.control);
        ASSERT_EQ(services.boxes.size(), 1u) << c.control;
        EXPECT_EQ(services.boxes[0].title, c.title) << c.control;
    }
}

TEST_F(ExplanationBoxesTest, OnlyALeftClickOnTheElementShowsABox) {
    QWidget* mar = control("MAR");
    QTest::mouseClick(mar, Qt::RightButton);
    QTest::mouseClick(mar, Qt::MiddleButton);
    EXPECT_TRUE(services.boxes.empty());
    // Released outside the element: no click.
    QTest::mousePress(mar, Qt::LeftButton);
    // The position is in the element's own coordinates, 5 pixels beyond its lower right corner.
    // The release still goes to the pressed element, as it does when the mouse is dragged off it.
    QTest::mouseRelease(mar, Qt::LeftButton, {}, QPoint(mar->width() + 5, mar->height() + 5));
    EXPECT_TRUE(services.boxes.empty());
    // Pressed on one element, released on another: no click either.
    QTest::mousePress(mar, Qt::LeftButton);
    QTest::mouseRelease(control("MDR"), Qt::LeftButton);
    EXPECT_TRUE(services.boxes.empty());
    QTest::mouseDClick(mar, Qt::LeftButton);  // after a click, the second press of a double click
    QTest::mouseRelease(mar, Qt::LeftButton);
    EXPECT_TRUE(services.boxes.empty());
    // An ordinary click still opens the box after the broken-off ones. Without this check the
    // empty results above would also pass for an element that does not react at all.
    QTest::mouseClick(mar, Qt::LeftButton);
    EXPECT_EQ(services.boxes.size(), 1u);
}

TEST_F(ExplanationBoxesTest, ALanguageOtherThanGermanOrEnglishShowsNothing) {
    machine().Sprache = 2;
    for (const std::string& name : explainedControls()) clickOn(name);
    EXPECT_TRUE(services.boxes.empty());
}

// A click changes no machine value and nothing the window shows, before the
// first Reset as after it and a few phases.
TEST_F(ExplanationBoxesTest, AClickChangesNothing) {
    for (int round = 0; round < 2; ++round) {
        // The second round works on a window that has been through a reset and two single phases,
        // so the comparison also covers values and colours those steps put there.
        if (round == 1) {
            machine().AktMikrocode.XBus = "11000000";
            machine().AktMikrocode.ALU_FC = "0000001";
            clickButton("Grundzustand");
            clickButton("Einzelphasetaste");
            clickButton("Einzelphasetaste");
        }
        const MachineState before = machine();
        // Taken after the buttons of round 1 were clicked, so that their effects belong to the
        // starting point and only the clicks on the elements are measured.
        const std::vector<std::string> shownBefore = shownState(*window);
        for (int sprache : {0, 1, 2}) {
            machine().Sprache = sprache;
            for (const std::string& name : explainedControls()) clickOn(name);
        }
        // The loop leaves Sprache at 2, and sameMachine compares that field too, so the test's own
        // change has to be undone before the comparison.
        machine().Sprache = before.Sprache;
        EXPECT_TRUE(sameMachine(before, machine())) << "round " << round;
        EXPECT_EQ(shownState(*window), shownBefore) << "round " << round;
    }
}

// The window shows the texts as plain text, so no box may read as HTML.
TEST_F(ExplanationBoxesTest, NoTextReadsAsRichText) {
    for (const ExplanationBox& box : explanationBoxes()) {
        for (const ExplanationText& t : {box.german, box.english}) {
            // The text is converted with its explicit length, so it does not depend on a
            // terminating zero.
            QString text = QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size()));
            // Qt::mightBeRichText looks for a tag before the first line break, so the line ends
            // are brought to the plain form first.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            EXPECT_FALSE(Qt::mightBeRichText(text)) << box.element;
        }
    }
}

// With the whole diagram shown, a click at the centre of an element lands on
// it (or on a label inside it that shows the same box), not on a line or
// frame drawn over it.
TEST_F(ExplanationBoxesTest, EveryElementCanBeHitWhenTheWholeDiagramShows) {
    window->show();
    // Lets the show and layout events run, so that the positions used below are the final ones.
    // childAt also passes over hidden widgets, which is why the window has to be shown.
    QCoreApplication::processEvents();
    QWidget* diagram = window->centralWidget();
    for (const std::string& name : explainedControls()) {
        QWidget* c = control(name);
        ASSERT_TRUE(c->isVisibleTo(window.get())) << name;
        // The centre is converted from the element's coordinates to the diagram's, where childAt
        // returns the innermost visible widget at that point, or null if there is none.
        const QWidget* hit = diagram->childAt(c->mapTo(diagram, c->rect().center()));
        ASSERT_NE(hit, nullptr) << name;
        EXPECT_EQ(explanationBoxOf(hit->objectName().toStdString()), explanationBoxOf(name))
            << name << " is covered by " << hit->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tw

#include "core/MachineState.h"
#include "gui/QuietServices.h"
#include "mainwindow/gui/MainWindow.h"
#include "mainwindow/gui/MainWindowServices.h"
#include "numbersystem/NumberEntry.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/WorkFileUi.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tw {
namespace {

using testing::QuietWorkUi;

// Answers Yes unless a test says otherwise.
struct QuietServices : testing::QuietServices {
    QuietServices() { answerYes = true; }
};



class ElementEditButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        windowRegistry().clear();
        window = std::make_unique<MainWindow>(&services, &workUi);
        window->clickLevel(LevelItem::Komplette_CPU);
        click("Grundzustand");
    }
    void TearDown() override {
        window.reset();
        windowRegistry().clear();
        QCoreApplication::processEvents();
    }
    void click(const char* name) { qobject_cast<QPushButton*>(window->control(name))->click(); }
    QString label(const char* name) const { return qobject_cast<QLabel*>(window->control(name))->text(); }
    // Clicks an edit button whose entry types `text` into the box of its base and answers OK or Cancel.
    int edit(const char* button, std::string text, bool ok = true) {
        int opened = 0;
        ScopedNumberEntryAnswer answer([&](NumberSystemEditor& e, const std::string&) {
            ++opened;
            e.write(machine().EditBasis == 2 ? NumberBox::Binary : NumberBox::Hex, text);
            return ok;
        });
        click(button);
        return opened;
    }

    QuietServices services;
    QuietWorkUi workUi;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ElementEditButtonsTest, AnEntryIsStoredAndShownAtOnce) {
    ASSERT_TRUE(window->control("Button_Register(2)")->isEnabled());
    EXPECT_EQ(edit("Button_Register(2)", "FFFFFFF0"), 1);
    EXPECT_EQ(machine().AllzweckRegister[2], -16);
    EXPECT_EQ(label("Allzweckregister(2)"), "FFFFFFF0H");

    EXPECT_EQ(edit("Button_MCOP", "FF"), 1);
    EXPECT_EQ(machine().MCOPWert, 255);
    EXPECT_EQ(label("MCOP"), "FFH");

    EXPECT_EQ(edit("X_Bus_Button", "00000010"), 1);
    EXPECT_EQ(machine().AktMikrocode.XBus, "00000010");
    EXPECT_EQ(label("X_Bus"), "00000010");
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(ElementEditButtonsTest, CancelAfterPlaceholderCaptionsKeepsValuesAndPlaceholders) {
    window->clickRegisterLabels();  // answered Yes: the labels show their names
    const QString mdrShown = label("MDR");
    const auto before = std::make_unique<MachineState>(machine());  // too big for the stack
    EXPECT_EQ(edit("Button_MDR", "FF", false), 1);
    EXPECT_EQ(edit("ALU_FC_Button", "1111111", false), 1);
    EXPECT_EQ(machine().MDRText, before->MDRText);
    EXPECT_EQ(machine().MDRWert, before->MDRWert);
    EXPECT_EQ(machine().AktMikrocode, before->AktMikrocode);
    EXPECT_EQ(label("MDR"), mdrShown);

    // OK replaces the placeholder with the value.
    edit("Button_MDR", "AB");
    EXPECT_EQ(label("MDR"), QString::fromStdString(machine().MDRText));
}

TEST_F(ElementEditButtonsTest, TheByteFormatButtonShowsTheRefittedMdr) {
    machine().ByteAnzahlWert = 1;
    edit("Button_MDR", "78");
    edit("IOModus_Button", "11");
    EXPECT_EQ(label("MDR"), "00000078H");
    EXPECT_EQ(label("ByteAnzahl"), " 4 Byte");
    EXPECT_EQ(label("IOModus"), "11");
    EXPECT_EQ(machine().MDRWert, 120);
}


// A language switch puts the register names and captions where the values
// were; Cancel on an edit button shows the start value again, as OK would,
// and changes nothing in the state.
TEST_F(ElementEditButtonsTest, CancelAfterALanguageSwitchShowsTheStartValue) {
    struct Case {
        const char* button;
        const char* label;
        const char* entered;  // with OK before the switch
    };
    const Case cases[] = {
        {"Button_Register(1)", "Allzweckregister(1)", "00001234"},
        {"Button_MAR", "MAR", "02AB"},
        {"Button_MCROM_MCAR", "MCAR_Speicher", "1C5"},
        {"Button_MDR", "MDR", "5A"},
        {"ALU_FC_Button", "ALU_FC", "0000110"},
    };
    for (const int language : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " language " + std::to_string(language));
            edit(c.button, c.entered);
            const QString value = label(c.label);
            const auto before = std::make_unique<MachineState>(machine());
            window->clickLanguage(language);
            ASSERT_NE(label(c.label), value) << "the switch shows a caption";
            EXPECT_EQ(edit(c.button, "1", false), 1);
            EXPECT_EQ(label(c.label), value);
            EXPECT_EQ(machine().AllzweckRegister, before->AllzweckRegister);
            EXPECT_EQ(machine().MARWert, before->MARWert);
            EXPECT_EQ(machine().MCARWert, before->MCARWert);
            EXPECT_EQ(machine().MDRWert, before->MDRWert);
            EXPECT_EQ(machine().AktMikrocode, before->AktMikrocode);
        }
    }

    // With internal activities hidden the captions are what the labels show: Cancel keeps them.
    QAction* shown = window->action("InternalActiveMenue");
    shown->setChecked(false);
    window->clickOption("InternalActiveMenue");
    window->clickLanguage(1);
    const QString caption = label("Allzweckregister(1)");
    edit("Button_Register(1)", "1", false);
    EXPECT_EQ(label("Allzweckregister(1)"), caption);
}

}  // namespace
}  // namespace tw

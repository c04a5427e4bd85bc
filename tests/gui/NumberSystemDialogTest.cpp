// The number-system editor as the modal entry window: what OK, Cancel, Esc and the close
// box hand back, the layout by width, the green result box, captions and key handling.
#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "numbersystem/NumberEntry.h"
#include "numbersystem/gui/NumberSystemBoxEdit.h"
#include "numbersystem/gui/NumberSystemDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

// Drives the number editor through its public entry call, EditSystemzahl, as a real modal window.
// Each test hands entry() a script that runs inside the modal event loop, types or clicks in the
// boxes, checks what they show and must end the window; entry() then returns the accepted result
// or nothing. Width, base and language travel through the shared machine state, so they are set
// before the call, and that state is reset around every test.
class NumberSystemDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMachineToProgramStart();
        installNumberSystemEditor();
    }
    void TearDown() override {
        // Takes the presenter out again, so that later tests in the same process do not open this
        // window.
        setNumberEntryPresenter(nullptr);
        resetMachineToProgramStart();
    }

    // Runs one entry; `script` works on the shown window and ends it.
    static std::optional<NumberEntryResult> entry(int bits, int base, double value,
                                                  const std::function<void(NumberSystemDialog&)>& script) {
        machine().EditBits = bits;
        machine().EditBasis = base;
        // Queued before the blocking call below: the timer fires only once an event loop runs,
        // which is the dialog's own, and by then the dialog is the active modal widget.
        QTimer::singleShot(0, [script] {
            auto* dialog = qobject_cast<NumberSystemDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no entry window";
                return;
            }
            // A script that fails must not leave the test waiting; the timer dies with the window.
            QTimer::singleShot(10000, dialog, [dialog] { dialog->reject(); });
            script(*dialog);
        });
        // Does not return until the script, or the ten-second timer, has closed the window.
        return EditSystemzahl(value, "Titel");
    }

    static NumberSystemBoxEdit* box(NumberSystemDialog& d, NumberBox b) { return d.box(b); }
    static QPushButton* button(NumberSystemDialog& d, const char* name) {
        return d.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static void focusBox(NumberSystemDialog& d, NumberBox b) {
        box(d, b)->setFocus(Qt::TabFocusReason);
        // Lets events queued by the focus change run before the script sends keys.
        QApplication::processEvents();
    }
};

TEST_F(NumberSystemDialogTest, OkHandsBackWhatWasTyped) {
    // 300 is 12C in hexadecimal; eight bits keep only the low byte, so the box starts with 2C.
    const auto result = entry(8, 16, 300, [](NumberSystemDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Titel");
        EXPECT_EQ(box(d, NumberBox::Hex)->text(), "2C");
        focusBox(d, NumberBox::Hex);
        // Keys overwrite the selected digit and leave it selected: C turns 2C into CC, Right moves
        // to the second digit, and 8 makes C8. That is 200 unsigned and 200 - 256 = -56 signed.
        QTest::keyClick(box(d, NumberBox::Hex), Qt::Key_C, Qt::NoModifier);
        QTest::keyClick(box(d, NumberBox::Hex), Qt::Key_Right);
        QTest::keyClick(box(d, NumberBox::Hex), Qt::Key_8);
        EXPECT_EQ(box(d, NumberBox::Unsigned)->text(), "200");
        EXPECT_EQ(box(d, NumberBox::Signed)->text(), "-056");
        EXPECT_EQ(box(d, NumberBox::Hex)->selectedText(), "8");
        QTest::mouseClick(button(d, "OK"), Qt::LeftButton);
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "C8");
    EXPECT_EQ(result->value, -56);
}

TEST_F(NumberSystemDialogTest, CancelEscAndCloseBoxEnterNothing) {
    // All three endings must give an empty result even though a digit was changed first, so an
    // edit alone never counts as an entry.
    const std::function<void(NumberSystemDialog&)> endings[] = {
        [](NumberSystemDialog& d) { QTest::mouseClick(button(d, "Abbrechen"), Qt::LeftButton); },
        [](NumberSystemDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](NumberSystemDialog& d) { d.close(); },
    };
    for (const auto& end : endings) {
        const auto result = entry(32, 16, 7, [&end](NumberSystemDialog& d) {
            focusBox(d, NumberBox::Binary);
            QTest::keyClick(box(d, NumberBox::Binary), Qt::Key_1);
            // The first binary digit is bit 31, so typing 1 there adds 80000000 to the starting 7.
            EXPECT_EQ(box(d, NumberBox::Hex)->text(), "80000007");
            end(d);
        });
        EXPECT_FALSE(result);
    }
}

TEST_F(NumberSystemDialogTest, EnterInABoxIsOk) {
    const auto result = entry(4, 2, 5, [](NumberSystemDialog& d) {
        focusBox(d, NumberBox::Binary);
        QTest::keyClick(box(d, NumberBox::Binary), Qt::Key_Return);
    });
    ASSERT_TRUE(result);
    // The text keeps its leading zero, filling all four bits.
    EXPECT_EQ(result->text, "0101");
}

TEST_F(NumberSystemDialogTest, WindowIsLaidOutByWidth) {
    // Filled in by the two scripts and compared after both windows have closed, since only one
    // entry is open at a time.
    int wideHeight = 0, wideButtons = 0, narrowHeight = 0, narrowButtons = 0;
    entry(32, 16, 0, [&](NumberSystemDialog& d) {
        wideHeight = d.height();
        wideButtons = button(d, "OK")->y();
        EXPECT_TRUE(box(d, NumberBox::Mantissa)->isVisible());
        EXPECT_TRUE(box(d, NumberBox::FloatNumber)->isVisible());
        EXPECT_EQ(box(d, NumberBox::FloatNumber)->text(), "+0.0000000E+00");
        EXPECT_EQ(d.findChild<QLabel*>("SignValueLabel")->text(), "S=0/+");
        d.reject();
    });
    entry(14, 16, 0, [&](NumberSystemDialog& d) {
        narrowHeight = d.height();
        narrowButtons = button(d, "OK")->y();
        EXPECT_FALSE(box(d, NumberBox::Mantissa)->isVisible());
        EXPECT_FALSE(box(d, NumberBox::FloatNumber)->isVisible());
        EXPECT_FALSE(button(d, "CalcFloatToBinaryButton")->isVisible());
        EXPECT_FALSE(button(d, "CalcBinaryToFloatButton")->isVisible());
        d.reject();
    });
    EXPECT_GT(wideHeight, narrowHeight);
    // The buttons stand at 4770 and 2790 twips.
    EXPECT_NEAR(static_cast<double>(wideButtons) / narrowButtons, 4770.0 / 2790.0, 0.02);
    // The window must reach below the top edge of its buttons, or they would lie outside it.
    EXPECT_GT(narrowHeight, narrowButtons);
}

TEST_F(NumberSystemDialogTest, ResultBoxIsGreen) {
    const QColor green(0, 255, 0);
    struct Row { int base; std::optional<NumberBox> green; };
    // Base 5 has no box of its own: none may be green, and even accept() must then yield no
    // result.
    const Row rows[] = {{2, NumberBox::Binary}, {10, NumberBox::Signed}, {16, NumberBox::Hex}, {5, std::nullopt}};
    for (const Row& r : rows) {
        const auto result = entry(8, r.base, 1, [&r, &green](NumberSystemDialog& d) {
            // Checks the other boxes too, so a second green one fails. An empty optional equals no
            // box, which covers base 5.
            for (const NumberBox b : {NumberBox::Binary, NumberBox::Unsigned, NumberBox::Signed, NumberBox::Hex})
                EXPECT_EQ(box(d, b)->palette().color(QPalette::Base) == green, r.green == b) << r.base;
            d.accept();
        });
        EXPECT_EQ(result.has_value(), r.green.has_value());
    }
}

TEST_F(NumberSystemDialogTest, CaptionsFollowTheLanguage) {
    struct Row { int sprache; const char* cancel; const char* binary; };
    // The ampersand marks the Alt shortcut letter, so languages 0 and 2 differ only in that
    // letter. The bytes C3 A4 are the UTF-8 form of the umlaut, hence fromUtf8 below.
    const Row rows[] = {{0, "&Abbrechen", "Bin\xC3\xA4rzahl:"}, {1, "&Cancel", "Binary:"}, {2, "A&bbrechen", "Bin\xC3\xA4rzahl:"}};
    for (const Row& r : rows) {
        machine().Sprache = r.sprache;
        entry(8, 16, 0, [&r](NumberSystemDialog& d) {
            EXPECT_EQ(button(d, "Abbrechen")->text(), QString::fromUtf8(r.cancel));
            EXPECT_EQ(d.findChild<QLabel*>("BinaerLabel")->text(), QString::fromUtf8(r.binary));
            // Language 2 is the only one of the three without a tooltip on OK.
            EXPECT_EQ(button(d, "OK")->toolTip().isEmpty(), r.sprache == 2);
            d.reject();
        });
    }
}

TEST_F(NumberSystemDialogTest, RefusedKeysSayWhyAndPasteIsIgnored) {
    // Neither character is a hexadecimal digit; it must be on the clipboard before the script
    // presses Ctrl+V.
    QApplication::clipboard()->setText(QStringLiteral("ZZ"));
    entry(8, 16, 255, [](NumberSystemDialog& d) {
        auto* notice = d.findChild<QLabel*>("HinweisLabel");
        focusBox(d, NumberBox::Unsigned);
        // 3 over the first digit would give 355, more than eight bits hold, so the text stays 255
        // and the notice names the limit.
        QTest::keyClick(box(d, NumberBox::Unsigned), Qt::Key_3);
        EXPECT_EQ(box(d, NumberBox::Unsigned)->text(), "255");
        EXPECT_TRUE(notice->text().contains("255")) << notice->text().toStdString();
        // The refused key did not move the selection, so 0 replaces the same digit. 055 is
        // accepted, clears the notice and appears as 37 in the hexadecimal box.
        QTest::keyClick(box(d, NumberBox::Unsigned), Qt::Key_0);
        EXPECT_EQ(box(d, NumberBox::Unsigned)->text(), "055");
        EXPECT_TRUE(notice->text().isEmpty());
        focusBox(d, NumberBox::Hex);
        QTest::keyClick(box(d, NumberBox::Hex), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box(d, NumberBox::Hex)->text(), "37");
        d.reject();
    });
}

TEST_F(NumberSystemDialogTest, TabAndClicksLeaveOneCharacterSelected) {
    entry(8, 16, 0, [](NumberSystemDialog& d) {
        d.activateWindow();
        // Qt reports a focus widget only for the active window, so the Tab check has to wait for
        // activation.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        focusBox(d, NumberBox::Unsigned);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A failed ASSERT leaves only this lambda and skips d.reject(); the timer set in entry()
        // then ends the window.
        ASSERT_EQ(QApplication::focusWidget(), box(d, NumberBox::Signed));
        EXPECT_EQ(box(d, NumberBox::Signed)->selectionStart(), 0);
        // The sign is a selectable place of its own, ahead of the digits.
        EXPECT_EQ(box(d, NumberBox::Signed)->selectedText(), "+");
        NumberSystemBoxEdit* binary = box(d, NumberBox::Binary);
        // Aims about five digits into the text, well inside the eight, with 4 pixels allowed for
        // the margin.
        const int x = binary->contentsRect().left() + 4 + binary->fontMetrics().horizontalAdvance("00000");
        QTest::mouseClick(binary, Qt::LeftButton, Qt::NoModifier, QPoint(x, binary->height() / 2));
        EXPECT_EQ(binary->selectedText().size(), 1);
        QTest::keyClick(binary, Qt::Key_1);
        // Still eight characters with a single 1 shows that the key replaced the selected digit;
        // inserting it would have given nine.
        EXPECT_EQ(binary->text().size(), 8);
        EXPECT_EQ(binary->text().count('1'), 1);
        d.reject();
    });
}

TEST_F(NumberSystemDialogTest, HelpButtonAndF1OpenTheEditorsPage) {
    for (const bool byKey : {false, true}) {
        entry(8, 16, 0, [byKey](NumberSystemDialog& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            if (byKey) QTest::keyClick(box(d, NumberBox::Hex), Qt::Key_F1);
            else QTest::mouseClick(button(d, "Hilfe"), Qt::LeftButton);
            HelpWindow* help = HelpWindow::openWindow(0);
            EXPECT_NE(help, nullptr);
            if (help) {
                EXPECT_TRUE(help->currentPage().endsWith("systemzahl-editor.htm")) << help->currentPage().toStdString();
                EXPECT_TRUE(help->isVisible());
                // The modal entry does not block it: a click on its window reaches its buttons at once.
                auto* home = help->findChild<QWidget*>("HelpHome");
                ASSERT_NE(home, nullptr);
                ASSERT_NE(help->windowHandle(), nullptr);
                // Sent to the native window rather than the button widget, because that route
                // passes Qt's check for windows blocked by a modal one. mapTo turns the button's
                // centre into window coordinates.
                QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, home->mapTo(help, home->rect().center()));
                EXPECT_TRUE(help->currentPage().endsWith("index.htm")) << help->currentPage().toStdString();
            }
            // Neither the F1 key nor the trip to the help may alter the number being edited.
            EXPECT_EQ(box(d, NumberBox::Hex)->text(), "00");
            d.reject();
        });
        // The entry has gone; the help it opened stays open on its own.
        HelpWindow* help = HelpWindow::openWindow(0);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        // Without a parent the help window is not destroyed along with the dialog.
        EXPECT_EQ(help->parentWidget(), nullptr);
        // Ends the first pass without a help window, so the F1 pass cannot succeed on the one the
        // button opened.
        CloseAllHelpWindows();
    }
}

}  // namespace
}  // namespace tw

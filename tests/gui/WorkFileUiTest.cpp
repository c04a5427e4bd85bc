/*
 * Drives the modal boxes and file dialogs of QtWorkFileUi without a user and checks what they show
 * and what they answer. A test first queues an action with whenShown and then makes the call that
 * opens the box. The action runs inside that blocking call, looks at the box and closes it, and
 * the call's return value is checked afterwards. The action has to be queued first and has to
 * close the box, or the call would not return. The busy pointer is tested directly, since it opens
 * no box.
 */
#include "workfiles/WorkFileTexts.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace tw {
namespace {

// Runs `act` on the modal box once it is up.
template <class Box>
void whenShown(std::function<void(Box*)> act) {
    // A zero timer fires once an event loop runs, which here is the loop of the box opened next.
    // The action is copied into the lambda because whenShown has returned by then. A failed ASSERT
    // leaves this lambda, not the test that queued it.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

TEST(QtWorkFileUi, SavePromptIsAQuestionWhoseEscapeAndCloseAreCancel) {
    QtWorkFileUi ui(nullptr);
    const QuestionText q = savePromptQuestion(0);

    const struct {
        const char* name;
        std::function<void(QMessageBox*)> act;
        PromptAnswer expected;
    } cases[] = {
        {"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, PromptAnswer::Yes},
        {"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, PromptAnswer::No},
        {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, PromptAnswer::Cancel},
        {"close button", [](QMessageBox* b) { b->close(); }, PromptAnswer::Cancel},
    };
    for (const auto& c : cases) {
        QString shownText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Text and icon are copied out because the box may be gone once the call returns.
        // Capturing by reference is sound here, as the locals outlive the call that runs the
        // action.
        whenShown<QMessageBox>([&](QMessageBox* box) {
            shownText = box->text();
            icon = box->icon();
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Tarnwelder-Dateien sichern"));
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            c.act(box);
        });
        EXPECT_EQ(ui.askYesNoCancel(q.title, q.text), c.expected) << c.name;
        EXPECT_EQ(icon, QMessageBox::Question);
        // The two escaped bytes are the UTF-8 form of the capital A umlaut. The second escape ends
        // at the "n", which is not a hex digit.
        EXPECT_EQ(shownText, QString::fromUtf8("\xC3\x84nderungen des aktuellen Mikrocodes wurden noch nicht gesichert!\n"
                                               "Daten jetzt sichern?"));
    }
}

TEST(QtWorkFileUi, SaveDialogAppendsTheDefaultExtensionAndCancelGivesNoName) {
    QtWorkFileUi ui(nullptr);
    // The folder is new and empty, so no existing work.ROM can bring up an overwrite question.
    QTemporaryDir dir;
    const FileDialogRequest request = saveAsDialogRequest(1);

    whenShown<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QString("Save Tarnwelder File As"));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(d->nameFilters().constFirst().contains("*.rom"));
        d->setDirectory(dir.path());
        d->selectFile("work");
        // QFileDialog declares accept() protected, while it is public in QDialog. The cast makes
        // the call possible, and virtual dispatch still reaches the file dialog's version.
        static_cast<QDialog*>(d)->accept();  // the dialog's own accept checks the name and appends the suffix
    });
    EXPECT_EQ(ui.chooseFileToSave(request), (dir.path() + "/work.ROM").toStdString());

    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(ui.chooseFileToSave(request), "");
}

TEST(QtWorkFileUi, ReplaceQuestionDefaultsToNo) {
    QtWorkFileUi ui(nullptr);
    const QuestionText q = replacePartnerQuestion(1, "/tmp/x.RAM");
    // Return presses the default button, so the false answer below shows that No is what a hasty
    // key press gives.
    whenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(ui.askYesNo(q.title, q.text));
    whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(ui.askYesNo(q.title, q.text));
}

// A folder name with markup must show as it is spelt, not as forged formatted text.
TEST(QtWorkFileUi, EveryBoxShowsItsTextAsPlainText) {
    QtWorkFileUi ui(nullptr);
    const std::string name = "/tmp/<b><font color=red>disk formatted</font></b>/w.ROM";
    const std::string text = "The file \"" + name + "\" could not be saved.";
    const std::function<void()> asks[] = {
        [&] { ui.showWarning("Saving failed", text); },
        [&] { ui.askYesNo("Create New Tarnwelder File", text); },
        [&] { ui.askYesNoCancel("Saving Tarnwelder Files", text); },
    };
    for (const auto& ask : asks) {
        // Starts at a value the check rejects, so the test fails if the action never runs.
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            format = box->textFormat();
            shown = box->text();
            // done() closes all three kinds of box alike, without relying on a No button being
            // there.
            box->done(QMessageBox::No);
        });
        ask();
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, QString::fromStdString(text));
    }
}

TEST(QtWorkFileUi, BusyPointerIsRestoredOnce) {
    QtWorkFileUi ui(nullptr);
    // Qt keeps override cursors on a stack, so each one set needs its own restore. After two calls
    // with true and two with false the stack must be empty again.
    ui.setBusy(true);
    ui.setBusy(true);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    ui.setBusy(false);
    ui.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tw

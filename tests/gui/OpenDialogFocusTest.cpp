// The file dialogs that follow the save prompt (Open, and New's name dialog)
// take what the user types at once.
#include "mainwindow/gui/MainWindowServices.h"
#include "workfiles/WorkFileTexts.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

// Stands for the window manager that, as the save prompt closes, hands the
// keyboard back to the main window just as the next dialog comes up (offscreen,
// Qt would give it to the dialog by itself).
class KeyboardBackToMainWindow : public QObject {
public:
    explicit KeyboardBackToMainWindow(QWidget& mainWindow) : main_(mainWindow) { qApp->installEventFilter(this); }
    ~KeyboardBackToMainWindow() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::WindowActivate && qobject_cast<QFileDialog*>(watched) != nullptr) {
            done_ = true;
            QApplication::setActiveWindow(&main_);
        }
        return false;
    }

private:
    QWidget& main_;
    bool done_ = false;
};

class FileDialogAfterPrompt : public ::testing::Test {
protected:
    void SetUp() override {
        // On a display the real window manager decides, which this stand-in cannot undo.
        if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "offscreen only";
        mainWindow.setFocusPolicy(Qt::StrongFocus);
        mainWindow.show();
        mainWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    }
    // The save prompt answered No, then `dialog` run while the user types a name.
    void typeIntoDialogAfterPrompt(const std::function<void()>& dialog) {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::No)->click();
        });
        const QuestionText q = savePromptQuestion(0);
        ASSERT_EQ(ui.askYesNoCancel(q.title, q.text), PromptAnswer::No);
        KeyboardBackToMainWindow windowManager(mainWindow);
        QTimer::singleShot(0, [this] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            auto* field = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            // The user looks up and types: the dialog has the keyboard by then.
            fieldHadKeyboard = QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }, 1000);
            if (QWidget* keyboard = QApplication::focusWidget()) QTest::keyClicks(keyboard, QStringLiteral("typed"));
            typed = field->text();
            shown->reject();
        });
        dialog();
    }

    QWidget mainWindow;
    QtWorkFileUi ui{&mainWindow};
    bool fieldHadKeyboard = false;
    QString typed;
};

TEST_F(FileDialogAfterPrompt, OpenTakesTheTypedName) {
    typeIntoDialogAfterPrompt([this] {
        EXPECT_EQ(defaultMainWindowServices().chooseWorkToOpen(&mainWindow, "Tarnwelderdatei \xC3\xB6" "ffnen"), "");
    });
    EXPECT_TRUE(fieldHadKeyboard);
    EXPECT_EQ(typed, QStringLiteral("typed"));
}

TEST_F(FileDialogAfterPrompt, NewsNameDialogTakesTheTypedName) {
    typeIntoDialogAfterPrompt([this] { EXPECT_EQ(ui.chooseFileToSave(saveAsDialogRequest(0)), ""); });
    EXPECT_TRUE(fieldHadKeyboard);
    EXPECT_EQ(typed, QStringLiteral("typed"));
}

}  // namespace
}  // namespace tw

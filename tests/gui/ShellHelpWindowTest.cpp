/*
 * Checks the help system from the topic name to the rendered page. A topic, a window name or F1
 * leads to a page in the folder of the current language, shown in one window per language that
 * HelpWindow::openWindow finds again. Other tests read the pages themselves: one follows their
 * links through the resource files, another has the examples page laid out and counts the lines in
 * its table cells. Help windows and the language outlive a single test, so the fixture resets
 * both.
 */
#include "core/HelpTopics.h"
#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

namespace tw {
namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Without this a window left open by one test would be found by openWindow in the next.
        CloseAllHelpWindows();
        machine().Sprache = 0;
    }
};

TEST_F(HelpWindowTest, OpensThePageOfTheCurrentLanguage) {
    struct Case {
        int sprache;
        const char* topic;
        const char* page;
    };
    // An empty topic, an unknown page and a path that leaves the language folder all end at the
    // start page of the current language, so "../de/index.htm" under English gives the English
    // index.
    const Case cases[] = {
        {1, "rom-editor.htm", "qrc:/help/en/rom-editor.htm"},
        {2, "rom-editor.htm", "qrc:/help/en/rom-editor.htm"},  // every value but 0 is English
        {0, "rom-editor.htm", "qrc:/help/de/rom-editor.htm"},
        {0, "", "qrc:/help/de/index.htm"},
        {1, "", "qrc:/help/en/index.htm"},
        {0, "einleitung.htm", "qrc:/help/de/einleitung.htm"},
        {0, "no-such-page.htm", "qrc:/help/de/index.htm"},
        {1, "../de/index.htm", "qrc:/help/en/index.htm"},
    };
    for (const Case& c : cases) {
        machine().Sprache = c.sprache;
        ShowHelpTopic(c.topic);
        HelpWindow* window = HelpWindow::openWindow(c.sprache);
        // ASSERT ends the test here, since the lines below use the pointer.
        ASSERT_NE(window, nullptr) << c.topic;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->currentPage().toStdString(), c.page) << c.sprache << " " << c.topic;
        EXPECT_FALSE(window->browser()->toPlainText().isEmpty());
    }
    // The start page's title is the window's name; other pages add theirs once.
    EXPECT_EQ(HelpWindow::openWindow(1)->windowTitle(), QStringLiteral("Tarnwelder Quimbrel \u2013 Help"));
    // The last case of the loop left the English window on its start page. Moving it to a page
    // with its own title must still leave "Help" in the window title exactly once.
    ShowHelpTopic("rom-editor.htm");
    EXPECT_EQ(HelpWindow::openWindow(1)->windowTitle().count(QStringLiteral("Help")), 1);
}

TEST_F(HelpWindowTest, OneWindowPerLanguageAndCloseAllClosesThem) {
    machine().Sprache = 0;
    ShowHelpTopic("ram-editor.htm");
    HelpWindow* german = HelpWindow::openWindow(0);
    ShowHelpTopic("rom-editor.htm");
    // The same pointer shows that a second topic reuses the German window instead of opening
    // another.
    EXPECT_EQ(HelpWindow::openWindow(0), german);
    machine().Sprache = 1;
    // Here the caller gives the name of a window, not a page: ClockICForm leads to
    // editorclockic.htm.
    ShowHelpForWindow("ClockICForm");
    ASSERT_NE(HelpWindow::openWindow(1), nullptr);
    EXPECT_NE(HelpWindow::openWindow(1), german);
    EXPECT_EQ(HelpWindow::openWindow(1)->currentPage().toStdString(), "qrc:/help/en/editorclockic.htm");

    CloseAllHelpWindows();
    EXPECT_EQ(HelpWindow::openWindow(0), nullptr);
    EXPECT_EQ(HelpWindow::openWindow(1), nullptr);
}

TEST_F(HelpWindowTest, F1InAWindowOpensItsPage) {
    machine().Sprache = 1;
    QWidget editor;
    installHelpShortcut(&editor, "MikrocodeROM");
    editor.show();
    editor.activateWindow();
    // The key must wait until the editor is the active window, because a shortcut bound to a
    // window doesn't react while that window is inactive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QTest::keyClick(&editor, Qt::Key_F1);
    ASSERT_NE(HelpWindow::openWindow(1), nullptr);
    EXPECT_EQ(HelpWindow::openWindow(1)->currentPage().toStdString(), "qrc:/help/en/rom-editor.htm");
}

TEST_F(HelpWindowTest, EveryWindowHasAPageInBothLanguagesAndItsLinksResolve) {
    ShowHelpTopic({});  // registers the pages
    // The start and examples pages are added by hand to those named in the topic table, so a page
    // may be checked twice, which does no harm.
    std::vector<std::string_view> pages{kHelpStartPage, kHelpExamplesPage};
    for (const HelpTopic& topic : HelpTopics()) pages.push_back(topic.page);
    for (int language : {0, 1}) {
        for (std::string_view page : pages) {
            const QString path = qtText(HelpResourcePath(language, page));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString html = QString::fromUtf8(file.readAll());
            EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << path.toStdString();
            // Every relative link names a page of the same language.
            qsizetype at = 0;
            while ((at = html.indexOf(QStringLiteral("href=\""), at)) >= 0) {
                // Steps over the six characters of href=" to the start of the target. It also
                // moves the next search past this match; otherwise the loop would find the same
                // link forever.
                at += 6;
                // Cuts the target at the closing quote and drops the anchor: "rom-editor.htm#top"
                // becomes "rom-editor.htm", while "#top" becomes empty and is skipped as a link
                // within the page.
                const QString target = html.mid(at, html.indexOf(u'"', at) - at).section(u'#', 0, 0);
                if (target.isEmpty() || target.endsWith(QStringLiteral(".css"))) continue;
                // Replaces the file name at the end of the page's path with the target, so the
                // link is looked up in the page's own folder. A full web address would fail here
                // too.
                EXPECT_TRUE(QFile::exists(path.section(u'/', 0, -2) + u'/' + target))
                    << path.toStdString() << " -> " << target.toStdString();
            }
        }
    }
}

// The examples page's bit fields, addresses and bytes are copied digit by
// digit into the editors: at the help window's own size none of those cells,
// nor a column heading, breaks across lines.
TEST_F(HelpWindowTest, ExamplesPageKeepsEveryFieldOnOneLine) {
    // "000010", "3FCH", "004H–005H", "08 0A"
    const QRegularExpression value(QStringLiteral("^[0-9A-F]+H?([ \u2013][0-9A-F]+H?)*$"));
    for (int language : {0, 1}) {
        machine().Sprache = language;
        ShowHelpTopic(kHelpExamplesPage);
        HelpWindow* window = HelpWindow::openWindow(language);
        ASSERT_NE(window, nullptr);
        // Line breaks depend on the width of the browser, so the window has to be on screen at its
        // own size before lines are counted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTextDocument* document = window->browser()->document();
        int checked = 0;
        // Tables appear among the child frames of the root frame; frames of other kinds are passed
        // over.
        for (QTextFrame* frame : document->rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (table == nullptr) continue;
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    QTextCursor cursor = cell.firstCursorPosition();
                    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    const QString text = cursor.selectedText().trimmed();
                    // Row 0 holds the headings and is checked whatever it says. Below it only
                    // cells that match the pattern count: "004H–005H" is checked, a cell of
                    // running text may wrap.
                    if (row > 0 && !value.match(text).hasMatch()) continue;
                    ++checked;
                    // A cell can hold several paragraphs, each a block of its own, and each must
                    // fit on one line.
                    for (QTextBlock block = document->findBlock(cell.firstPosition());
                         block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
                        document->documentLayout()->blockBoundingRect(block);  // lays the block out
                        EXPECT_EQ(block.layout()->lineCount(), 1) << language << ": \"" << text.toStdString() << '"';
                    }
                }
            }
        }
        // Guards against a test that passes because it found no tables or the pattern matched
        // nothing.
        EXPECT_GT(checked, 500) << language;
    }
}

}  // namespace
}  // namespace tw

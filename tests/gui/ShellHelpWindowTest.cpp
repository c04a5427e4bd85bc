#include "core/HelpTopics.h"
#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/QtText.h"

#include <QFile>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace tw {
namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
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
        ASSERT_NE(window, nullptr) << c.topic;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->currentPage().toStdString(), c.page) << c.sprache << " " << c.topic;
        EXPECT_FALSE(window->browser()->toPlainText().isEmpty());
    }
    // The start page's title is the window's name; other pages add theirs once.
    EXPECT_EQ(HelpWindow::openWindow(1)->windowTitle(), QStringLiteral("Tarnwelder Quimbrel \u2013 Help"));
    ShowHelpTopic("rom-editor.htm");
    EXPECT_EQ(HelpWindow::openWindow(1)->windowTitle().count(QStringLiteral("Help")), 1);
}

TEST_F(HelpWindowTest, OneWindowPerLanguageAndCloseAllClosesThem) {
    machine().Sprache = 0;
    ShowHelpTopic("ram-editor.htm");
    HelpWindow* german = HelpWindow::openWindow(0);
    ShowHelpTopic("rom-editor.htm");
    EXPECT_EQ(HelpWindow::openWindow(0), german);
    machine().Sprache = 1;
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QTest::keyClick(&editor, Qt::Key_F1);
    ASSERT_NE(HelpWindow::openWindow(1), nullptr);
    EXPECT_EQ(HelpWindow::openWindow(1)->currentPage().toStdString(), "qrc:/help/en/rom-editor.htm");
}

TEST_F(HelpWindowTest, EveryWindowHasAPageInBothLanguagesAndItsLinksResolve) {
    ShowHelpTopic({});  // registers the pages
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
                at += 6;
                const QString target = html.mid(at, html.indexOf(u'"', at) - at).section(u'#', 0, 0);
                if (target.isEmpty() || target.endsWith(QStringLiteral(".css"))) continue;
                EXPECT_TRUE(QFile::exists(path.section(u'/', 0, -2) + u'/' + target))
                    << path.toStdString() << " -> " << target.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace tw

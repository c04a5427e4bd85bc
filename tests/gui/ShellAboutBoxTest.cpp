/*
 * Checks the about box: its texts in both languages, the address that a click on a label hands to
 * the URL opener, and the keys that close it. The fixture puts in an opener that records addresses
 * in a list and reports success, so a click starts no browser or mail program. Language and
 * revision come from the global machine state, which the tests set before they build a box.
 */
#include "core/MachineState.h"
#include "core/ProgramInfo.h"
#include "core/gui/AboutBox.h"
#include "core/gui/UrlOpener.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace tw {
namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed revision lets the expected endings be written out in full.
        machine().ProgrammRevision = "3.0.13";
        setUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override {
        // The installed opener captures this fixture, so it has to go before the fixture and its
        // list are destroyed.
        setUrlOpener({});
        machine().Sprache = 0;
    }
    static QString text(const AboutBox& box, const QString& name) {
        const auto* label = box.findChild<QLabel*>(name);
        // A label that isn't found yields a marker text, so the comparison fails readably instead
        // of crashing on a null pointer.
        return label ? label->text() : QStringLiteral("<missing>");
    }
    QStringList opened;
};

TEST_F(AboutBoxTest, TextsByLanguage) {
    machine().Sprache = 1;
    AboutBox english;
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Infos about Tarnwelder Quimbrel"));
    EXPECT_EQ(text(english, QStringLiteral("Willkommen2Label")), QStringLiteral("... the ultimate CPU-Simulation Program"));
    EXPECT_EQ(text(english, QStringLiteral("AdresseLabel(4)")), QStringLiteral("A Software Product of"));
    EXPECT_EQ(text(english, QStringLiteral("AdresseLabel(3)")), QStringLiteral("distributed by:"));
    EXPECT_TRUE(text(english, QStringLiteral("ErstelltLabel")).endsWith(QStringLiteral("compiled: 20.06.2012, Rev: 3.0.13")));

    machine().Sprache = 0;
    AboutBox german;
    EXPECT_EQ(german.windowTitle(), QStringLiteral("Infos über den Tarnwelder Quimbrel"));
    EXPECT_EQ(text(german, QStringLiteral("AdresseLabel(4)")), QStringLiteral("Ein Software-Produkt von"));
    EXPECT_EQ(text(german, QStringLiteral("AdresseLabel(3)")), QStringLiteral("vertrieben durch:"));
    EXPECT_TRUE(text(german, QStringLiteral("ErstelltLabel")).endsWith(QStringLiteral("erstellt: 20.06.2012, Rev.: 3.0.13")));
    EXPECT_EQ(german.findChild<QPushButton*>(QStringLiteral("OKButton"))->text(), QStringLiteral("&OK"));
}

TEST_F(AboutBoxTest, ClickedLabelsOpenTheirTargets) {
    struct Case {
        int sprache;
        int label;
        QStringList targets;
    };
    // Label 1 has one web address per language, label 0 the same mail address in both, and labels
    // 2 to 4 open nothing.
    const Case cases[] = {
        {1, 1, {QStringLiteral("https://www.tarnwelder.example/index_eng.php")}},
        {0, 1, {QStringLiteral("https://www.tarnwelder.example/index.php")}},
        {0, 0, {QStringLiteral("mailto:info@tarnwelder.example")}},
        {1, 0, {QStringLiteral("mailto:info@tarnwelder.example")}},
        {1, 2, {}},
        {1, 3, {}},
        {1, 4, {}},
    };
    for (const Case& c : cases) {
        machine().Sprache = c.sprache;
        AboutBox box;
        box.show();
        // The list outlives each case; uncleared, label 2 would still show the mail address
        // recorded for label 0.
        opened.clear();
        QTest::mouseClick(box.adresseLabel(c.label), Qt::LeftButton);
        EXPECT_EQ(opened, c.targets) << c.sprache << " label " << c.label;
    }
}

TEST_F(AboutBoxTest, WebLinkOfAnotherLanguageOpensNothing) {
    machine().Sprache = 1;
    AboutBox box;
    // The box was built in English, but the click goes by the language in force at that moment,
    // and 2 has no web address.
    machine().Sprache = 2;
    box.adresseLabelClicked(1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutBoxTest, EnterAndEscapeCloseTheBox) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        AboutBox box;
        // The timer is queued first and fires inside the event loop of exec(), which blocks until
        // the key closes the box.
        QTimer::singleShot(0, &box, [&box, key] { QTest::keyClick(&box, key); });
        box.exec();
        EXPECT_FALSE(box.isVisible()) << key;
    }
}

}  // namespace
}  // namespace tw

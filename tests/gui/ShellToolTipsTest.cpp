/*
 * Checks how tool tips from the language table reach controls by object name. A small widget tree
 * mixes names the table knows, one it doesn't and a control without a name, and some controls
 * start with a tip of their own. That way the tests can tell a tip that was set from one that was
 * cleared or left alone.
 */
#include "captions/MainWindowToolTips.h"
#include "captions/gui/ToolTipApplier.h"
#include "core/MachineState.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace tw {
namespace {

// A few controls as the main window names them, nested in frames.
struct Tree {
    // The widgets belong to root, directly or through the RAM frame, and die with it; the pointers
    // are good as long as the Tree. MAR sits one level deeper, so the search has to go below
    // direct children.
    Tree() {
        auto* ram = new QWidget(&root);
        ram->setObjectName(QStringLiteral("RAM"));
        (mar = new QLabel(ram))->setObjectName(QStringLiteral("MAR"));
        (button = new QPushButton(&root))->setObjectName(QStringLiteral("Button_Register(3)"));
        (mcn = new QLabel(&root))->setObjectName(QStringLiteral("MCN"));
        (key = new QWidget(&root))->setObjectName(QStringLiteral("PF(26)"));
        (unnamed = new QLabel(&root))->setToolTip(QStringLiteral("own"));
        (other = new QLabel(&root))->setObjectName(QStringLiteral("NotInTheTable"));
        other->setToolTip(QStringLiteral("own"));
        mcn->setToolTip(QStringLiteral("stale"));
    }
    QWidget root;
    QLabel* mar;
    QPushButton* button;
    QLabel* mcn;
    QWidget* key;
    QLabel* unnamed;
    QLabel* other;
};

TEST(ToolTipApplier, SetsTheTipsOfTheCurrentLanguageByObjectName) {
    Tree tree;
    machine().Sprache = 0;
    // The five are RAM, MAR, Button_Register(3), MCN and PF(26). MCN counts although its tip ends
    // up empty.
    EXPECT_EQ(LoadMainWindowToolTips(tree.root), 5);
    EXPECT_EQ(tree.button->toolTip(), QStringLiteral("R3-Allzweckregister setzen"));
    EXPECT_EQ(tree.key->toolTip(), QStringLiteral("Taste T1A"));
    EXPECT_EQ(tree.mar->toolTip(), QString::fromStdString(*MainWindowToolTip(0, "MAR")));
    EXPECT_TRUE(tree.mcn->toolTip().isEmpty());  // cleared
    EXPECT_EQ(tree.other->toolTip(), QStringLiteral("own"));
    EXPECT_EQ(tree.unnamed->toolTip(), QStringLiteral("own"));

    machine().Sprache = 1;
    LoadMainWindowToolTips(tree.root);
    EXPECT_EQ(tree.button->toolTip(), QStringLiteral("Modifying the R3-All-Purpose Register"));
    EXPECT_EQ(tree.key->toolTip(), QStringLiteral("Function Key T1A"));
    // There is no fixture here to reset the global language for the tests that follow.
    machine().Sprache = 0;
}

TEST(ToolTipApplier, AnotherLanguageSetsAndChangesNothing) {
    Tree tree;
    tree.button->setToolTip(QStringLiteral("before"));
    machine().Sprache = 2;
    // A language without a table returns 0 before touching anything: even the stale tip of MCN
    // stays.
    EXPECT_EQ(LoadMainWindowToolTips(tree.root), 0);
    EXPECT_EQ(tree.button->toolTip(), QStringLiteral("before"));
    EXPECT_EQ(tree.mcn->toolTip(), QStringLiteral("stale"));
    machine().Sprache = 0;
}

TEST(ToolTipApplier, ListsTableControlsThatTheTreeLacks) {
    Tree tree;
    const QStringList missing = ToolTipControlsMissingUnder(tree.root, 0);
    EXPECT_FALSE(missing.contains(QStringLiteral("MAR")));
    EXPECT_FALSE(missing.contains(QStringLiteral("PF(26)")));
    EXPECT_TRUE(missing.contains(QStringLiteral("PF(25)")));
    // The same five names are in the tree, so every other entry of the table must be listed,
    // PF(25) among them.
    EXPECT_EQ(missing.size(), static_cast<qsizetype>(MainWindowToolTips(0).size()) - 5);
}

}  // namespace
}  // namespace tw

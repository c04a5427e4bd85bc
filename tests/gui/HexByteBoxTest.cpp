// The shared byte box with other digit sets than hex: what a typed key enters.
#include "windowparts/HexByteBox.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(HexByteBoxTest, TypedKeysEnterDigitsOfTheBoxOrZero) {
    struct Case {
        const char* digits;
        const char* typed;
        const char* entered;
    };
    // A lower-case letter enters its capital, and a key outside the digit set enters 0. With hex
    // digits, 9aFgz gives 9, A, F and then 0 for g and for z; with binary digits, the 2, 9 and a
    // of 0129a each become 0. Five keys stay below the width of 6.
    const Case cases[] = {
        {"0123456789ABCDEF", "9aFgz", "9AF00"},
        {"01", "0129a", "01000"},
    };
    for (const Case& c : cases) {
        HexByteBox box(0, {.width = 6, .digits = c.digits, .keys = HexByteBox::Keys::ValidateOnEnter}, nullptr);
        box.show();
        box.setFocus();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text().toStdString(), c.entered) << c.digits;
    }
}

TEST(HexByteBoxTest, EnterIsReportedAndALockedBoxTakesNoKeys) {
    HexByteBox box(3, {.keys = HexByteBox::Keys::ValidateOnEnter}, nullptr);
    // -1 differs from the box's index 3, so a signal that does not arrive fails the check.
    int reported = -1;
    QObject::connect(&box, &HexByteBox::enterPressed, &box, [&](int index) { reported = index; });
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(reported, 3);

    HexByteBox locked(0, {.locked = true}, nullptr);
    // The lock concerns typing: text set by the program is still taken.
    locked.setText(QStringLiteral("7F"));
    locked.show();
    QTest::keyClicks(&locked, QStringLiteral("12"));
    QTest::keyClick(&locked, Qt::Key_Backspace);
    EXPECT_EQ(locked.text(), QStringLiteral("7F"));
}

}  // namespace
}  // namespace tw

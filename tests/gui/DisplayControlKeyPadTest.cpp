// The key pad's buttons follow the key pad state and push the clicked key.
#include "periphery/KeyPad.h"
#include "periphery/gui/KeyPadKeys.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace tw {
namespace {

class KeyPadKeysTest : public ::testing::Test {
protected:
    // keyPad() hands out one state shared by the process, so the old contents are replaced before
    // resetKeyPadState puts the start layout in; the buttons built later read that state.
    KeyPadKeysTest() {
        keyPad() = KeyPadState{};
        resetKeyPadState();
        frame.resize(217, 253);
    }
    QWidget frame;
};

TEST_F(KeyPadKeysTest, ButtonsShowTheLayoutAndFollowItsChanges) {
    KeyPadKeys keys(&frame);
    EXPECT_EQ(keys.key(4)->text(), "PF#4");
    // The design units are divided by 15 in whole numbers: 49 / 15 = 3, (4 * 690 + 273) / 15 =
    // 3033 / 15 = 202, 3150 / 15 = 210 and 675 / 15 = 45. Key 4 thus ends at 213 by 247, inside
    // the 217 by 253 frame.
    EXPECT_EQ(keys.key(4)->geometry(), QRect(49 / 15, (4 * (675 + 15) + 273) / 15, 3150 / 15, 675 / 15));
    EXPECT_EQ(keys.key(4)->palette().color(QPalette::Button), QColor(64, 64, 64));
    EXPECT_EQ(keys.key(4)->palette().color(QPalette::ButtonText), QColor(255, 255, 255));
    EXPECT_FALSE(keys.key(5)->isVisibleTo(&frame));

    KeyPad_SetLayout(5);
    keys.refresh();
    EXPECT_EQ(keys.key(69)->text(), "SPC");
    EXPECT_TRUE(keys.key(69)->isVisibleTo(&frame));
    EXPECT_EQ(keys.key(6)->palette().color(QPalette::Button), QColor(255, 0, 0));
}

// In every layout each key shows its whole caption in the frame's size.
TEST_F(KeyPadKeysTest, EveryCaptionFitsItsKey) {
    KeyPadKeys keys(&frame);
    for (int layout = 0; layout <= 5; ++layout) {
        KeyPad_SetLayout(layout);
        keys.refresh();
        for (int k = 0; k < kPadKeys; ++k) {
            QPushButton* b = keys.key(k);
            // The frame is not shown in this test, so isVisible() would be false for every key and
            // the checks would be skipped. isVisibleTo asks whether the key would show together
            // with the frame.
            if (!b->isVisibleTo(&frame)) continue;
            QStyleOptionButton option;
            option.initFrom(b);
            // The style's contents rectangle leaves out the button's border and margins, so the
            // caption is measured against the room it really has.
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            const QFontMetrics metrics(b->font());
            EXPECT_LE(metrics.horizontalAdvance(b->text()), room.width()) << "layout " << layout << ": " << b->text().toStdString();
            EXPECT_LE(metrics.height(), room.height()) << "layout " << layout << ": " << b->text().toStdString();
        }
    }
}

TEST_F(KeyPadKeysTest, AClickQueuesExactlyOneKey) {
    KeyPadKeys keys(&frame);
    KeyPad_SetLayout(1);
    keys.refresh();
    keyPad().KeyBuffered = 1;
    keys.key(3)->click();
    EXPECT_EQ(keyPad().KeyQueueCount, 1);
    // 0x31 is the character code of the digit 1.
    EXPECT_EQ(keyPad().KeyQueue[0].asciiCode, 0x31);
    EXPECT_FALSE(keys.key(3)->isChecked());
}

}  // namespace
}  // namespace tw

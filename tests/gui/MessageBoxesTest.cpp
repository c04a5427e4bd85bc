// The one message-box helper: plain text, above always-on-top windows, and
// wide enough that the window manager need not cut the title.
#include "windowparts/MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(MessageBoxes, PlainTextOnTopAndRoomForTheTitle) {
    const QString title = QStringLiteral("Simulation Runtime of a rather long title");
    QMessageBox* seen = nullptr;
    int width = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = box;
                width = box->width();
                EXPECT_EQ(box->textFormat(), Qt::PlainText);
                EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
                box->done(QMessageBox::Ok);
            }
    });
    showMessageBox(nullptr, QMessageBox::Information, title, QStringLiteral("<b>0.1</b>"));
    ASSERT_NE(seen, nullptr);
    // A title bar sets its text bold and puts buttons beside it.
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
}

}  // namespace
}  // namespace tw

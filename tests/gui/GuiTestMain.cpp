// Window tests run under the offscreen platform with one QApplication; every
// test starts from, and leaves, the shared state fresh.
#include "gui/FreshState.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class FreshStateListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { tw::testing::resetSharedGuiState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { tw::testing::resetSharedGuiState(); }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
    return RUN_ALL_TESTS();
}

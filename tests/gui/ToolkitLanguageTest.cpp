#include "core/gui/ToolkitLanguage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace tw {
namespace {

// Message-box buttons speak the interface language.
TEST(ToolkitLanguage, GermanButtonTextsComeAndGoWithTheLanguage) {
    applyToolkitLanguage(0);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
    applyToolkitLanguage(0);  // twice installs nothing twice
    applyToolkitLanguage(1);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
}

}  // namespace
}  // namespace tw

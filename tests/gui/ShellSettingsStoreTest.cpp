#include "core/LanguageSetting.h"
#include "core/gui/SettingsStore.h"
#include "core/gui/WindowHelpers.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(QSettingsStore, KeepsTheLanguageBetweenRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Tarnwelder.conf"));
    {
        QSettingsStore store(path);
        installSettingStore(&store);
        EXPECT_EQ(RegReadValue(kLanguageValueName), "");  // first start
        EXPECT_EQ(ReadLanguageSetting(), 0);
        EXPECT_TRUE(WriteLanguageSetting(1));
    }
    {
        QSettingsStore store(path);  // a later run
        installSettingStore(&store);
        EXPECT_EQ(ReadLanguageSetting(), 1);
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Another length than the file the store wrote: Qt keeps settings files cached per process
        // and rereads one only when its size or time stamp changed, and the time may not have.
        file.write("[General]\nSprache=17\n");
    }
    QSettingsStore store(path);
    installSettingStore(&store);
    EXPECT_EQ(ReadLanguageSetting(), 0);
    EXPECT_EQ(RegReadValue(kLanguageValueName), "0");
    installSettingStore(nullptr);
}

TEST(QSettingsStore, WriteToAPlaceWithoutAccessGivesFalse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder below a plain file can never be made, whoever runs the test.
    QSettingsStore store(blocker + QStringLiteral("/sub/Tarnwelder.conf"));
    installSettingStore(&store);
    EXPECT_FALSE(RegWriteValue(kLanguageValueName, "1"));
    EXPECT_EQ(RegReadValue(kLanguageValueName), "");
    EXPECT_EQ(ReadLanguageSetting(), 0);
    installSettingStore(nullptr);
}

TEST(QSettingsStore, SystemStoreDoesNotReplaceAnInstalledOne) {
    MemorySettingStore memory;
    installSettingStore(&memory);
    installSystemSettingStore();
    EXPECT_EQ(installedSettingStore(), &memory);
    installSettingStore(nullptr);
}

TEST(CenterForm, PlacesTheWindowInTheMiddleOfTheScreen) {
    QWidget window;
    window.resize(301, 200);
    CenterForm(&window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.x(), area.left() + area.width() / 2 - 301 / 2);
    EXPECT_EQ(window.y(), area.top() + area.height() / 2 - 100);
}

TEST(Draw3DLine, ShadowLineThenHighlightBelowOrRight) {
    const QPalette palette;
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::magenta);  // neither line colour
    {
        QPainter painter(&image);
        Draw3DLineHorizontal(painter, 150, 150, 450, 150);  // y = 10 px, highlight 20 twips lower
        Draw3DLineVertical(painter, 450, 300, 450, 540);    // x = 30 px, highlight 20 twips right
    }
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    const QRgb light = palette.color(QPalette::Light).rgb();
    ASSERT_NE(dark, light);
    EXPECT_EQ(image.pixel(20, 10), dark);
    EXPECT_EQ(image.pixel(20, 11), light);
    EXPECT_EQ(image.pixel(30, 28), dark);
    EXPECT_EQ(image.pixel(31, 28), light);
    EXPECT_EQ(image.pixel(20, 20), QColor(Qt::magenta).rgb());
}

}  // namespace
}  // namespace tw

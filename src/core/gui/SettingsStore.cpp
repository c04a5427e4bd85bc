/*
 * Reads and writes named text values through a QSettings object opened afresh for each call, on
 * either the user's configuration or a given INI file.
 */
#include "core/gui/SettingsStore.h"

#include <QSettings>

#include <memory>

namespace tw {

namespace {

std::unique_ptr<QSettings> openSettings(const QString& iniPath) {
    if (iniPath.isEmpty()) return std::make_unique<QSettings>(QStringLiteral("Tarnwelder"), QStringLiteral("Tarnwelder"));
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

QString key(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

}  // namespace

QSettingsStore::QSettingsStore(QString iniPath) : iniPath_(std::move(iniPath)) {}

std::string QSettingsStore::read(std::string_view name) {
    auto settings = openSettings(iniPath_);
    // A storage error reads the same as a missing name: both give an empty string.
    if (settings->status() != QSettings::NoError) return {};
    return settings->value(key(name)).toString().toStdString();
}

bool QSettingsStore::write(std::string_view name, std::string_view value) {
    auto settings = openSettings(iniPath_);
    if (!settings->isWritable()) return false;
    settings->setValue(key(name), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    // Writes to storage now, so that the status below covers this value and not just the change in
    // memory.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void installSystemSettingStore() {
    if (installedSettingStore() != nullptr) return;
    // Static because only its address is installed; it must outlive every use.
    static QSettingsStore systemStore;
    installSettingStore(&systemStore);
}

}  // namespace tw

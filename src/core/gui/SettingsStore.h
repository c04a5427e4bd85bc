#pragma once
// The language setting kept with QSettings (an INI file in the user's
// configuration folder, or a given file).
#include "core/LanguageSetting.h"

#include <QString>

namespace tw {

class QSettingsStore : public SettingStore {
public:
    // An empty path uses the user's configuration ("Tarnwelder/Tarnwelder").
    explicit QSettingsStore(QString iniPath = {});
    std::string read(std::string_view name) override;
    bool write(std::string_view name, std::string_view value) override;

private:
    QString iniPath_;
};

// Installs a process-wide QSettingsStore on the user's configuration unless
// a store is installed already (tests install their own first).
void installSystemSettingStore();

}  // namespace tw

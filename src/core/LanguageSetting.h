#pragma once
// The one persisted setting, the interface language, behind a small store
// seam: the program installs a QSettings store at start (core/gui/
// SettingsStore.h), tests install a MemorySettingStore. Every failure is
// swallowed here: a failed read gives an empty text, a failed write false.
#include <map>
#include <string>
#include <string_view>

namespace tw {

class SettingStore {
public:
    virtual ~SettingStore() = default;
    // The stored text, or an empty text when missing or unreadable.
    virtual std::string read(std::string_view name) = 0;
    // Stores the text; false when it could not be stored.
    virtual bool write(std::string_view name, std::string_view value) = 0;
};

// A store in memory, for tests and for a run without a settings backend.
class MemorySettingStore : public SettingStore {
public:
    std::string read(std::string_view name) override;
    bool write(std::string_view name, std::string_view value) override;

    std::map<std::string, std::string, std::less<>> values;
    bool failReads = false;   // read() gives "" as an unreachable store does
    bool failWrites = false;  // write() stores nothing and gives false
};

// The process-wide store (not owned). nullptr, the state at start, makes
// reads empty and writes false.
void installSettingStore(SettingStore* store);
SettingStore* installedSettingStore();

// The name under which the language is kept.
inline constexpr std::string_view kLanguageValueName = "Sprache";

// Reads a value; "" on any failure.
std::string RegReadValue(std::string_view name);
// Writes a value ("REG_SZ", a plain text, is the only type); false on any failure.
bool RegWriteValue(std::string_view name, std::string_view value, std::string_view type = "REG_SZ");

// The start-up read of the language: "0" gives 0 and "1" gives 1; a missing
// setting or any other stored text gives 0 and is written back as "0".
int ReadLanguageSetting();
// Stores the language: "1" for 1, "0" for everything else. False on failure.
bool WriteLanguageSetting(int sprache);

}  // namespace tw

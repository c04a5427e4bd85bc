/*
 * Passes every setting read and write through one installed store pointer and turns a missing
 * store or a thrown exception into an empty text or false. The language functions sit on top and
 * know only the texts "0" and "1".
 */
#include "core/LanguageSetting.h"

namespace tw {

namespace {
SettingStore* g_store = nullptr;
}

std::string MemorySettingStore::read(std::string_view name) {
    if (failReads) return {};
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
}

bool MemorySettingStore::write(std::string_view name, std::string_view value) {
    if (failWrites) return false;
    values[std::string(name)] = std::string(value);
    return true;
}

// The pointer is kept as given, so the store must outlive its use here or be replaced first.
void installSettingStore(SettingStore* store) { g_store = store; }
SettingStore* installedSettingStore() { return g_store; }

std::string RegReadValue(std::string_view name) {
    if (g_store == nullptr) return {};
    try {
        return g_store->read(name);
    } catch (...) {
        return {};
    }
}

bool RegWriteValue(std::string_view name, std::string_view value, std::string_view type) {
    if (g_store == nullptr || type != "REG_SZ") return false;
    try {
        return g_store->write(name, value);
    } catch (...) {
        return false;
    }
}

int ReadLanguageSetting() {
    const std::string stored = RegReadValue(kLanguageValueName);
    if (stored == "1") return 1;
    // An empty text from a failed read also lands here. The result of the write is ignored, since
    // 0 is returned either way.
    if (stored != "0") RegWriteValue(kLanguageValueName, "0");
    return 0;
}

bool WriteLanguageSetting(int sprache) { return RegWriteValue(kLanguageValueName, sprache == 1 ? "1" : "0"); }

}  // namespace tw

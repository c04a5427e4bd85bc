/*
 * Checks how the language choice is read from and written to a replaceable setting store. Reading
 * gives 1 for the exact text 1 and 0 for the other texts tried, and writes the result back; a
 * missing, failing or throwing store shows up as empty text or false, not as an exception. The
 * store is installed globally by pointer, so it has to be taken out before the object dies.
 */
#include "core/LanguageSetting.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace tw {
namespace {

class LanguageSettingTest : public ::testing::Test {
protected:
    void SetUp() override { installSettingStore(&store); }
    // The fixture owns the store, so the global pointer is cleared before the fixture is
    // destroyed.
    void TearDown() override { installSettingStore(nullptr); }
    MemorySettingStore store;
};

TEST_F(LanguageSettingTest, StoredTextGivesLanguageAndWhatIsLeftStored) {
    struct Case {
        std::optional<std::string> stored;  // nullopt: no value at all
        int language;
        std::string storedAfter;
    };
    // Texts that a lenient number parser would read as 1, such as 01, 1.0 or a 1 next to white
    // space, still count as German.
    const Case cases[] = {
        {std::nullopt, 0, "0"}, {"0", 0, "0"},   {"1", 1, "1"},     {"2", 0, "0"},   {"", 0, "0"},
        {"-1", 0, "0"},         {" 1", 0, "0"},  {"1.0", 0, "0"},   {"abc", 0, "0"}, {"70000", 0, "0"},
        {"01", 0, "0"},         {"1\n", 0, "0"},
    };
    for (const Case& c : cases) {
        // The previous read left a value behind, which would hide the case of no stored value.
        store.values.clear();
        if (c.stored) store.values[std::string(kLanguageValueName)] = *c.stored;
        SCOPED_TRACE(c.stored.value_or("<missing>"));
        EXPECT_EQ(ReadLanguageSetting(), c.language);
        // at() throws for an absent key, so this also proves that the read stored something.
        EXPECT_EQ(store.values.at(std::string(kLanguageValueName)), c.storedAfter);
    }
}

TEST_F(LanguageSettingTest, UnreadableStoreReadsAsGermanAndWritesItBack) {
    store.values.insert_or_assign(std::string(kLanguageValueName), std::string("1"));
    // Only reads fail; the write-back still works, so the stored English choice is replaced by 0.
    store.failReads = true;
    EXPECT_EQ(RegReadValue(kLanguageValueName), "");
    EXPECT_EQ(ReadLanguageSetting(), 0);
    EXPECT_EQ(store.values.at(std::string(kLanguageValueName)), "0");
}

TEST_F(LanguageSettingTest, FailedWriteReportsFalseAndChangesNothing) {
    store.values.insert_or_assign(std::string(kLanguageValueName), std::string("1"));
    store.failWrites = true;
    EXPECT_FALSE(WriteLanguageSetting(0));
    EXPECT_FALSE(RegWriteValue("Other", "x"));
    EXPECT_EQ(store.values.at(std::string(kLanguageValueName)), "1");
    // The write-back fails here too, yet the language that was read is still returned.
    EXPECT_EQ(ReadLanguageSetting(), 1);
}

TEST_F(LanguageSettingTest, WriteStoresOneForEnglishAndZeroForEverythingElse) {
    const std::pair<int, const char*> cases[] = {{1, "1"}, {0, "0"}, {2, "0"}, {-1, "0"}};
    for (const auto& [language, text] : cases) {
        EXPECT_TRUE(WriteLanguageSetting(language));
        EXPECT_EQ(RegReadValue(kLanguageValueName), text) << language;
    }
}

TEST_F(LanguageSettingTest, OnlyPlainTextValuesAreWritten) {
    EXPECT_FALSE(RegWriteValue(kLanguageValueName, "1", "REG_DWORD"));
    // The refused type left no value behind, hence the empty text.
    EXPECT_EQ(RegReadValue(kLanguageValueName), "");
    EXPECT_TRUE(RegWriteValue(kLanguageValueName, "1", "REG_SZ"));
    EXPECT_EQ(RegReadValue(kLanguageValueName), "1");
}

TEST(LanguageSettingWithoutStore, ReadsEmptyWritesFalse) {
    installSettingStore(nullptr);
    EXPECT_EQ(RegReadValue(kLanguageValueName), "");
    EXPECT_FALSE(RegWriteValue(kLanguageValueName, "0"));
    EXPECT_EQ(ReadLanguageSetting(), 0);
}

TEST(LanguageSettingWithThrowingStore, FailuresAreSwallowed) {
    struct Throwing : SettingStore {
        // Throws where MemorySettingStore would report failure by its result, so the calls below
        // must catch by themselves.
        std::string read(std::string_view) override { throw std::runtime_error("read"); }
        bool write(std::string_view, std::string_view) override { throw std::runtime_error("write"); }
    } throwing;
    installSettingStore(&throwing);
    EXPECT_EQ(RegReadValue(kLanguageValueName), "");
    EXPECT_FALSE(RegWriteValue(kLanguageValueName, "0"));
    EXPECT_EQ(ReadLanguageSetting(), 0);
    // No fixture cleans up here, and the global pointer must not outlive the local store.
    installSettingStore(nullptr);
}

}  // namespace
}  // namespace tw

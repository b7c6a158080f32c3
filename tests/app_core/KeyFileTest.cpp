/*
 * Exercises how SaveStoreUtility looks up its keys in Data.bytes and keeps small flags in
 * save.json, both inside the data folder of a running harness. The key tests put a file in that
 * folder first, shipped, written through SaveFile or damaged by hand, and then ask for a key,
 * which comes back as a value or an error text. The last test runs without a harness, so there is
 * no folder to read from and the lookups must still answer.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "app/resource/SaveStoreUtility.h"
#include "engine/storage/SaveFile.h"
#include "tests/support/Harness.h"

namespace {

class KeyFileTest : public ::testing::Test {
protected:
    TestSupport::Harness _harness;
    // Must name the same file as SaveStoreUtility::DataPath(), or the tests would write one file
    // while the code reads another.
    std::filesystem::path KeyFile() const { return _harness.DataDir() / "Data.bytes"; }
    void WriteKeyFile(const std::string& text) { std::ofstream(KeyFile(), std::ios::binary) << text; }
};

TEST_F(KeyFileTest, ShippedKeyFileHoldsThePassphrase) {
    auto shipped = TestSupport::SourceDir() / "assets" / "Data" / "Data.bytes";
    ASSERT_TRUE(std::filesystem::exists(shipped)) << "configure the build to generate the key file";
    std::filesystem::copy_file(shipped, KeyFile()); // what the data layer does at every start
    auto key = SaveStoreUtility::GetDBKey();
    ASSERT_TRUE(key.Ok()) << key.Error();
    EXPECT_FALSE(key.Value().empty());
    EXPECT_FALSE(SaveStoreUtility::GetServerTimeKey().Ok()); // not shipped
}

TEST_F(KeyFileTest, MissingFileTagOrDamageAreErrorsThatNeverShowTheKey) {
    EXPECT_EQ(SaveStoreUtility::DataPath(), KeyFile());
    auto missing = SaveStoreUtility::GetDBKey();
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("missing"), std::string::npos) << missing.Error();

    Engine::SaveFile keys(KeyFile());
    keys.SetString("DBKey", "s3cret-pass");
    keys.SetString("ServerTimeKey", "k");
    ASSERT_TRUE(keys.Save().Ok());
    EXPECT_EQ(SaveStoreUtility::GetDBKey().Value(), "s3cret-pass");
    EXPECT_EQ(SaveStoreUtility::GetServerTimeKey().Value(), "k");

    // Saving another entry keeps the file well formed, so the failure below comes from the absent
    // tag alone.
    keys.Delete("DBKey");
    keys.SetInt("Other", 1);
    ASSERT_TRUE(keys.Save().Ok());
    auto noTag = SaveStoreUtility::GetDBKey();
    EXPECT_FALSE(noTag.Ok());
    EXPECT_NE(noTag.Error().find("DBKey"), std::string::npos) << noTag.Error();

    // A tag of another type is not a passphrase.
    keys.SetInt("DBKey", 1234);
    ASSERT_TRUE(keys.Save().Ok());
    EXPECT_FALSE(SaveStoreUtility::GetDBKey().Ok());

    // The explicit length 9 matters: without it the string would end at the leading zero byte and
    // be empty. The second text is valid JSON but lacks the save format's wrapper, and the third
    // has an entry with a type but no value.
    const std::string unreadable[] = {
        std::string("\x00\x01garbage", 9), "{\"DBKey\": \"s3cret-pass\"}",
        R"({"format": "kel.save", "version": 1, "entries": {"DBKey": {"type": "string"}}})"};
    for (const auto& text : unreadable) {
        WriteKeyFile(text);
        auto damaged = SaveStoreUtility::GetDBKey();
        EXPECT_FALSE(damaged.Ok()) << text;
        // The second text contains the passphrase, so an error that quoted the file's content
        // would be caught here.
        EXPECT_EQ(damaged.Error().find("s3cret"), std::string::npos) << damaged.Error();
    }

    // The file has to go first, because a directory cannot be created under a name that is taken.
    std::filesystem::remove(KeyFile());
    std::filesystem::create_directory(KeyFile()); // a folder in the way cannot be read
    EXPECT_FALSE(SaveStoreUtility::GetDBKey().Ok());
}

TEST_F(KeyFileTest, SaveFileFlagsStoreTheirDefaultOnAFreshInstall) {
    EXPECT_FALSE(SaveStoreUtility::Get("isManualDateTime", false));
    EXPECT_FALSE(SaveStoreUtility::Get("isManualDateTime", true)); // the stored value wins
    EXPECT_EQ(SaveStoreUtility::GetStr("label", "first"), "first");
    EXPECT_EQ(SaveStoreUtility::GetStr("label", "second"), "first");
    // Looks the flag up through a separately opened file, not through the utility that stored it.
    auto file = Engine::SaveFile::OpenDefault();
    EXPECT_EQ(file.Path(), _harness.DataDir() / "save.json");
    EXPECT_FALSE(file.TryGetBool("isManualDateTime").Value());
}

// A plain TEST with no fixture, so no runtime exists. The key lookup reports an error, while a
// flag lookup falls back to the default it was given.
TEST(KeyFileNoRuntimeTest, NoPersistentFolderIsAnError) {
    auto key = SaveStoreUtility::GetDBKey();
    EXPECT_FALSE(key.Ok());
    EXPECT_FALSE(key.Error().empty());
    EXPECT_TRUE(SaveStoreUtility::Get("flag", true));
}

} // namespace

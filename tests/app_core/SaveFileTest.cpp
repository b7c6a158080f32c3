/*
 * Covers the two JSON stores of the engine. SaveFile keeps typed entries in memory and writes them
 * on Save, while Preferences writes each change through at once. Most tests write with one object
 * and read with a newly opened one, so that the result must have passed through the disk. Damaged
 * input, values that cannot be stored and a missing folder must all end in an error status, with
 * the object still usable.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "tests/support/Harness.h"

namespace {

using Engine::SaveFile;

// Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the text is on disk before the file is opened for reading.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& path) {
    // The marker keeps a missing file apart from an empty one, which matters for the case whose
    // text is "".
    return Engine::AtomicFile::Read(path).ValueOr("<missing>");
}

class SaveFileTest : public ::testing::Test {
protected:
    std::filesystem::path _dir = TestSupport::MakeTempDir("kel-save");
    // Built from _dir, so it must stay declared after it.
    std::filesystem::path _path = _dir / "save.json";
    void TearDown() override { std::filesystem::remove_all(_dir); }
};

TEST_F(SaveFileTest, GetStoresTheDefaultOnceAndEveryTypeSurvivesAReload) {
    auto file = SaveFile::Open(_path);
    EXPECT_TRUE(file.LoadStatus().Ok());
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.GetInt("coins", 5), 5);
    EXPECT_EQ(file.GetInt("coins", 9), 5); // stored: the new default is ignored
    // 1 << 40 needs more than 32 bits, so a value cut down to int would be noticed.
    EXPECT_EQ(file.GetLong("manualDiffTime", 1LL << 40), 1LL << 40);
    EXPECT_FLOAT_EQ(file.GetFloat("volume", 0.25f), 0.25f);
    // One third has no exact decimal form, so this fails if too few digits are written.
    EXPECT_DOUBLE_EQ(file.GetDouble("ratio", 1.0 / 3.0), 1.0 / 3.0);
    EXPECT_EQ(file.GetBool("isManualDateTime", true), true);
    EXPECT_EQ(file.GetString("name", "caf\u00e9 \"quoted\"\n"), "caf\u00e9 \"quoted\"\n");
    EXPECT_TRUE(file.Dirty());
    ASSERT_TRUE(file.Save().Ok());
    // No temporary file may stay behind after a successful save.
    EXPECT_FALSE(std::filesystem::exists(_dir / "save.json.tmp"));

    auto again = SaveFile::Open(_path);
    ASSERT_TRUE(again.LoadStatus().Ok()) << again.LoadStatus().Error();
    // The defaults in this block differ from the stored values, so an entry that got lost cannot
    // pass unnoticed.
    EXPECT_EQ(again.GetInt("coins", 0), 5);
    EXPECT_EQ(again.GetLong("manualDiffTime", 0), 1LL << 40);
    EXPECT_FLOAT_EQ(again.GetFloat("volume", 0), 0.25f);
    EXPECT_DOUBLE_EQ(again.GetDouble("ratio", 0), 1.0 / 3.0);
    EXPECT_TRUE(again.GetBool("isManualDateTime", false));
    EXPECT_EQ(again.GetString("name", ""), "caf\u00e9 \"quoted\"\n");
    // Reading entries that already exist does not mark the file as changed, unlike the first reads
    // above, which stored their defaults.
    EXPECT_FALSE(again.Dirty());
}

TEST_F(SaveFileTest, ATypeMismatchAnswersTheDefaultAndKeepsTheEntry) {
    SaveFile file(_path);
    file.SetLong("t", 42);
    // 42 would fit an int, but the entry was stored as a long and types are not converted. The
    // entry itself stays, as the TryGetLong below shows.
    EXPECT_EQ(file.GetInt("t", -1), -1);
    EXPECT_FALSE(file.TryGetString("t").Ok());
    EXPECT_NE(file.TryGetString("t").Error().find("long"), std::string::npos);
    EXPECT_EQ(file.TryGetLong("t").Value(), 42);
    EXPECT_FALSE(file.TryGetInt("absent").Ok());
    // A NaN, and bytes that are not valid UTF-8, are refused when set: the setter returns false
    // and no entry is made.
    EXPECT_FALSE(file.SetDouble("nan", std::nan("")));
    EXPECT_FALSE(file.SetString("bad", std::string("\xff\xfe", 2)));
    EXPECT_FALSE(file.Has("nan"));
    EXPECT_FALSE(file.Has("bad"));
}

TEST_F(SaveFileTest, DamagedFilesAreReportedAndKeptAside) {
    struct Case {
        const char* Name;
        std::string Text;
        bool KeepsGoodEntry;
    };
    // A sound entry that is spliced in beside the broken parts, to see whether it survives them.
    const std::string good = R"("good": {"type": "int", "value": 3})";
    // Damage to the file as a whole loses every entry, while damage inside one entry loses only
    // that one. For example, 3000000000 is above the int maximum of 2147483647, so "big" is an
    // error but "good" still reads as 3. A higher format version counts as damage to the whole.
    const Case cases[] = {
        {"not json", "{\"format\": \"kel.save\", \"vers", false},
        {"empty", "", false},
        {"not ours", R"({"hello": 1})", false},
        {"newer version", R"({"format": "kel.save", "version": 2, "entries": {)" + good + "}}", false},
        {"entries not an object", R"({"format": "kel.save", "version": 1, "entries": []})", false},
        {"bad int",
         R"({"format": "kel.save", "version": 1, "entries": {"big": {"type": "int", "value": 3000000000}, )" +
             good + "}}",
         true},
        {"wrong value type",
         R"({"format": "kel.save", "version": 1, "entries": {"s": {"type": "string", "value": 5}, )" + good +
             "}}",
         true},
        {"unknown type",
         R"({"format": "kel.save", "version": 1, "entries": {"x": {"type": "blob", "value": 1}, )" + good +
             "}}",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the copy from the previous case, so the one compared below must come from this
        // case.
        std::filesystem::remove(_dir / "save.json.damaged");
        WriteText(_path, c.Text);
        auto file = SaveFile::Open(_path);
        EXPECT_FALSE(file.LoadStatus().Ok());
        EXPECT_FALSE(file.LoadStatus().Error().empty());
        EXPECT_EQ(file.TryGetInt("good").Ok(), c.KeepsGoodEntry);
        // The next save replaces the file but keeps the damaged one beside it.
        file.SetInt("after", 1);
        ASSERT_TRUE(file.Save().Ok());
        // The copy must match the damaged text byte for byte, so nothing of the user's data is
        // lost by saving over it.
        EXPECT_EQ(ReadText(_dir / "save.json.damaged"), c.Text);
        auto reread = SaveFile::Open(_path);
        EXPECT_TRUE(reread.LoadStatus().Ok()) << reread.LoadStatus().Error();
        EXPECT_EQ(reread.TryGetInt("after").ValueOr(0), 1);
    }
}

TEST_F(SaveFileTest, FileWithoutPathRefusesToSaveAndAFolderInTheWayIsAnError) {
    SaveFile noPath;
    // Setting works in memory without a path; only the save needs one.
    noPath.SetInt("a", 1);
    EXPECT_FALSE(noPath.Save().Ok());

    std::filesystem::create_directories(_path); // a folder where the file should be
    auto file = SaveFile::Open(_path);
    EXPECT_FALSE(file.LoadStatus().Ok());
    file.SetInt("a", 1);
    // The save must fail as well, not replace the folder.
    EXPECT_FALSE(file.Save().Ok());
}

TEST(PreferencesTest, DefaultPreferencesWriteThroughInThePersistentFolder) {
    TestSupport::Harness harness;
    auto prefs = Engine::Preferences::OpenDefault();
    EXPECT_EQ(prefs.Path(), harness.DataDir() / "prefs.json");
    EXPECT_EQ(prefs.GetInt("IsFirstBoot"), 0);
    // Differs from SaveFile::GetInt, which stores the default it is given.
    EXPECT_FALSE(prefs.HasKey("IsFirstBoot")); // a read stores nothing
    EXPECT_TRUE(prefs.SetInt("IsFirstBoot", 1).Ok());
    EXPECT_TRUE(prefs.SetFloat("volume", 0.5f).Ok());
    EXPECT_TRUE(prefs.SetString("MasterEnv", "stg").Ok());
    EXPECT_FALSE(prefs.SetFloat("bad", std::numeric_limits<float>::infinity()).Ok());

    // Preferences has no separate save step here, so a second object sees the values only if each
    // setter wrote them out.
    auto reopened = Engine::Preferences::OpenDefault();
    EXPECT_EQ(reopened.GetInt("IsFirstBoot"), 1);
    EXPECT_FLOAT_EQ(reopened.GetFloat("volume"), 0.5f);
    EXPECT_EQ(reopened.GetString("MasterEnv", "dev"), "stg");
    EXPECT_EQ(reopened.GetInt("MasterEnv", 7), 7); // another type answers the default
    EXPECT_TRUE(reopened.DeleteKey("volume").Ok());
    // Each check after a deletion opens the store again, because the object that deleted the key
    // would only show its own memory.
    EXPECT_FALSE(Engine::Preferences::OpenDefault().HasKey("volume"));
    EXPECT_TRUE(reopened.DeleteAll().Ok());
    EXPECT_FALSE(Engine::Preferences::OpenDefault().HasKey("IsFirstBoot"));
}

// Without a harness there is no persistent folder. Reads still answer the given default and writes
// report an error.
TEST(PreferencesTest, NoPersistentFolderIsAnErrorNotACrash) {
    EXPECT_FALSE(Engine::PersistentFolder().Ok());
    auto prefs = Engine::Preferences::OpenDefault();
    EXPECT_EQ(prefs.GetInt("x", 3), 3);
    EXPECT_FALSE(prefs.SetInt("x", 1).Ok());
    EXPECT_FALSE(SaveFile::OpenDefault().LoadStatus().Ok());
}

} // namespace

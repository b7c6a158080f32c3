// Reading master files: the archive and scramble layer, and the table reader with its conversions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/api/MasterAPIClient.h"
#include "data/api/MasterFileCodec.h"
#include "data/model/GameMasterModel.h"
#include "data/model/VersionMasterModel.h"

using namespace Shared::Database;
using nlohmann::json;
using Shared::API::MasterAPIClient;
using Shared::API::MasterFileCodec;

namespace {

// Each UTF-16 unit of a file's text is XORed with this byte, so the same value scrambles and
// restores it. A file written with another value comes out as other characters.
constexpr std::uint8_t kScramble = 0x5a;

// Encode scrambles the text and zips it as the one entry m.json. A case built with Pack therefore
// gets through the archive and scramble layers, and what it tests is the JSON inside.
std::vector<std::uint8_t> Pack(const std::string& text) {
    return MasterFileCodec::Encode(text, kScramble, "m.json");
}

// The outcome of reading a whole file: ok, or the reason.
std::string ReadFile(const std::vector<std::uint8_t>& bytes, json* out = nullptr) {
    std::string error;
    bool ok = MasterAPIClient::ReadMasterFile(
        bytes, kScramble,
        [&](const json& node) {
            // Cases that only want the outcome pass no out. The node is copied because the
            // reference is only sure to be good during the callback.
            if (out)
                *out = node;
        },
        error);
    // A failure that left no text would return an empty string, which still differs from "ok", so
    // the checks for failure below hold in that case too.
    return ok ? "ok" : error;
}

TEST(MasterFileTest, ScrambleWorksOnUtf16UnitsAndUndoesItself) {
    // One character for each UTF-8 length from two to four bytes; the emoji is a surrogate pair in
    // UTF-16. The XOR changes only the low byte of a unit, so both halves stay in their surrogate
    // ranges: D83D DE00 becomes D867 DE5A, which can still be written as UTF-8.
    std::string text = "{\"w\":\"é—😀\"}";
    auto once = MasterFileCodec::XorUtf16Units(text, kScramble);
    ASSERT_TRUE(once);
    EXPECT_NE(*once, text);
    EXPECT_EQ(MasterFileCodec::XorUtf16Units(*once, kScramble), text);
    // 'A' (0x41) ^ 0x5a = 0x1b; 'é' (U+00E9) ^ 0x5a = U+00B3.
    EXPECT_EQ(*MasterFileCodec::XorUtf16Units("Aé", kScramble), "\x1b\xc2\xb3");
    // In order: a byte that UTF-8 never uses, an overlong form of zero, an encoded lone surrogate
    // (U+D800), and a three-byte character cut off after two bytes. Each gives no result instead
    // of a repaired text.
    for (const char* bad : {"\xff", "\xc0\x80", "\xed\xa0\x80", "abc\xe2\x82"})
        EXPECT_FALSE(MasterFileCodec::XorUtf16Units(bad, kScramble)) << bad;
}

TEST(MasterFileTest, OnlyAWellFormedFileReachesTheTables) {
    json node;
    // The callback gets the value under gameMaster, not the root object, so word is found directly
    // in the node.
    EXPECT_EQ(ReadFile(Pack(R"({"gameMaster":{"word":[]}})"), &node), "ok");
    EXPECT_TRUE(node.contains("word"));

    auto scrambledBad = *MasterFileCodec::XorUtf16Units("{\"gameMaster\":{}}", kScramble);
    // The two bad bytes go in front after scrambling, and Zip is called directly, so that the
    // reader meets them when it undoes the scramble.
    std::string badUtf8 = "\xff\xfe" + scrambledBad;
    // Each case spoils one layer: the archive, the text encoding, the scramble byte, the JSON
    // syntax or the shape of the root. With the wrong byte, the opening brace comes back as 0x7b ^
    // 0x33 ^ 0x5a = 0x12, a control character that JSON does not allow there.
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"not a zip", {'h', 'e', 'l', 'l', 'o'}},
        {"empty body", {}},
        {"bad UTF-8", MasterFileCodec::Zip({{"m.json", badUtf8}})},
        {"wrong scramble byte", MasterFileCodec::Encode(R"({"gameMaster":{}})", 0x33, "m.json")},
        {"bad JSON", Pack(R"({"gameMaster":{"word":[)")},
        {"not an object", Pack(R"([1,2,3])")},
        {"no gameMaster", Pack(R"({"master":{}})")},
        {"gameMaster not an object", Pack(R"({"gameMaster":[]})")},
        {"no entry", MasterFileCodec::Zip({})},
    };
    for (const auto& [why, bytes] : cases)
        EXPECT_NE(ReadFile(bytes), "ok") << why;
    // An empty object has a message of its own, which is compared exactly; the loop above only
    // asks that each case fails.
    EXPECT_EQ(ReadFile(Pack("{}")), "マスタデータが空です");
    std::vector<std::uint8_t> huge(MasterFileCodec::MaxBodyBytes + 1, 0);
    EXPECT_NE(ReadFile(huge), "ok");
}

TEST(MasterFileTest, OnlyTheFirstEntryIsRead) {
    // Both entries are well formed and differ only in their key, so the key that arrives tells
    // which entry was read.
    auto first = *MasterFileCodec::XorUtf16Units(R"({"gameMaster":{"a":1}})", kScramble);
    auto second = *MasterFileCodec::XorUtf16Units(R"({"gameMaster":{"b":1}})", kScramble);
    json node;
    ASSERT_EQ(ReadFile(MasterFileCodec::Zip({{"first.json", first}, {"second.json", second}}), &node), "ok");
    EXPECT_TRUE(node.contains("a"));
    EXPECT_FALSE(node.contains("b"));
    // An entry inside a folder is still found by its name.
    ASSERT_EQ(ReadFile(MasterFileCodec::Zip({{"dir/first.json", first}}), &node), "ok");
}

// The models are built here directly and no database is opened, so these tests work on the
// in-memory tables alone. Each test gets a new fixture and so starts with empty caches.
class TableReaderTest : public ::testing::Test {
protected:
    GameMasterModel game;
    VersionMasterModel version;
    std::string error;
};

TEST_F(TableReaderTest, RowsTwoOnAreDataMatchedToColumnsByName) {
    // Row 0 names the columns and row 1 gives their types. The columns are out of order and one is
    // unknown, so reading by position would fail: [1.5, "ignored", "speed", 1] must become id 1,
    // keyword speed, number 1.5. The later rows need conversions: the text "2" to 2.0, true to
    // 1.0, and the number 7 to the text "7".
    json gm = json::parse(R"({
        "parameter": [["number", "unknown", "keyword", "id"], ["float", "x", "string", "int"],
                      [1.5, "ignored", "speed", 1], ["2", 0, "count", 2], [true, 0, 7, 3]],
        "word": [["id", "keyword"], ["int", "string"], [1, "greeting"]],
        "stage_tutorial": [["id", "tutorial_id"], ["int", "int"]],
        "stage_camera": [["id"]]
    })");
    ASSERT_TRUE(game.CacheFromJson(gm, error)) << error;
    const auto& params = game.Parameter.Values();
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0]->Keyword, "speed");
    EXPECT_FLOAT_EQ(params[0]->Number, 1.5f);
    EXPECT_FLOAT_EQ(params[1]->Number, 2.0f);
    EXPECT_EQ(params[2]->Keyword, "7");
    EXPECT_FLOAT_EQ(params[2]->Number, 1.0f);
    // A column the file lacks takes the column's default text.
    EXPECT_EQ(game.Word.Values()[0]->Text, "0");
    // A table with no data rows is accepted and stays empty, even when the type row is absent too,
    // as in stage_camera.
    EXPECT_TRUE(game.StageTutorial.Values().empty());
    EXPECT_TRUE(game.StageCamera.Values().empty());
}

TEST_F(TableReaderTest, DefaultsOfMissingColumnsAndIds) {
    json vm = json::parse(R"({
        "released_master": [["android_master_version"], ["int"], [3], [4]],
        "version_info": [["min_version_android"], ["string"], ["1.2.0"]]
    })");
    ASSERT_TRUE(version.CacheFromJson(vm, error)) << error;
    ASSERT_EQ(version.ReleasedMaster.Values().size(), 2u);
    // The default is used as its SQL text, so the single quotes are part of the value.
    EXPECT_EQ(version.ReleasedMaster.Values()[0]->AppVersion, "'0.0.0'");
    EXPECT_EQ(version.ReleasedMaster.Values()[1]->Id, 1); // no id column: every row is id 1
}

TEST_F(TableReaderTest, AMissingTableKeepsItsCacheAndBadDataChangesNothing) {
    // The type row may be empty, but it must be there, since data starts at the third row.
    ASSERT_TRUE(
        game.CacheFromJson(json::parse(R"({"word": [["id","keyword","text"], [], [1,"a","A"]]})"), error));
    ASSERT_TRUE(game.CacheFromJson(
        json::parse(R"({"parameter": [["id","keyword","number"], [], [1,"k",1]]})"), error));
    // The second load had no word table, and the row from the first load is still there.
    EXPECT_EQ(game.Word.Values().size(), 1u);

    // Values are refused, not rounded or cut: 2.5 does not become 2, 4294967296 (2 to the 32nd)
    // does not wrap to 0, and 1e300 does not become infinity. In the last case word is good and
    // parameter is bad, so word may not be replaced before parameter has been read.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"short row", R"({"parameter": [["id","keyword","number"], [], [2,"k"]]})"},
        {"row not a list", R"({"parameter": [["id","keyword","number"], [], {"id":2}]})"},
        {"table not a list", R"({"parameter": {"id":2}})"},
        {"header not texts", R"({"parameter": [["id",2], []]})"},
        {"text in an integer column", R"({"parameter": [["id","keyword","number"], [], ["two","k",1]]})"},
        {"fraction in an integer column", R"({"parameter": [["id","keyword","number"], [], [2.5,"k",1]]})"},
        {"integer beyond 32 bits", R"({"parameter": [["id","keyword","number"], [], [4294967296,"k",1]]})"},
        {"null value", R"({"parameter": [["id","keyword","number"], [], [2,null,1]]})"},
        {"list value", R"({"parameter": [["id","keyword","number"], [], [2,"k",[1]]]})"},
        {"text in a float column", R"({"parameter": [["id","keyword","number"], [], [2,"k","fast"]]})"},
        {"float beyond range", R"({"parameter": [["id","keyword","number"], [], [2,"k",1e300]]})"},
        {"second table bad",
         R"({"word": [["id","keyword","text"], [], [5,"b","B"]], "parameter": [["id"], [], [[]]]})"},
    };
    // The cases share one model, so the rows of the two good loads must outlast every failed load
    // in turn.
    for (const auto& [why, text] : bad) {
        EXPECT_FALSE(game.CacheFromJson(json::parse(text), error)) << why;
        ASSERT_EQ(game.Parameter.Values().size(), 1u) << why;
        EXPECT_EQ(game.Parameter.Values()[0]->Keyword, "k") << why;
        EXPECT_EQ(game.Word.Values()[0]->Keyword, "a") << why;
    }
}

} // namespace

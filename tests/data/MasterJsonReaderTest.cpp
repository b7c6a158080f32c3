// The one-pass reader of master-file JSON, held against the JSON library: the same texts are refused, and
// an accepted text gives the same tables, rows and values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/api/MasterDocument.h"
#include "data/api/MasterFileCodec.h"
#include "data/api/MasterJsonReader.h"
#include "data/dao/MasterTableReader.h"
#include "data/sqlite/SqlValue.h"

using nlohmann::json;
using Shared::API::MasterDocument;
using Shared::API::MasterFileCodec;
using Shared::API::MasterJsonReader;
using Outcome = MasterJsonReader::Outcome;

namespace {

// What the library makes of the text, in the reader's terms.
Outcome LibraryOutcome(const std::string& text) {
    // The third argument turns exceptions off, so bad text comes back as a discarded value and can
    // be mapped to an outcome.
    auto doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return Outcome::NotAnObject;
    // Checked before the lookup, so "{}" counts as Empty while "{\"master\":{}}" counts as
    // NoGameMaster.
    if (doc.empty())
        return Outcome::Empty;
    // The library keeps the last of repeated members, so a second "gameMaster" with the value 2
    // hides a valid first one.
    auto gm = doc.find("gameMaster");
    return gm != doc.end() && gm->is_object() ? Outcome::Ok : Outcome::NoGameMaster;
}

// Reads the text both ways and compares; the document's JSON form when both accept it.
std::string ReadBothWays(const std::string& text) {
    MasterDocument doc;
    Outcome outcome = MasterJsonReader::Read(text, doc);
    EXPECT_EQ(outcome, LibraryOutcome(text)) << text;
    if (outcome != Outcome::Ok) {
        // A refused text must not leave half-read tables behind.
        EXPECT_TRUE(doc.Tables().empty()) << text;
        return "";
    }
    auto node = json::parse(text); // the document views its texts
    auto library = MasterDocument::FromJson(node["gameMaster"]);
    // dump() tells the number kinds apart (5, 5.0), which == does not.
    EXPECT_EQ(doc.ToJson().dump(), library.ToJson().dump()) << text;
    return doc.ToJson().dump();
}

TEST(MasterJsonReaderTest, RefusesExactlyWhatTheLibraryRefuses) {
    // Wraps a fragment as table "t", so that each case reaches the table, row and value parts of
    // the reader in an otherwise valid document.
    auto gm = [](const std::string& table) { return "{\"gameMaster\":{\"t\":" + table + "}}"; };
    // Texts holding a NUL are built with an explicit length, since a plain literal would end at
    // the NUL. For example {"gameMaster":{}} is 17 characters, and length 18 keeps the NUL after
    // it. The number cases sit on the edges of the 64-bit ranges: 18446744073709551615 is the
    // largest unsigned value, and the next one up no longer fits an integer.
    const std::vector<std::string> texts = {
        // the document
        "",
        " ",
        "{}",
        " {} ",
        "[]",
        "[1]",
        "1",
        "\"x\"",
        "null",
        "{",
        "}",
        "{}{}",
        "{} x",
        "{},",
        "{\"gameMaster\":{}}",
        "{\"gameMaster\":[]}",
        "{\"gameMaster\":1}",
        "{\"master\":{}}",
        "{\"gameMaster\":{},}",
        "{,}",
        "{\"a\" 1}",
        "{\"a\":}",
        "{a:1}",
        "{'a':1}",
        "{\"a\":1 \"b\":2}",
        "\xEF\xBB\xBF{\"gameMaster\":{}}",
        "\xEF\xBB{\"gameMaster\":{}}",
        "\xEF{}",
        "{\"gameMaster\":{}}\n\t\r ",
        "{\"gameMaster\":{}} /**/",
        std::string("{\"gameMaster\":{}}\0", 18),
        std::string("{\"gameMaster\":{}} \0junk", 23),
        std::string("\0{}", 3),
        std::string("{\"gameMaster\":{\"t\":[[\"a\0\"]]}}", 29),
        // repeated members: the last counts
        "{\"gameMaster\":{\"a\":[[1]]},\"gameMaster\":{\"b\":[[2]]}}",
        "{\"gameMaster\":{},\"gameMaster\":2}",
        "{\"gameMaster\":3,\"gameMaster\":{\"c\":[]}}",
        "{\"game\\u004daster\":{\"t\":[]}}",
        // tables and rows
        gm("[]"),
        gm("[[]]"),
        gm("[[],[]]"),
        gm("[[\"id\"],{\"x\":[1,{}]},[1]]"),
        gm("[1,\"a\",null]"),
        gm("{}"),
        gm("[[1,2],]"),
        gm("[[1,2]"),
        gm("[[1,,2]]"),
        gm("[[1 2]]"),
        gm("[[[[[[]]]]]]"),
        gm("[[{\"a\":[{}]}]]"),
        gm("[[{\"a\" []}]]"),
        gm("[[{\"a\":1,}]]"),
        gm("[[{1:2}]]"),
        gm("[[[1,]]]"),
        gm("[[{]]"),
        // numbers
        gm("[[0,-0,1,-1,10,0.5,-0.5,1e3,1E+3,1e-3,2.50,18446744073709551615,18446744073709551616]]"),
        gm("[[-9223372036854775808,-9223372036854775809,4294967296,1e-400,123456789012345678901234567890]]"),
        gm("[[01]]"),
        gm("[[-]]"),
        gm("[[+1]]"),
        gm("[[1.]]"),
        gm("[[.5]]"),
        gm("[[1e]]"),
        gm("[[1e+]]"),
        gm("[[1e400]]"),
        gm("[[-1e400]]"),
        gm("[[0x10]]"),
        gm("[[NaN]]"),
        gm("[[Infinity]]"),
        gm("[[-01]]"),
        gm("[[1.5e308,4.9e-324,2.2250738585072014e-308]]"),
        // literals
        gm("[[true,false,null]]"),
        gm("[[tru]]"),
        gm("[[True]]"),
        gm("[[nul]]"),
        gm("[[falsey]]"),
        // texts
        gm("[[\"\",\"a\",\"\\\"\",\"\\\\\",\"\\/\",\"\\b\\f\\n\\r\\t\"]]"),
        gm("[[\"\\u0041\\u00e9\\u4e2d\"]]"),
        gm("[[\"\\ud83d\\ude00\"]]"),
        gm("[[\"\\ud83d\"]]"),
        gm("[[\"\\ude00\"]]"),
        gm("[[\"\\ud83d\\u0041\"]]"),
        gm("[[\"\\ud83dx\"]]"),
        gm("[[\"\\u00\"]]"),
        gm("[[\"\\u00zz\"]]"),
        gm("[[\"\\x\"]]"),
        gm("[[\"\\U0041\"]]"),
        gm("[[\"\\u0000\"]]"),
        gm("[[\"a\tb\"]]"),
        gm("[[\"a\nb\"]]"),
        gm("[[\"a\x7f\"]]"),
        gm("[[\"abc]]"),
        gm("[[\"é—中😀\"]]"),
        gm("[[\"x\\né\\t😀\"]]"),
        gm("[[\"\xC3\"]]"),
        gm("[[\"\xC0\x80\"]]"),
        gm("[[\"\xED\xA0\x80\"]]"),
        gm("[[\"\xF4\x90\x80\x80\"]]"),
        gm("[[\"\xE0\x80\xAF\"]]"),
        gm("[[\"\xFF\"]]"),
        gm("[[\"\xF0\x9F\x98\"]]"),
        "{\"gameMaster\":{\"t\xC3\":[]}}",
        "{\"gameMaster\":{\"t\\u00e9\":[[\"x\"]]}}",
    };
    for (const auto& text : texts)
        ReadBothWays(text);
}

// Pins down concrete results, where the test above only checks that two readers agree.
TEST(MasterJsonReaderTest, ValuesKeepTheirKindAndDecodedText) {
    std::string text = R"({"other":[{"deep":[[[[]]]]}],"gameMaster":{
        "word":[["id","text"],["int","string"],[1,"a\"b\\u00e9\\n"],[2,"テキスト"],[-3,1.5,true,null,[1],{}]],
        "empty":[], "odd":"x"}})";
    MasterDocument doc;
    ASSERT_EQ(MasterJsonReader::Read(text, doc), Outcome::Ok);
    const auto* word = doc.Find("word");
    ASSERT_NE(word, nullptr);
    auto rows = doc.Rows(*word);
    // The name row and the type row count as rows too, so the first data row is rows[2].
    ASSERT_EQ(rows.size(), 5u);
    auto row2 = doc.Values(rows[2]);
    EXPECT_EQ(row2[0].Type, MasterDocument::Kind::Unsigned);
    EXPECT_EQ(row2[1].TextView(), "a\"b\\u00e9\\n"); // raw string: the escapes are the text's own
    EXPECT_EQ(doc.Values(rows[3])[1].TextView(), "テキスト");
    auto row4 = doc.Values(rows[4]);
    using K = MasterDocument::Kind;
    std::vector<K> kinds;
    for (const auto& v : row4)
        kinds.push_back(v.Type);
    // The kind follows from how a value is written: -3 is Integer while the 1 in rows[2] is
    // Unsigned, and 1.5 is Float. Nested arrays and objects keep only their kind as a cell value.
    EXPECT_EQ(kinds, (std::vector<K>{K::Integer, K::Float, K::Boolean, K::Null, K::Array, K::Object}));
    EXPECT_EQ(row4[0].Integer, -3);
    EXPECT_EQ(doc.Rows(*doc.Find("empty")).size(), 0u);
    // A member of "gameMaster" that is no array is still listed, with its own kind, so a caller
    // must look at Type before treating it as a table.
    EXPECT_EQ(doc.Find("odd")->Type, K::Text);
    EXPECT_EQ(doc.Find("other"), nullptr); // only members of "gameMaster" are tables

    ASSERT_EQ(MasterJsonReader::Read(R"({"gameMaster":{"w":[["a\"b\u00e9\n\ud83d\ude00"]]}})", doc),
              Outcome::Ok);
    EXPECT_EQ(doc.Values(doc.Rows(*doc.Find("w"))[0])[0].TextView(), "a\"bé\n😀");
}

TEST(MasterJsonReaderTest, DeepNestingIsSkippedWithoutRecursion) {
    // A reader that called itself once per bracket would need 100000 nested calls here and could
    // run out of stack.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    // The deep value appears once outside "gameMaster", where it is passed over, and once as a
    // cell. Its inside is not kept, so the cell prints as an empty array: the table, the row and
    // the cell make [[[]]].
    EXPECT_EQ(ReadBothWays("{\"x\":" + deep + ",\"gameMaster\":{\"t\":[[" + deep + "]]}}"),
              R"({"t":[[[]]]})");
    MasterDocument doc;
    // The first 100001 characters are all the opening brackets and one closing one. That leaves
    // 99999 open, and the two further closing brackets are not enough, so the brace that follows
    // is misplaced.
    EXPECT_EQ(MasterJsonReader::Read("{\"gameMaster\":{\"t\":[[" + deep.substr(0, 100001) + "]]}}", doc),
              Outcome::NotAnObject);
}

// Long texts take the scramble's eight-bytes-at-once path; each character alone takes the one-by-one
// path, so the two must agree character by character, for keys below and above 0x80.
TEST(MasterFileCodecTest, ScrambledLongTextsMatchTheirCharactersScrambledAlone) {
    // The pieces take one to four bytes in UTF-8, and the emoji is two UTF-16 units, so every
    // width meets the others at changing block positions.
    const std::vector<std::string> pieces = {"a", "{", "\"", "0", " ", "é", "—", "中", "😀", "~", "\x7f"};
    std::string text;
    std::vector<std::string> chars;
    for (int i = 0; i < 400; ++i) {
        // Stepping by 7 through 11 pieces reaches them all, and i / 13 shifts the cycle now and
        // then. At i 13 the sum is 91 + 1 = 92, which picks piece 4 instead of piece 3.
        const auto& piece = pieces[(i * 7 + i / 13) % pieces.size()];
        int run = i % 5 == 0 ? 11 : 1; // runs of ASCII longer than a block
        for (int k = 0; k < run; ++k) {
            text += piece;
            chars.push_back(piece);
        }
    }
    // A key below 0x80 keeps ASCII within ASCII: 0x61 ^ 0x5a is 0x3b. The key 0xa5 takes it out:
    // 0x61 ^ 0xa5 is 0xc4, which needs two bytes, so the output can be longer than the input.
    for (std::uint8_t key :
         {std::uint8_t{0x5a}, std::uint8_t{0x01}, std::uint8_t{0x7f}, std::uint8_t{0xa5}}) {
        std::string expected;
        for (const auto& c : chars)
            expected += *MasterFileCodec::XorUtf16Units(c, key);
        auto scrambled = MasterFileCodec::XorUtf16Units(text, key);
        ASSERT_TRUE(scrambled) << int(key);
        EXPECT_EQ(*scrambled, expected) << int(key);
        // XOR with the same key undoes itself, so scrambling twice must give the first text back.
        EXPECT_EQ(MasterFileCodec::XorUtf16Units(*scrambled, key), text) << int(key);
    }
    // A bad byte after a long run is still found.
    EXPECT_FALSE(MasterFileCodec::XorUtf16Units(std::string(20, 'a') + "\xff" + std::string(20, 'b'), 0x5a));
    // The character needs three bytes but the text ends after two. Its first byte, at offset 15,
    // is the last of the second eight-byte block, so the cut character also crosses a block
    // border.
    EXPECT_FALSE(MasterFileCodec::XorUtf16Units(std::string(15, 'a') + "\xe4\xb8", 0x5a));
}

// A value goes to its column's type first and then to the field's type; the direct paths for the usual
// pairs must give what the two steps give.
TEST(MasterTableReaderTest, ValuesReachFieldsThroughTheirColumnType) {
    using Shared::Database::MasterTableReader;
    using C = MasterTableReader::ColumnType;
    using R = MasterTableReader::Conversion;
    // Value is JSON source, so a quoted number and a bare one are different cases. Result is the
    // field's value written as text and counts only when Expected is Ok.
    struct Case {
        const char* Value;
        C Column;
        char Field; // i int, b bool, f float, s text
        R Expected;
        std::string Result;
    };
    // The column type leaves its mark on the result: "08" read through an integer column into a
    // text field gives "8". It also decides the error: "x" in an integer column is WrongType,
    // while "abc" in a text column read as int is OutOfRange. 2147483648 and -2147483649 lie one
    // step outside the int range.
    const std::vector<Case> cases = {
        {"7", C::Integer, 'i', R::Ok, "7"},
        {"-3", C::Integer, 'i', R::Ok, "-3"},
        {"2.0", C::Integer, 'i', R::Ok, "2"},
        {"\" 12\"", C::Integer, 'i', R::Ok, "12"},
        {"true", C::Integer, 'i', R::Ok, "1"},
        {"2.5", C::Integer, 'i', R::WrongType, ""},
        {"2147483648", C::Integer, 'i', R::WrongType, ""},
        {"-2147483649", C::Integer, 'i', R::WrongType, ""},
        {"\"x\"", C::Integer, 'i', R::WrongType, ""},
        {"null", C::Integer, 'i', R::WrongType, ""},
        {"3", C::Integer, 'b', R::Ok, "1"},
        {"0", C::Integer, 'b', R::Ok, "0"},
        {"7", C::Integer, 's', R::Ok, "7"},
        {"\"08\"", C::Integer, 's', R::Ok, "8"},
        {"1.5", C::Real, 'f', R::Ok, "1.5"},
        {"\"2.5\"", C::Real, 'f', R::Ok, "2.5"},
        {"false", C::Real, 'f', R::Ok, "0"},
        {"1e300", C::Real, 'f', R::WrongType, ""},
        {"2.5", C::Real, 'i', R::Ok, "2"}, // rounded half to even
        {"3.5", C::Real, 'i', R::Ok, "4"},
        {"5", C::Text, 's', R::Ok, "5"},
        {"-5", C::Text, 's', R::Ok, "-5"},
        {"1.5", C::Text, 's', R::Ok, "1.5"},
        {"true", C::Text, 's', R::Ok, "1"},
        {"\"テキスト\"", C::Text, 's', R::Ok, "テキスト"},
        {"[]", C::Text, 's', R::WrongType, ""},
        {"\"12\"", C::Text, 'i', R::Ok, "12"},
        {"7", C::Text, 'i', R::Ok, "7"},
        {"\"abc\"", C::Text, 'i', R::OutOfRange, ""},
        {"\"1.5\"", C::Text, 'i', R::OutOfRange, ""},
        {"\"True\"", C::Text, 'b', R::Ok, "1"},
        {"\"maybe\"", C::Text, 'b', R::OutOfRange, ""},
        {"\"0.5\"", C::Text, 'f', R::Ok, "0.5"},
    };
    for (const auto& c : cases) {
        // Makes a one-cell table. The parsed node and the document stay in named locals because
        // the cell read below refers into them.
        auto node = json::parse(std::string("{\"t\":[[") + c.Value + "]]}");
        auto doc = MasterDocument::FromJson(node);
        const auto& v = doc.Values(doc.Rows(*doc.Find("t"))[0])[0];
        std::string got;
        R result;
        // The type of x picks the ReadCell overload, so each branch declares a variable of the
        // field's type and then writes it as text for a common comparison.
        if (c.Field == 'i') {
            int x = 0;
            result = MasterTableReader::ReadCell(v, c.Column, x);
            got = std::to_string(x);
        } else if (c.Field == 'b') {
            bool x = false;
            result = MasterTableReader::ReadCell(v, c.Column, x);
            got = x ? "1" : "0";
        } else if (c.Field == 'f') {
            float x = 0;
            result = MasterTableReader::ReadCell(v, c.Column, x);
            // std::to_string would print 1.5 as "1.500000" and miss the expected text.
            got = Shared::Database::SqlConvert::FormatFloat(x);
        } else {
            result = MasterTableReader::ReadCell(v, c.Column, got);
        }
        EXPECT_EQ(result, c.Expected) << c.Value << " " << c.Field;
        // What the field holds after a failed read is not part of the check.
        if (result == R::Ok) {
            EXPECT_EQ(got, c.Result) << c.Value << " " << c.Field;
        }
    }
}

} // namespace

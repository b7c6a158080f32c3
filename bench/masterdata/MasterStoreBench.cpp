// A downloaded game master of more than 20,000 rows from archive bytes to stored tables, against inserting
// the same rows with one prepared statement in one transaction on the same kept connection. Target: at
// most 1.5x.
#include <nlohmann/json.hpp>
#include <sqlcipher/sqlite3.h>

#include "bench/RatioReporter.h"
#include "bench/save/BenchDatabase.h"
#include "data/api/MasterAPIClient.h"
#include "data/api/MasterFileCodec.h"
#include "data/api/MasterJsonReader.h"
#include "data/model/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"

using namespace Shared::Database;
using nlohmann::json;

namespace {

// Encoding and decoding have to use the same byte, so both sides take it from here.
constexpr std::uint8_t kScramble = 0x5a;

// Board rows, parameters and words in the shape designers write them.
json GeneratedGameMaster() {
    // Each table is an array with the column names at index 0, an empty array at index 1 and the
    // data rows from index 2 on. The baseline relies on this layout when it skips two entries. In
    // total there are 18,000 + 1,500 + 1,500 = 21,000 rows.
    json gm = json::object();
    json content = json::array({{"id", "content_id", "col_1", "col_2", "col_3", "col_4", "col_5", "col_6",
                                 "col_7", "col_8", "col_9", "col_10"},
                                json::array()});
    for (int i = 1; i <= 18000; ++i) {
        // Integer division groups the rows by content: ids 1 to 11 get content 1, ids 12 to 23 get
        // content 2, and id 18000 is alone in content 1501.
        json row = {i, i / 12 + 1};
        // The pattern shifts with the row number, so neighbouring rows differ. For i = 1, columns
        // 4 and 8 hold "1_4_2", columns 1, 7 and 10 hold "2_1_0_1", and the rest hold "0".
        for (int c = 0; c < 10; ++c)
            row.push_back((i + c) % 4 == 0 ? "1_" + std::to_string(c % 4 + 1) + "_2"
                                           : (c % 3 ? "0" : "2_1_0_1"));
        content.push_back(row);
    }
    gm["stage_content"] = content;
    json params = json::array({{"id", "keyword", "number"}, json::array()});
    json words = json::array({{"id", "keyword", "text"}, json::array()});
    for (int i = 1; i <= 1500; ++i) {
        params.push_back({i, "param_key_" + std::to_string(i), i * 0.25});
        // The text mixes multi-byte UTF-8 characters with ASCII, so its byte length is greater
        // than its character count.
        words.push_back({i, "word_key_" + std::to_string(i), "テキスト number " + std::to_string(i)});
    }
    gm["parameter"] = params;
    gm["word"] = words;
    return json{{"gameMaster", gm}};
}

// Holds the generated master in two forms: the encoded archive for the download path and the JSON
// document for the baseline. Both come from one generator call, so the two sides store the same
// rows.
struct Setup : BenchDatabase {
    std::vector<std::uint8_t> Bytes;
    json Document;
    Setup() : BenchDatabase("kel-bench-master") {
        Document = GeneratedGameMaster();
        Bytes = Shared::API::MasterFileCodec::Encode(Document.dump(), kScramble, "master.json");
    }
};
// Built on the first call and then shared. The benchmarks that need the bytes or the document
// fetch it before their timed loop, which keeps generation and encoding out of the figures.
Setup& S() {
    static Setup setup;
    return setup;
}

void DownloadedBytesToStoredTables(benchmark::State& state) {
    auto& s = S();
    auto& game = DBModel::I().Game;
    for (auto _ : state) {
        std::string error;
        Shared::API::MasterDocument doc;
        // The store runs only if reading succeeded. The document and the error text are new in
        // each pass, so nothing parsed earlier is reused.
        bool stored = Shared::API::MasterAPIClient::ReadMasterDocument(s.Bytes, kScramble, doc, error) &&
                      game.CacheAndStore(doc);
        if (!stored)
            state.SkipWithError("store failed");
    }
    // Counted from the model's own tables after the last pass, so the figure shows what was really
    // loaded: 21,000 when no row was dropped.
    state.counters["rows"] = static_cast<double>(game.StageContent.Values().size() +
                                                 game.Parameter.Values().size() + game.Word.Values().size());
}

// The limit: the same typed rows, one prepared insert per table, one transaction, tables made afresh.
void PreparedInsertBaseline(benchmark::State& state) {
    auto& s = S();
    sqlite3* db = SQLiteHelper::I().DatabasePtr();
    struct Table {
        std::string Name, Create, Insert;
        // Points into the document held by the static setup, which outlives the benchmark.
        const json* Rows;
        // One letter per column, in the order of the placeholders in Insert: integer, real or
        // text. The length of this list also sets how many cells are taken from each row.
        std::vector<char> Kinds; // 'i', 'r', 't'
    };
    // Being const, this reference cannot add a missing key on lookup, so the table names used
    // below must be the ones the generator wrote.
    const json& gm = s.Document["gameMaster"];
    std::vector<Table> tables = {
        {"stage_content",
         "CREATE TABLE stage_content ( id INTEGER PRIMARY KEY NOT NULL, content_id INTEGER NOT NULL DEFAULT "
         "0, col_1 TEXT "
         "NOT NULL DEFAULT 0, col_2 TEXT NOT NULL DEFAULT 0, col_3 TEXT NOT NULL DEFAULT 0, col_4 TEXT NOT "
         "NULL DEFAULT 0, "
         "col_5 TEXT NOT NULL DEFAULT 0, col_6 TEXT NOT NULL DEFAULT 0, col_7 TEXT NOT NULL DEFAULT 0, col_8 "
         "TEXT NOT NULL "
         "DEFAULT 0, col_9 TEXT NOT NULL DEFAULT 0, col_10 TEXT NOT NULL DEFAULT 0 );",
         "REPLACE INTO stage_content "
         "(id,content_id,col_1,col_2,col_3,col_4,col_5,col_6,col_7,col_8,col_9,col_10) VALUES "
         "(?,?,?,?,?,?,?,?,?,?,?,?);",
         &gm["stage_content"],
         {'i', 'i', 't', 't', 't', 't', 't', 't', 't', 't', 't', 't'}},
        {"parameter",
         "CREATE TABLE parameter ( id INTEGER PRIMARY KEY NOT NULL, keyword TEXT NOT NULL DEFAULT 0, number "
         "REAL NOT NULL "
         "DEFAULT 0 );",
         "REPLACE INTO parameter (id,keyword,number) VALUES (?,?,?);",
         &gm["parameter"],
         {'i', 't', 'r'}},
        {"word",
         "CREATE TABLE word ( id INTEGER PRIMARY KEY NOT NULL, keyword TEXT NOT NULL DEFAULT 0, text TEXT "
         "NOT NULL "
         "DEFAULT 0 );",
         "REPLACE INTO word (id,keyword,text) VALUES (?,?,?);",
         &gm["word"],
         {'i', 't', 't'}},
    };
    // Typed rows prepared outside the timing, as the limit assumes the rows are already in memory.
    std::vector<std::vector<std::vector<SqlValue>>> rows(tables.size());
    // Starts at 2 to pass over the column names and the empty array. Cells are picked by position,
    // so the generator's column order must match the insert statement's.
    for (size_t t = 0; t < tables.size(); ++t)
        for (size_t r = 2; r < tables[t].Rows->size(); ++r) {
            std::vector<SqlValue> values;
            for (size_t c = 0; c < tables[t].Kinds.size(); ++c) {
                const json& v = (*tables[t].Rows)[r][c];
                if (tables[t].Kinds[c] == 'i')
                    values.emplace_back(v.get<std::int64_t>());
                else if (tables[t].Kinds[c] == 'r')
                    values.emplace_back(v.get<double>());
                else
                    values.emplace_back(v.get<std::string>());
            }
            rows[t].push_back(std::move(values));
        }
    for (auto _ : state) {
        // Without an open transaction SQLite would commit every insert on its own, which would
        // dominate the time. Dropping and creating tables is transactional too, so a whole pass
        // takes effect with one commit.
        sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
        for (size_t t = 0; t < tables.size(); ++t) {
            // The table is still there from the previous pass or from another benchmark, and a
            // plain CREATE TABLE would fail on it.
            sqlite3_exec(db, ("DROP TABLE IF EXISTS " + tables[t].Name + ";").c_str(), nullptr, nullptr,
                         nullptr);
            sqlite3_exec(db, tables[t].Create.c_str(), nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            // Prepared after the table exists, because SQLite resolves table and column names at
            // this point. One statement then serves all rows of the table.
            sqlite3_prepare_v2(db, tables[t].Insert.c_str(), -1, &st, nullptr);
            for (const auto& row : rows[t]) {
                for (size_t c = 0; c < row.size(); ++c) {
                    // SQLite numbers its placeholders from 1, so cell 0 goes to parameter 1.
                    int i = static_cast<int>(c) + 1;
                    if (auto n = std::get_if<std::int64_t>(&row[c]))
                        sqlite3_bind_int64(st, i, *n);
                    else if (auto d = std::get_if<double>(&row[c]))
                        sqlite3_bind_double(st, i, *d);
                    else {
                        const auto& text = std::get<std::string>(row[c]);
                        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the baseline
                        // pays for one copy per text cell.
                        sqlite3_bind_text(st, i, text.data(), static_cast<int>(text.size()),
                                          SQLITE_TRANSIENT);
                    }
                }
                sqlite3_step(st);
                // A statement that has been stepped must be reset before it accepts new bindings.
                // Old values survive the reset, but each row binds every parameter again.
                sqlite3_reset(st);
            }
            // The next pass prepares anew, so a statement kept here would leak once per table and
            // pass.
            sqlite3_finalize(st);
        }
        if (sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
}

// Where the time goes: the steps of the download path on their own.
void StepDecode(benchmark::State& state) {
    auto& s = S();
    for (auto _ : state)
        benchmark::DoNotOptimize(Shared::API::MasterFileCodec::Decode(s.Bytes, kScramble));
}
void StepRead(benchmark::State& state) {
    // Decoded once outside the loop, so only the JSON reading is timed. The dereference needs a
    // successful decode.
    auto text = *Shared::API::MasterFileCodec::Decode(S().Bytes, kScramble).Json;
    for (auto _ : state) {
        Shared::API::MasterDocument doc;
        Shared::API::MasterJsonReader::Read(text, doc);
        benchmark::DoNotOptimize(doc);
    }
}
// The document over the decoded text, kept for the steps after reading.
const Shared::API::MasterDocument& ReadDocument() {
    static Shared::API::MasterDocument doc = [] {
        Shared::API::MasterDocument d;
        Shared::API::MasterJsonReader::Read(*Shared::API::MasterFileCodec::Decode(S().Bytes, kScramble).Json,
                                            d);
        return d;
    }();
    return doc;
}
void StepCacheFromDocument(benchmark::State& state) {
    auto& game = DBModel::I().Game;
    std::string error;
    for (auto _ : state)
        game.CacheFromDocument(ReadDocument(), error);
}
void StepSaveAllCache(benchmark::State& state) {
    auto& game = DBModel::I().Game;
    std::string error;
    // Fills the cache before timing, so this step has full tables to save even when a filter runs
    // it alone.
    game.CacheFromDocument(ReadDocument(), error);
    for (auto _ : state)
        game.SaveAllCache();
}

} // namespace

BENCHMARK(StepDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(StepCacheFromDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(StepSaveAllCache)->Unit(benchmark::kMillisecond);
// The two complete paths run for at least three seconds each, so their averages cover more passes
// than the default time would give.
BENCHMARK(PreparedInsertBaseline)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(DownloadedBytesToStoredTables)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv) {
    return RunWithRatio(argc, argv, "DownloadedBytesToStoredTables/min_time:3.000",
                        "PreparedInsertBaseline/min_time:3.000", 1.5);
}

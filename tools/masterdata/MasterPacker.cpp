/*
 * Checks readable master tables against the game's own table models and turns them into encoded
 * files, and decodes such files again. Packing runs ReadTables, BuildDocument, Encode and
 * WriteFile in that order. Pack drives the chain: once for the game master, whose bytes the
 * environments share, then once per version file. The reading and building steps stop the run by
 * returning false with the reason in `error`. Decode undoes only the encoding, so its document
 * still has the header and kind rows, not row objects.
 */
#include "tools/masterdata/MasterPacker.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "data/api/MasterFileCodec.h"
#include "data/model/GameMasterModel.h"
#include "data/model/VersionMasterModel.h"

namespace MasterTool {

namespace {
using ordered_json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Every master table the game knows, with its column names and type texts.
struct KnownTable {
    // Parallel lists: the same index in both describes one column, which BuildDocument relies on
    // to find a column's type.
    std::vector<std::string> Names, Types;
};
// Built on the first call and shared by later ones. The models are gone once the lambda returns,
// so the map owns its strings.
const std::map<std::string, KnownTable>& KnownTables() {
    static const std::map<std::string, KnownTable> known = [] {
        std::map<std::string, KnownTable> out;
        Shared::Database::VersionMasterModel version;
        Shared::Database::GameMasterModel game;
        // The casts give both pointers one type; the braced list could not be deduced from two
        // different ones.
        for (auto* group : {static_cast<Shared::Database::MasterModel*>(&version),
                            static_cast<Shared::Database::MasterModel*>(&game)})
            for (auto* t : group->Tables()) {
                t->PrepareColumns();
                out[t->TableName()] = {t->ColumnNames(), t->ColumnTypes()};
            }
        return out;
    }();
    return known;
}

// Looks for the type word anywhere in the text, so "TEXT NOT NULL" gives "string". A type with
// neither word falls through to "int".
std::string KindName(const std::string& type) {
    if (type.find("REAL") != std::string::npos)
        return "float";
    if (type.find("TEXT") != std::string::npos)
        return "string";
    return "int";
}

// A folder that cannot be opened gives an empty list, not an error; Pack rejects that only for the
// version folder. Subfolders are not entered.
std::vector<fs::path> JsonFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json")
            files.push_back(e.path());
    // Directory iteration has no set order and ReadTables appends rows in file order, so sorting
    // keeps the row order the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

bool MasterPacker::ReadFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes to a neighbouring .tmp file and renames it over the target, so a write that fails leaves
// the old file in place. A folder that could not be made shows up as a failed open.
bool MasterPacker::WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    auto temp = path;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename. The flush brings out buffered write
        // errors while they can still be returned.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

bool MasterPacker::ReadTables(const std::vector<fs::path>& files, ordered_json& tables, std::string& error) {
    tables = ordered_json::object();
    for (const auto& file : files) {
        std::ifstream in(file);
        // With exceptions off, a bad parse gives a discarded value. A file that did not open reads
        // as empty input and is caught by the same check.
        auto doc = ordered_json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            error = file.string() + ": not a JSON object";
            return false;
        }
        for (auto& [name, rows] : doc.items()) {
            if (!rows.is_array()) {
                error = file.string() + ": table " + name + " is not a list of rows";
                return false;
            }
            // The first sight of a table creates a null entry. It becomes an array even when there
            // are no rows, so an empty table stays in the result.
            auto& target = tables[name];
            if (target.is_null())
                target = ordered_json::array();
            for (auto& r : rows)
                target.push_back(std::move(r));
        }
    }
    return true;
}

// Makes two passes over each table: the first collects the columns, the second lays out the values
// in that order. A row {"id":1,"zoom":2.5} with types INTEGER and REAL becomes ["id","zoom"],
// ["int","float"], [1,2.5].
bool MasterPacker::BuildDocument(const ordered_json& tables, ordered_json& document,
                                 std::string& error) const {
    ordered_json gameMaster = ordered_json::object();
    for (const auto& [name, rows] : tables.items()) {
        auto known = KnownTables().find(name);
        if (known == KnownTables().end()) {
            error = "unknown table " + name;
            return false;
        }
        // Columns in the order the rows first name them.
        std::vector<std::string> header;
        for (const auto& row : rows) {
            if (!row.is_object()) {
                error = "table " + name + ": a row is not an object";
                return false;
            }
            for (const auto& [col, value] : row.items())
                if (std::find(header.begin(), header.end(), col) == header.end())
                    header.push_back(col);
        }
        ordered_json out = ordered_json::array();
        ordered_json names = ordered_json::array(), kinds = ordered_json::array();
        for (const auto& col : header) {
            const auto& known_names = known->second.Names;
            auto at = std::find(known_names.begin(), known_names.end(), col);
            if (at == known_names.end()) {
                error = "table " + name + ": unknown column " + col;
                return false;
            }
            names.push_back(col);
            kinds.push_back(KindName(known->second.Types[static_cast<size_t>(at - known_names.begin())]));
        }
        out.push_back(names);
        out.push_back(kinds);
        // The header is the union over all rows, so a column given by one row only makes the table
        // fail at the first row without it.
        for (const auto& row : rows) {
            ordered_json values = ordered_json::array();
            for (const auto& col : header) {
                auto v = row.find(col);
                if (v == row.end()) {
                    error = "table " + name + ": a row lacks column " + col;
                    return false;
                }
                values.push_back(*v);
            }
            out.push_back(std::move(values));
        }
        gameMaster[name] = std::move(out);
    }
    document = ordered_json::object();
    document["gameMaster"] = std::move(gameMaster);
    return true;
}

std::vector<std::uint8_t> MasterPacker::Encode(const ordered_json& document) const {
    return Shared::API::MasterFileCodec::Encode(document.dump(), _scramble, "master.json");
}

bool MasterPacker::Decode(const std::vector<std::uint8_t>& bytes, ordered_json& document,
                          std::string& error) const {
    auto decoded = Shared::API::MasterFileCodec::Decode(bytes, _scramble);
    if (!decoded.Json) {
        error = decoded.Error;
        return false;
    }
    document = ordered_json::parse(*decoded.Json, nullptr, false);
    if (document.is_discarded()) {
        error = "the payload is not JSON (wrong scramble byte?)";
        return false;
    }
    return true;
}

bool MasterPacker::Pack(const fs::path& sourceDir, const fs::path& outDir, std::string& error,
                        std::vector<fs::path>* written) const {
    ordered_json gameTables, gameDoc;
    if (!ReadTables(JsonFiles(sourceDir / "game"), gameTables, error) ||
        !BuildDocument(gameTables, gameDoc, error))
        return false;
    auto gameBytes = Encode(gameDoc);
    auto versionFiles = JsonFiles(sourceDir / "version");
    // Both checks come before the first write, so these failures leave the output folder
    // untouched.
    if (gameBytes.empty() || versionFiles.empty()) {
        error = gameBytes.empty() ? "the game master could not be packed"
                                  : "no version master in " + (sourceDir / "version").string();
        return false;
    }
    auto put = [&](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        if (!WriteFile(path, bytes)) {
            error = "cannot write " + path.string();
            return false;
        }
        if (written)
            written->push_back(path);
        return true;
    };
    for (const auto& file : versionFiles) {
        // The file name picks the folder: version/stg.json fills master/stg.
        std::string env = file.stem().string();
        ordered_json tables, doc;
        if (!ReadTables({file}, tables, error) || !BuildDocument(tables, doc, error)) {
            error = env + ": " + error;
            return false;
        }
        fs::path dir = outDir / "trevan" / "master" / env;
        if (!put(dir / "version.json.encrypted.zip", Encode(doc)))
            return false;
        if (env == "prd" || env == "stg") {
            // Reads the source rows, not `doc`, where rows are already plain lists. Without a
            // released_master table the loop does not run and this environment gets no game file.
            for (const auto& row : tables.value("released_master", ordered_json::array())) {
                std::string version = row.value("app_version", std::string());
                // The version becomes part of a file name, so "/" and ".." are refused; "1.2.0"
                // gives 1.2.0_and_game.json.encrypted.zip.
                if (version.empty() || version.find('/') != std::string::npos ||
                    version.find("..") != std::string::npos) {
                    error = env + ": released_master needs a plain app_version in every row";
                    return false;
                }
                if (!put(dir / (version + "_and_game.json.encrypted.zip"), gameBytes))
                    return false;
            }
        } else if (!put(dir / "game.json.encrypted.zip", gameBytes)) {
            return false;
        }
    }
    return true;
}

} // namespace MasterTool

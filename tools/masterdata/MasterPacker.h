#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace MasterTool {

// Turns the readable master sources into the files the game downloads, and back.
//
// Sources: <src>/version/<env>.json holds one environment's version master, <src>/game/*.json the game
// master (read in name order; a table may continue over several files, e.g. the stage files). Each source
// file is an object of tables, each table a list of rows written as objects of column values.
//
// Host layout under <out>: trevan/master/<env>/version.json.encrypted.zip for every environment; the game
// master as <app_version>_and_game.json.encrypted.zip for each released app version of "prd" and "stg", and
// as game.json.encrypted.zip for the others. In a file a table is a list of rows: the column names, a row
// of column kinds the game skips, then the data rows.
class MasterPacker {
public:
    explicit MasterPacker(std::uint8_t scrambleByte) : _scramble(scrambleByte) {}

    // Readable tables (objects of row objects) to the file document {"gameMaster": {...}}. Every table and
    // column must be one the game knows; every row must give every column of its table.
    bool BuildDocument(const nlohmann::ordered_json& tables, nlohmann::ordered_json& document,
                       std::string& error) const;
    // Merges the source files of a folder in name order.
    static bool ReadTables(const std::vector<std::filesystem::path>& files, nlohmann::ordered_json& tables,
                           std::string& error);

    // Document to archive bytes; empty on failure.
    std::vector<std::uint8_t> Encode(const nlohmann::ordered_json& document) const;
    // Archive bytes to the document; false with the reason.
    bool Decode(const std::vector<std::uint8_t>& bytes, nlohmann::ordered_json& document,
                std::string& error) const;

    // The whole host tree from a source folder. Lists the files written in `written`.
    bool Pack(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir, std::string& error,
              std::vector<std::filesystem::path>* written = nullptr) const;

    static bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    static bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

private:
    std::uint8_t _scramble;
};

} // namespace MasterTool

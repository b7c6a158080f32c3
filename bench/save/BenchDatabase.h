#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/mvvm/Singleton.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Runtime.h"

// An engine with a throw-away data folder and the database opened on its kept connection.
struct BenchDatabase {
    std::filesystem::path Dir;
    std::unique_ptr<Engine::Runtime> Runtime;

    // A folder of its own under $TMPDIR, so benchmark runs at the same time never share one.
    explicit BenchDatabase(const std::string& name) : Dir(MakeDir(name)) {
        Runtime = std::make_unique<Engine::Runtime>();
        Runtime->App().PersistentDataPath = Dir;
        auto& db = Shared::Database::SQLiteHelper::I();
        db.SetKeySource([] { return std::optional<std::string>("bench-key"); });
        db.Open();
    }
    static std::filesystem::path MakeDir(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::filesystem::filesystem_error("no temp folder for the benchmark", pattern,
                                                    std::error_code(errno, std::generic_category()));
        return pattern;
    }
    // The singletons outlive this (they go with the process); only the connection is closed here.
    ~BenchDatabase() {
        Shared::Database::SQLiteHelper::I().Close();
        Runtime.reset();
        std::filesystem::remove_all(Dir);
    }
};

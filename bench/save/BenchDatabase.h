#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/mvvm/Singleton.h"
#include "bench/save/BenchFolder.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Runtime.h"

// An engine with a throw-away data folder under TMPDIR and the database opened on its kept connection.
struct BenchDatabase {
    BenchFolder Folder;
    std::filesystem::path Dir;
    std::unique_ptr<Engine::Runtime> Runtime;

    explicit BenchDatabase(const std::string& name) : Folder(name), Dir(Folder.Path) {
        Folder.Describe();
        Runtime = std::make_unique<Engine::Runtime>();
        Runtime->App().PersistentDataPath = Dir;
        auto& db = Shared::Database::SQLiteHelper::I();
        db.SetKeySource([] { return std::optional<std::string>("bench-key"); });
        db.Open();
    }
    // The singletons outlive this (they go with the process); only the connection is closed here.
    ~BenchDatabase() {
        Shared::Database::SQLiteHelper::I().Close();
        Runtime.reset();
    }
};

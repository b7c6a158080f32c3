#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "tests/support/Harness.h"

struct sqlite3;

namespace DataTest {

// A fresh engine per start, every singleton reset, and one data folder that outlives the starts of a test
// (so a second start finds what the first stored).
class DataFixture : public ::testing::Test {
protected:
    DataFixture();
    ~DataFixture() override;

    // Ends the current run (singletons and engine) and begins another on the same data folder.
    void Restart();
    TestSupport::Harness& H() { return *_harness; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    std::filesystem::path DbPath() const { return _dataDir / "tmp.png"; }
    // Runs a step sequence until it ends, or until `seconds` of wall-clock time have passed (web answers
    // arrive in real time); true when it ended.
    bool Run(Engine::Routine routine, double seconds = 20.0);
    // Runs frames until pred holds or `seconds` of wall-clock time pass.
    bool RunUntil(const std::function<bool()>& pred, double seconds);
    // Sets up the database as a start does (key file copied, tables made and loaded).
    void InitDatabase();

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<TestSupport::Harness> _harness;
    std::string _appVersion = "1.0.0";

protected:
    void SetAppVersion(const std::string& v);
};

// The database passphrase shipped in the key file.
std::string PackagedDbKey();

// The database file opened from outside the data layer, for checks and for building old files.
class RawDb {
public:
    RawDb(const std::filesystem::path& file, const std::string& key);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    bool Ok() const { return _db != nullptr; }
    int Exec(const std::string& sql);
    // Every row of a query, each value as text ("NULL" for null).
    std::vector<std::vector<std::string>> Query(const std::string& sql);

private:
    sqlite3* _db = nullptr;
};

// Runs a shell command, returns its exit code and puts standard output and error in `output`.
int RunCommand(const std::string& command, std::string& output);

} // namespace DataTest

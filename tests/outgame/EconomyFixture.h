#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/DBModel.h"
#include "outgame/analytics/OutGameAnalytics.h"
#include "sdk/Services.h"
#include "tests/data/support/DataFixture.h"

namespace OutGameTest {

// A database with the given master tables, and the out-game analytics events recorded. Restart keeps the
// data folder, reopens the database and loads the same master tables again.
class EconomyFixture : public DataTest::DataFixture {
protected:
    explicit EconomyFixture(std::string masterJson) : _master(std::move(masterJson)) {
        Sdk::Services::Reset();
        Open();
    }
    ~EconomyFixture() override { Sdk::Services::Reset(); }

    void Reopen() {
        Restart();
        Open();
    }
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

    std::vector<std::string> Events;

private:
    void Open() {
        InitDatabase();
        std::string error;
        ASSERT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson(nlohmann::json::parse(_master), error))
            << error;
        OutGameAnalytics::I().SetSender([this](const std::string& name) { Events.push_back(name); });
    }
    std::string _master;
};

} // namespace OutGameTest

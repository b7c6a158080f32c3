#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/DBModel.h"
#include "engine/async/Routine.h"
#include "sdk/Services.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "sdk/attribution/SimulatedAttribution.h"
#include "shop_services/analytics/AnalyticsSentEventService.h"
#include "tests/data/support/DataFixture.h"

namespace ShopTest {

// A database with the given master tables and fresh device stand-ins, as a start leaves them. Reopen is a
// restart of the app: a new process (fresh singletons and stand-ins) on the same data folder.
class ShopFixture : public DataTest::DataFixture {
protected:
    explicit ShopFixture(std::string masterJson) : _master(std::move(masterJson)) { Open(); }
    ~ShopFixture() override { Sdk::Services::Reset(); }

    void Reopen() {
        Restart();
        Open();
    }
    // Replaces the master tables of this run.
    void SetMaster(const std::string& masterJson) {
        std::string error;
        ASSERT_TRUE(
            Shared::Database::DBModel::I().Game.CacheFromJson(nlohmann::json::parse(masterJson), error))
            << error;
    }
    static Sdk::SimulatedProductAnalytics& Analytics() {
        return Sdk::Services::Simulated<Sdk::SimulatedProductAnalytics>();
    }
    static Sdk::SimulatedAttribution& Attribution() {
        return Sdk::Services::Simulated<Sdk::SimulatedAttribution>();
    }
    // The design-event names sent so far, and forgets them.
    std::vector<std::string> TakeEvents() {
        auto names = Analytics().EventNames();
        names.erase(names.begin(), names.begin() + static_cast<long>(std::min(_taken, names.size())));
        _taken += names.size();
        return names;
    }
    // Virtual seconds a step sequence took to end (-1 when it did not end within `limit`).
    double TimeToEnd(Engine::Routine routine, double limit);

private:
    void Open() {
        Sdk::Services::Reset();
        _taken = 0;
        InitDatabase();
        SetMaster(_master);
        AnalyticsSentEventService::I().Init();
    }
    std::string _master;
    std::size_t _taken = 0;
};

} // namespace ShopTest

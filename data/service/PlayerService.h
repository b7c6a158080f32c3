#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/mvvm/Singleton.h"
#include "data/service/MasterEnvBridge.h"

namespace Shared::Database::Player {
struct PlayerInfoDTO;
}

// The player's meta row (player_info): consent, environment, versions and start times. Every change is
// saved at once.
class PlayerService : public Shared::Singleton<PlayerService> {
public:
    // A fresh install (master_env "0"): environment "prd" and data sharing on.
    void Init();

    bool IsShareMyData() const;
    void SetShareMyData(bool value);
    bool IsAgreeServiceTerms() const;
    void SetAgreeServiceTerms(bool value);

    int GameVersion() const;
    std::string MasterEnv() const;
    std::int64_t GameStartedAt() const;
    std::int64_t FirstBootTime() const;
    std::string FirstAppVersion() const;

    void SaveGameStartTime();
    // Only the first call stores the time.
    void SaveFirstBootTime();
    // "" for production, the letter of a test environment ("testB" -> "b"), else the name.
    std::string GetDisplayMasterEnv() const;

    // The environment to load, stored (a change resets game_version to 0 so the game master is fetched).
    std::string SetMasterEnv();
    // The environment from remote configuration, checked against the known environments ("prd" otherwise).
    std::string GetABTestMasterEnv();
    void SetGameVersion(int version);
    // Records the app version of the first start and reports it.
    void SetFirstAppVersion();

    // "dev", "stg", "prd" and "testA" to "testZ".
    static bool IsKnownMasterEnv(const std::string& env);

    void SetMasterEnvBridge(std::shared_ptr<IMasterEnvBridge> bridge) { _bridge = std::move(bridge); }

private:
    friend class Shared::Singleton<PlayerService>;
    PlayerService() = default;
    Shared::Database::Player::PlayerInfoDTO* Row() const;
    void Save() const;
    // Changes the row and saves it; nothing without the row.
    template <typename F> void Change(F change) {
        if (auto* row = Row()) {
            change(*row);
            Save();
        }
    }

    std::shared_ptr<IMasterEnvBridge> _bridge;
};

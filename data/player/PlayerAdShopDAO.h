/*
 * Describes the player_ad_shop table: a row type with a count and a time, and the table class that
 * ties its columns to them. PlayerModel holds the table and sets it up, loads it and carries it
 * through a rebuild.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerAdShopDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int CoinRewardCount = 0;
    std::int64_t LastResetTime = 0;
};

class PlayerAdShopDAO : public Database::PlayerBaseDAO<PlayerAdShopDTO> {
public:
    std::string TableName() const override { return "player_ad_shop"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerAdShopDTO::Id);
        SetColumn("coin_reward_count", AttrType::Integer, "0", &PlayerAdShopDTO::CoinRewardCount);
        SetColumn("last_reset_time", AttrType::Integer, "0", &PlayerAdShopDTO::LastResetTime);
    }
};

} // namespace Shared::Database::Player

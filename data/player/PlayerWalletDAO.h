/*
 * Binds the player_wallet row, a coin balance and a ticket count, to a DTO through the column list
 * in SetAllColumn.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerWalletDTO : Database::PlayerBaseDTO {
    int Id = 0;
    // A plain int: neither the DTO nor the column list sets a lower or upper limit on the balance.
    int Coin = 0;
    int RewardVideoAdSkipTicket = 0;
};

class PlayerWalletDAO : public Database::PlayerBaseDAO<PlayerWalletDTO> {
public:
    std::string TableName() const override { return "player_wallet"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerWalletDTO::Id);
        SetColumn("coin", AttrType::Integer, "0", &PlayerWalletDTO::Coin);
        SetColumn("reward_video_ad_skip_ticket", AttrType::Integer, "0",
                  &PlayerWalletDTO::RewardVideoAdSkipTicket);
    }
};

} // namespace Shared::Database::Player

/*
 * Describes the player_analytics table, which keeps four running counts beside its id. The row
 * type holds the values and SetAllColumn ties each column to its member, while PlayerModel sets up
 * and loads the table with the other player tables.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerAnalyticsDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int InGamePlayCount = 0;
    int OutGameStartUpCount = 0;
    int OutGameSkinUnlockCount = 0;
    int AppStartCount = 0;
};

class PlayerAnalyticsDAO : public Database::PlayerBaseDAO<PlayerAnalyticsDTO> {
public:
    std::string TableName() const override { return "player_analytics"; }
    bool _isSingleCol() const override { return true; }
    // Column names are part of the stored save data, so renaming a member is harmless but renaming
    // a column string is a change to the table.
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerAnalyticsDTO::Id);
        SetColumn("in_game_play_count", AttrType::Integer, "0", &PlayerAnalyticsDTO::InGamePlayCount);
        SetColumn("out_game_start_up_count", AttrType::Integer, "0",
                  &PlayerAnalyticsDTO::OutGameStartUpCount);
        SetColumn("out_game_skin_unlock_count", AttrType::Integer, "0",
                  &PlayerAnalyticsDTO::OutGameSkinUnlockCount);
        SetColumn("app_start_count", AttrType::Integer, "0", &PlayerAnalyticsDTO::AppStartCount);
    }
};

} // namespace Shared::Database::Player

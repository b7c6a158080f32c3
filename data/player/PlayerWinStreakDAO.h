/*
 * Binds the player_win_streak row, a current and a best count, to a DTO through the column list in
 * SetAllColumn.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerWinStreakDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int CurrentCount = 0;
    // Nothing here ties this to CurrentCount; code that raises one has to update the other itself.
    int BestCount = 0;
};

class PlayerWinStreakDAO : public Database::PlayerBaseDAO<PlayerWinStreakDTO> {
public:
    std::string TableName() const override { return "player_win_streak"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerWinStreakDTO::Id);
        SetColumn("current_count", AttrType::Integer, "0", &PlayerWinStreakDTO::CurrentCount);
        SetColumn("best_count", AttrType::Integer, "0", &PlayerWinStreakDTO::BestCount);
    }
};

} // namespace Shared::Database::Player

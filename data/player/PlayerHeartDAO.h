/*
 * Binds the player_heart row, which mixes dates kept as text, plain counters and one flag, to a
 * DTO. SetAllColumn is the only link between column names and members, so a member added to the
 * DTO stays unmapped until it gets a line there.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerHeartDTO : Database::PlayerBaseDTO {
    int Id = 0;
    std::string RecoveryDate;
    std::string InfiniteDate;
    int WatchMovieDailyCount = 0;
    std::string LastWatchMovieDate;
    int ExtraHeartCount = 0;
    int RecoveryLogSentCount = 0;
    bool IsFreeRecovered = false;
};

class PlayerHeartDAO : public Database::PlayerBaseDAO<PlayerHeartDTO> {
public:
    std::string TableName() const override { return "player_heart"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerHeartDTO::Id);
        // The column is declared with 0 while a DTO built in code starts with an empty string, so
        // the two starting values differ for the date texts.
        SetColumn("recovery_date", AttrType::Text, "0", &PlayerHeartDTO::RecoveryDate);
        SetColumn("infinite_date", AttrType::Text, "0", &PlayerHeartDTO::InfiniteDate);
        SetColumn("watch_movie_daily_count", AttrType::Integer, "0", &PlayerHeartDTO::WatchMovieDailyCount);
        SetColumn("last_watch_movie_date", AttrType::Text, "0", &PlayerHeartDTO::LastWatchMovieDate);
        SetColumn("extra_heart_count", AttrType::Integer, "0", &PlayerHeartDTO::ExtraHeartCount);
        SetColumn("recovery_log_sent_count", AttrType::Integer, "0", &PlayerHeartDTO::RecoveryLogSentCount);
        // The bool member is bound to an Integer column, like the flags of the other player
        // tables.
        SetColumn("is_free_recovered", AttrType::Integer, "0", &PlayerHeartDTO::IsFreeRecovered);
    }
};

} // namespace Shared::Database::Player

/*
 * Describes the player_analytics_sent_event table, whose rows hold an event name beside the id.
 * PlayerModel sets it up and loads it with the other player tables.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerAnalyticsSentEventDTO : Database::PlayerBaseDTO {
    int Id = 0;
    std::string EventName;
};

class PlayerAnalyticsSentEventDAO : public Database::PlayerBaseDAO<PlayerAnalyticsSentEventDTO> {
public:
    std::string TableName() const override { return "player_analytics_sent_event"; }
    bool _isSingleCol() const override { return false; }
    // The event name is the only text column here; the id is the primary key.
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerAnalyticsSentEventDTO::Id);
        SetColumn("event_name", AttrType::Text, "0", &PlayerAnalyticsSentEventDTO::EventName);
    }
};

} // namespace Shared::Database::Player

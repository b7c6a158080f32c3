/*
 * Binds the player_option row to the DTO that PlayerOptionService reads and changes. Its members
 * start switched off and silent; PlayerOptionService::Init supplies the first-start settings and
 * then sets the flag that stops it from doing so again.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerOptionDTO : Database::PlayerBaseDTO {
    int Id = 0;
    // Once true, Init leaves the row alone, so a player who turned the sound off keeps that choice
    // at the next start.
    bool IsInitialized = false;
    float SeVolume = 0.0f;
    float BgmVolume = 0.0f;
    bool EnableSound = false;
    bool EnableVibe = false;
    bool EnableNoti = false;
};

class PlayerOptionDAO : public Database::PlayerBaseDAO<PlayerOptionDTO> {
public:
    std::string TableName() const override { return "player_option"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerOptionDTO::Id);
        SetColumn("is_initialized", AttrType::Integer, "0", &PlayerOptionDTO::IsInitialized);
        // Real rather than Integer, so a fractional volume such as 0.5 can be stored.
        SetColumn("se_volume", AttrType::Real, "0", &PlayerOptionDTO::SeVolume);
        SetColumn("bgm_volume", AttrType::Real, "0", &PlayerOptionDTO::BgmVolume);
        SetColumn("enable_sound", AttrType::Integer, "0", &PlayerOptionDTO::EnableSound);
        SetColumn("enable_vibe", AttrType::Integer, "0", &PlayerOptionDTO::EnableVibe);
        SetColumn("enable_noti", AttrType::Integer, "0", &PlayerOptionDTO::EnableNoti);
    }
};

} // namespace Shared::Database::Player

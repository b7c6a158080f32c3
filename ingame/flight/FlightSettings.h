#pragma once

#include <optional>
#include <string>

#include "ingame/flight/FlightSpeeds.h"

namespace ProjectName::InGame {

// The tuning numbers a flight and a return use, read once per board.
struct FlightSettings {
    FlightSpeeds MoveSpeeds{};
    float FixTimeDuration = 0.3f;    // "ball_fix_time_duration": seconds a struck ball lies
    float ExplodeGameOverDelay = 1;  // "explode_gameover_delay"
    float FixSpeed = 10;             // "ball_fix_speed": units per second of the return
    bool PlayRevertSe = true;        // "play_ball_revert_se"
    int BoundSoundIndex = 0;         // "rope_bounce_se_id"
    float PitchBase = 1.2f;          // "rope_bounce_pitch_base"
    float PitchComboScale = 0.1f;    // "rope_bounce_pitch_combo_scale"
    int HitSoundIndex = 0;           // "ball_hit_se_id"
    int SubHitSoundIndex = 0;        // "ball_hit_subse_id"
    float BombScale = 1;             // "bomb_scale"
    float BombCollisionScale = 0.8f; // "bomb_collision_scale"

    static FlightSettings FromParameters();
    // Why a board cannot be played with these numbers (a missing or zero speed, a negative wait), or none.
    std::optional<std::string> Problem() const;
};

} // namespace ProjectName::InGame

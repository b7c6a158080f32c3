/*
 * Gathers the flight and return numbers from the parameter service and judges whether a board can
 * be played with them. FromParameters copies the values unchecked, so a caller has to ask Problem
 * before relying on them.
 */
#include "ingame/flight/FlightSettings.h"

#include <cmath>

#include "data/service/ParameterService.h"

namespace ProjectName::InGame {

FlightSettings FlightSettings::FromParameters() {
    const auto& p = ParameterService::I();
    FlightSettings s;
    s.MoveSpeeds = ReadFlightSpeeds();
    s.FixTimeDuration = p.GetParam("ball_fix_time_duration");
    s.ExplodeGameOverDelay = p.GetParam("explode_gameover_delay");
    s.FixSpeed = p.GetParam("ball_fix_speed");
    s.PlayRevertSe = p.GetBool("play_ball_revert_se");
    s.BoundSoundIndex = p.GetInt("rope_bounce_se_id");
    s.PitchBase = p.GetParam("rope_bounce_pitch_base");
    s.PitchComboScale = p.GetParam("rope_bounce_pitch_combo_scale");
    s.HitSoundIndex = p.GetInt("ball_hit_se_id");
    s.SubHitSoundIndex = p.GetInt("ball_hit_subse_id");
    s.BombScale = p.GetParam("bomb_scale");
    s.BombCollisionScale = p.GetParam("bomb_collision_scale");
    return s;
}

// Reports the first fault found, in the order speeds, return speed, waits. Sound, pitch and bomb
// scale values are not examined.
std::optional<std::string> FlightSettings::Problem() const {
    // The negated comparison also catches NaN, which fails every ordering test; infinity needs the
    // separate check.
    for (size_t n = 0; n < MoveSpeeds.size(); ++n)
        if (!(MoveSpeeds[n] > 0.0f) || !std::isfinite(MoveSpeeds[n]))
            return "parameter ball_bounce_speed_" + std::to_string(n) + " is missing or not above 0";
    if (!(FixSpeed > 0.0f) || !std::isfinite(FixSpeed))
        return "parameter ball_fix_speed is missing or not above 0";
    // Zero is accepted for the waits, unlike the speeds.
    if (!(FixTimeDuration >= 0.0f) || !std::isfinite(FixTimeDuration))
        return "parameter ball_fix_time_duration is negative";
    if (!(ExplodeGameOverDelay >= 0.0f) || !std::isfinite(ExplodeGameOverDelay))
        return "parameter explode_gameover_delay is negative";
    return std::nullopt;
}

} // namespace ProjectName::InGame

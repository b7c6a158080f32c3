#pragma once

#include <string>

// The names of the play counters the daily missions count (the master's mission_key column).
struct MissionKey {
    static inline const std::string Play = "play";
    static inline const std::string Clear_Stage = "stage_clear";
    // "{0}" is the booster id.
    static inline const std::string Booster_Use = "booster_use_{0}";
    static inline const std::string Ad = "ad";
    static inline const std::string Ad_RewardVideo = "ad_reward_video";
    static inline const std::string Ad_Interstitial = "ad_interstitial";

    // "booster_use_3" for booster 3.
    static std::string BoosterUse(int boosterId) { return "booster_use_" + std::to_string(boosterId); }
};

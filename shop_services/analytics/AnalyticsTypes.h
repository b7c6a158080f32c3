/*
 * Defines the ad and result kinds used in analytics and, for each enum, a table pairing its
 * members with their names. Code such as FirebaseService::SendAdEvent turns a kind into event text
 * through these tables, so renaming a string changes the event that is sent.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/util/EnumExt.h"

// Kinds whose member names are parts of analytics event names ("Reward:InGameRevive", "Ads:Interstitial",
// "Clear:0012"); the numbers are the stored and configured values.
enum class RewardVideoAdType : std::int32_t {
    None = 0,
    UseBoosterBomb = 1,
    UseBoosterHammer = 2,
    InGameRevive = 3,
    InGameClearRewardBonus = 4,
};
enum class AdsType : std::int32_t { None = 0, Reward = 1, Interstitial = 2, Banner = 3, Rectangle = 4 };
// There is no None here: a zero value means TimeOut.
enum class ResultType : std::int32_t { TimeOut = 0, GameOver = 1, Clear = 2, Retry = 3 };

template <> struct EnumNames<RewardVideoAdType> {
    // The size must grow along with the entries. Too small a size fails to compile, but too large
    // a one compiles and leaves an entry with an empty name and the value 0.
    static constexpr std::array<std::pair<std::string_view, RewardVideoAdType>, 5> Members{{
        {"None", RewardVideoAdType::None},
        {"UseBoosterBomb", RewardVideoAdType::UseBoosterBomb},
        {"UseBoosterHammer", RewardVideoAdType::UseBoosterHammer},
        {"InGameRevive", RewardVideoAdType::InGameRevive},
        {"InGameClearRewardBonus", RewardVideoAdType::InGameClearRewardBonus},
    }};
};
template <> struct EnumNames<AdsType> {
    static constexpr std::array<std::pair<std::string_view, AdsType>, 5> Members{{
        {"None", AdsType::None},
        {"Reward", AdsType::Reward},
        {"Interstitial", AdsType::Interstitial},
        {"Banner", AdsType::Banner},
        {"Rectangle", AdsType::Rectangle},
    }};
};
template <> struct EnumNames<ResultType> {
    static constexpr std::array<std::pair<std::string_view, ResultType>, 4> Members{{
        {"TimeOut", ResultType::TimeOut},
        {"GameOver", ResultType::GameOver},
        {"Clear", ResultType::Clear},
        {"Retry", ResultType::Retry},
    }};
};

/*
 * Builds analytics event names by joining fixed prefixes with numbers and booster names. The
 * methods keep no state; stage numbers, streaks and seconds go through Num, while day, mission and
 * count numbers go through D4. AnalyticsService stores the names it has sent as the keys of its
 * once-per-install record, so changing a prefix or the padding makes a name sent through it count
 * as new.
 */
#include "shop_services/analytics/AnalyticsEventNameUtil.h"

#include <cstdio>

namespace {
// Inclusive: day 30 still gets a name, day 31 does not.
constexpr int LastDailyMissionDay = 30;
std::string Num(std::int64_t value) {
    return std::to_string(value);
}
} // namespace

// The magnitude is taken by unsigned subtraction, because negating the smallest 64-bit value as a
// signed number would overflow. Padding sets a minimum width only: 12 gives "0012" and 12345 stays
// "12345".
std::string AnalyticsEventNameUtil::D4(std::int64_t value) {
    // Four digits, with the sign in front of them: -7 gives "-0007".
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // The longest result is a sign, 20 digits and the terminator, 22 characters, so 32 leaves
    // room.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%04llu", value < 0 ? "-" : "", magnitude);
    return buf;
}

std::string AnalyticsEventNameUtil::BoosterName(BoosterType type) {
    switch (type) {
    case BoosterType::Bomb:
        return "Bomb";
    case BoosterType::Hammer:
        return "Hammer";
    }
    // Reached by a value other than the two cases above, so a value of 7 gives "7" and the event
    // name still has a booster part.
    return Num(static_cast<std::int32_t>(type));
}

std::string AnalyticsEventNameUtil::HeartRecoveryTotal() {
    return "Heart_RecoveryTotal";
}
std::string AnalyticsEventNameUtil::HeartRecovery(int count) {
    return "Heart_Recovery:" + D4(count);
}
std::string AnalyticsEventNameUtil::LoginBonusReceiveCount(int cnt) {
    return "LoginBonus:ReceiveCount:" + D4(cnt);
}
std::string AnalyticsEventNameUtil::DailyMissionClear(int missionId) {
    return "DailyMissionClear:" + D4(missionId);
}
std::string AnalyticsEventNameUtil::DailyMissionClearDay(int day) {
    // Day 5 gives "DailyMissionClearDay:0005" and day 31 gives an empty string. There is no lower
    // limit, so day 0 gives "DailyMissionClearDay:0000".
    return day > LastDailyMissionDay ? "" : "DailyMissionClearDay:" + D4(day);
}
std::string AnalyticsEventNameUtil::DailyMissionReceiveReward(int day) {
    return day > LastDailyMissionDay ? "" : "DailyMissionReceiveReward:" + D4(day);
}

std::string AnalyticsEventNameUtil::InGame::Start(int stage) {
    return "InGame_Start:" + Num(stage);
}
std::string AnalyticsEventNameUtil::InGame::Clear(int stage) {
    return "InGame_Clear:" + Num(stage);
}
std::string AnalyticsEventNameUtil::InGame::Fail(int stage) {
    return "InGame_Fail:" + Num(stage);
}
std::string AnalyticsEventNameUtil::InGame::Quit(int stage) {
    return "InGame_Quit:" + Num(stage);
}
std::string AnalyticsEventNameUtil::InGame::Reset(int stage) {
    return "InGame_Reset:" + Num(stage);
}
std::string AnalyticsEventNameUtil::InGame::Revive(int stage) {
    return "InGame_Revive:" + Num(stage);
}
std::string AnalyticsEventNameUtil::InGame::ReviveByCoin(int stage) {
    return "InGame_ReviveByCoin:" + Num(stage);
}
std::string AnalyticsEventNameUtil::InGame::PlayTime(int stage, std::int64_t sec) {
    // The stage comes before the seconds: stage 12 and 90 seconds give "InGame_PlayTime:12:90".
    return "InGame_PlayTime:" + Num(stage) + ":" + Num(sec);
}
std::string AnalyticsEventNameUtil::InGame::UseBooster(BoosterType type, int stage) {
    return "InGame_Booster_Use_" + BoosterName(type) + ":" + Num(stage);
}

std::string AnalyticsEventNameUtil::Coin::UseBooster(BoosterType type, int stage) {
    return "Coin_UseBooster" + BoosterName(type) + ":" + Num(stage);
}

std::string AnalyticsEventNameUtil::WinStreak::Best(int count) {
    return "WinStreak_Best:" + Num(count);
}
std::string AnalyticsEventNameUtil::WinStreak::Reset(int count) {
    return "WinStreak_Reset:" + Num(count);
}
std::string AnalyticsEventNameUtil::WinStreak::ResetStage(int stage) {
    return "WinStreak_ResetStage:" + Num(stage);
}
std::string AnalyticsEventNameUtil::WinStreak::ConfirmResetStage(int stage) {
    return "WinStreak_ConfirmResetStage:" + Num(stage);
}

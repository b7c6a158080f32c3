#pragma once

#include <cstdint>
#include <string>

#include "ingame/messages/BoosterType.h"

// The analytics event names: colon-separated parts, numbers in plain decimal ("D4" ones padded to at least
// four digits), kinds by their member names. It only formats; nothing here sends.
class AnalyticsEventNameUtil {
public:
    static std::string HeartRecoveryTotal();
    static std::string HeartRecovery(int count);
    static std::string LoginBonusReceiveCount(int cnt);
    static std::string DailyMissionClear(int missionId);
    // "" for a day past the thirtieth.
    static std::string DailyMissionClearDay(int day);
    static std::string DailyMissionReceiveReward(int day);

    class InGame {
    public:
        static std::string Start(int stage);
        static std::string Clear(int stage);
        static std::string Fail(int stage);
        static std::string Quit(int stage);
        static std::string Reset(int stage);
        static std::string Revive(int stage);
        static std::string ReviveByCoin(int stage);
        // The seconds as the caller bucketed them.
        static std::string PlayTime(int stage, std::int64_t sec);
        static std::string UseBooster(BoosterType type, int stage);
    };

    class Coin {
    public:
        // No separator before the booster's name: "Coin_UseBoosterBomb:3".
        static std::string UseBooster(BoosterType type, int stage);
    };

    class WinStreak {
    public:
        static std::string Best(int count);
        static std::string Reset(int count);
        static std::string ResetStage(int stage);
        static std::string ConfirmResetStage(int stage);
    };

    // A booster's member name; the number for a value that names none.
    static std::string BoosterName(BoosterType type);
    // At least four digits, zero-padded after any minus sign.
    static std::string D4(std::int64_t value);
};

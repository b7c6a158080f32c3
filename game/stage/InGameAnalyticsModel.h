#pragma once

#include <cstdint>
#include <string>

#include "ingame/messages/BoosterType.h"

namespace ProjectName::InGame {

// What happens in one stage, for the product analytics. Above "ingame_analytics_stage_level_limit" only the
// rewarded-video notices are sent.
class InGameAnalyticsModel {
public:
    static constexpr int MAX_PLAY_TIME = 100;
    static constexpr int PLAY_TIME_UNIT = 5;

    explicit InGameAnalyticsModel(int stageLevel);

    void SendStart();
    void SendClear();
    void SendPlayTime();
    void SendFail();
    void SendQuit();
    void SendReset();
    void SendRevive();
    void SendReviveByCoin();
    void SendUseBooster(BoosterType type, bool isByCoin);
    void SendRewardVideoAdByUseBooster(BoosterType type);
    void SendRewardVideoAdByRevive();
    void SendRewardVideoAdByGameClearBonus();

    // The reported play time for an elapsed time: 5-second steps below 100 s, 100 beyond; a clock stepped
    // back (negative elapsed time) reports 0.
    static int BucketPlayTime(std::int64_t elapsedSeconds);

private:
    void Send(const std::string& format) const;
    static void SendRewardVideo(const std::string& typeName);

    int _stageLevel = 0;
    bool _isOverLimit = false;
    std::int64_t _startTime = 0;
};

} // namespace ProjectName::InGame

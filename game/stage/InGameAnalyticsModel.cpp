/*
 * Builds the event names for one stage and hands them to AnalyticsService. The level limit is
 * compared once, in the constructor, and the stored flag then silences the stage events, while the
 * rewarded-video events go out regardless. SendStart has to run before a clear or a fail, because
 * it takes the time from which both work out the play time.
 */
#include "game/stage/InGameAnalyticsModel.h"

#include "app/time/KelTimeUtil.h"
#include "data/service/ParameterService.h"
#include "outgame/booster/BoosterTypeName.h"
#include "shop_services/analytics/AnalyticsService.h"

namespace ProjectName::InGame {

namespace {
// Only the first {0} is replaced, 3 being the length of that mark; a text without it comes back
// unchanged.
std::string Fill(std::string text, const std::string& value) {
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}
} // namespace

// The limit itself is still inside: with a limit of 50, level 50 sends its events and level 51
// does not.
InGameAnalyticsModel::InGameAnalyticsModel(int stageLevel)
    : _stageLevel(stageLevel),
      _isOverLimit(ParameterService::I().GetInt("ingame_analytics_stage_level_limit") < stageLevel) {}

void InGameAnalyticsModel::Send(const std::string& format) const {
    if (_isOverLimit)
        return;
    AnalyticsService::I().SendEvent(Fill(format, std::to_string(_stageLevel)));
}

void InGameAnalyticsModel::SendStart() {
    // Leaving here also skips the start time, which then stays 0; SendPlayTime checks the same
    // flag and so does not measure from that 0.
    if (_isOverLimit)
        return;
    Send("InGame_Start:{0}");
    _startTime = KelTimeUtil::GetNow();
}

void InGameAnalyticsModel::SendClear() {
    Send("InGame_Clear:{0}");
    SendPlayTime();
}

int InGameAnalyticsModel::BucketPlayTime(std::int64_t elapsed) {
    if (elapsed < 0)
        return 0;
    if (elapsed >= MAX_PLAY_TIME)
        return MAX_PLAY_TIME;
    // Integer division drops the remainder: 47 gives 5 * 9 = 45. The cast cannot overflow, as the
    // value is below MAX_PLAY_TIME here.
    return static_cast<int>(PLAY_TIME_UNIT * (elapsed / PLAY_TIME_UNIT));
}

void InGameAnalyticsModel::SendPlayTime() {
    if (_isOverLimit)
        return;
    const int seconds = BucketPlayTime(KelTimeUtil::GetNow() - _startTime);
    AnalyticsService::I().SendEvent("InGame_PlayTime:" + std::to_string(_stageLevel) + ":" +
                                    std::to_string(seconds));
}

void InGameAnalyticsModel::SendFail() {
    Send("InGame_Fail:{0}");
    SendPlayTime();
}

void InGameAnalyticsModel::SendQuit() {
    Send("InGame_Quit:{0}");
}
void InGameAnalyticsModel::SendReset() {
    Send("InGame_Reset:{0}");
}
void InGameAnalyticsModel::SendRevive() {
    Send("InGame_Revive:{0}");
}
void InGameAnalyticsModel::SendReviveByCoin() {
    Send("InGame_ReviveByCoin:{0}");
}

void InGameAnalyticsModel::SendUseBooster(BoosterType type, bool isByCoin) {
    if (_isOverLimit)
        return;
    const std::string name(BoosterTypeName(type));
    const std::string level = std::to_string(_stageLevel);
    AnalyticsService::I().SendEvent("InGame_Booster_Use_" + name + ":" + level);
    // A use paid with coins sends this event in addition to the one above.
    if (isByCoin)
        AnalyticsService::I().SendEvent("Coin_UseBooster" + name + ":" + level);
}

void InGameAnalyticsModel::SendRewardVideo(const std::string& typeName) {
    AnalyticsService::I().SendEvent("Reward:" + typeName);
}

void InGameAnalyticsModel::SendRewardVideoAdByUseBooster(BoosterType type) {
    SendRewardVideo("UseBooster" + std::string(BoosterTypeName(type)));
}
void InGameAnalyticsModel::SendRewardVideoAdByRevive() {
    SendRewardVideo("InGameRevive");
}
void InGameAnalyticsModel::SendRewardVideoAdByGameClearBonus() {
    SendRewardVideo("InGameClearRewardBonus");
}

} // namespace ProjectName::InGame

/*
 * Keeps normal hearts as a date rather than a count: the row stores when all of them will be back,
 * and NormalCountAt derives the number from the time left. Adding hearts moves that date earlier,
 * removing them moves it later. Extra hearts are a stored number and infinite hearts an end date,
 * both outside that calculation. A change of hearts edits the row, saves it and then publishes a
 * new status. Init has to run first, since the maximum and the interval come from parameters.
 */
#include "outgame/heart/HeartService.h"

#include <algorithm>
#include <cstdio>

#include "app/log/DebugLog.h"
#include "app/time/KelTimeUtil.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "data/service/PlayerService.h"
#include "outgame/analytics/OutGameAnalytics.h"
#include "outgame/item/SafeCount.h"

using Shared::Database::DBModel;
using Shared::Database::Player::PlayerHeartDTO;

namespace {
// May be null, so callers check it before use.
PlayerHeartDTO* Row() {
    return DBModel::I().Player.PlayerHeart.Value();
}
std::int64_t RecoveryTime(const PlayerHeartDTO& row) {
    return KelTimeUtil::ConvertStringToTime(row.RecoveryDate);
}
std::int64_t InfiniteTime(const PlayerHeartDTO& row) {
    return KelTimeUtil::ConvertStringToTime(row.InfiniteDate);
}
void Save() {
    DBModel::I().Player.PlayerHeart.SaveAll();
}
// Even times the largest int, about 2.1e9 hearts, this gives about 2.1e18 and fits in 64 bits.
constexpr std::int64_t MaxInterval = 1'000'000'000;

std::string RecoveryEventName(int count) {
    char buf[48];
    // Pads to four digits: 7 becomes Heart_Recovery:0007.
    std::snprintf(buf, sizeof buf, "Heart_Recovery:%04d", count);
    return buf;
}
} // namespace

void HeartService::Init() {
    auto& params = ParameterService::I();
    _maxHeartCount = std::max(0, SafeCount::ToInt(params.GetParam("heart_max")));
    _maxDisplayCount = SafeCount::ToInt(params.GetParam("heart_max_display_count"));
    _maxDailyShowAdCount = SafeCount::ToInt(params.GetParam("heart_recovery_max_daily_show_ad_count"));
    // Capped so that a whole row of hearts' wait stays far inside the clock's range.
    _heartRecoveryInterval =
        std::min<std::int64_t>(SafeCount::ToInt64(params.GetParam("heart_recovery_interval")), MaxInterval);
    _recoveryIntervalShowAd = SafeCount::ToInt64(params.GetParam("heart_recovery_ad_interval"));
    _isRecoveryFirstFree = params.GetBool("heart_recovery_first_free");
    _firstFreeLimitHour = SafeCount::ToInt(params.GetParam("heart_recovery_first_free_limit_hour"));
    if (_heartRecoveryInterval <= 0)
        DebugLog::LogWarning("heart_recovery_interval is not above 0: hearts do not refill over time");
    Publish(KelTimeUtil::GetNow());
}

int HeartService::NormalCountAt(std::int64_t time) const {
    const auto* row = Row();
    if (!row)
        return _maxHeartCount;
    const std::int64_t full = RecoveryTime(*row);
    // Without a usable interval nothing is waiting for a refill.
    if (time >= full || _heartRecoveryInterval <= 0)
        return _maxHeartCount;
    const std::int64_t wait = full - time;
    // Rounds up, since a heart still partly waited for is missing. With a maximum of 5 and an
    // interval of 600, a wait of 601 means 2 missing and 3 present.
    const std::int64_t missing = wait / _heartRecoveryInterval + (wait % _heartRecoveryInterval != 0 ? 1 : 0);
    return static_cast<int>(std::max<std::int64_t>(0, _maxHeartCount - missing));
}

HeartStatusData HeartService::Publish(std::int64_t time) {
    HeartStatusData status;
    status.NormalCount = NormalCountAt(time);
    status.MaxHeartCount = _maxHeartCount;
    if (const auto* row = Row()) {
        status.ExtraCount = std::max(0, row->ExtraHeartCount);
        status.InfiniteHeartEndTime = InfiniteTime(*row);
        if (_heartRecoveryInterval > 0) {
            status.RecoveryInterval = _heartRecoveryInterval;
            status.AllHeartRecoveryTime = RecoveryTime(*row);
        }
    }
    // Forced, so subscribers are told even when the status equals the last one.
    _status.SetValueAndForceNotify(status);
    return status;
}

HeartStatusData HeartService::UpdateHeartStatus(std::int64_t time) {
    return Publish(time);
}

int HeartService::AddHeart(int amount) {
    auto* row = Row();
    if (!row || amount < 0) {
        if (amount < 0)
            DebugLog::LogWarning("A negative heart amount was refused");
        return Status.Value().HeartCount();
    }
    const std::int64_t now = KelTimeUtil::GetNow();
    const int normal = NormalCountAt(now);
    // Only missing normal hearts are filled; any surplus is dropped, not turned into extra hearts.
    const int added = static_cast<int>(std::min<std::int64_t>(amount, _maxHeartCount - normal));
    if (added > 0) {
        const std::int64_t full = RecoveryTime(*row);
        // Each heart takes one interval off the wait. With a maximum of 5, an interval of 600 and
        // 1500 seconds left, 2 hearts are present; adding 2 leaves 300 seconds and 4 hearts.
        // Adding 3 would land before now, so the date stops at now.
        const std::int64_t next = full >= now ? std::max(now, full - added * _heartRecoveryInterval) : now;
        row->RecoveryDate = KelTimeUtil::GetTimeStr(next);
    }
    // Every call counts as a refill for analytics, also when nothing was missing; one save holds both.
    row->RecoveryLogSentCount = SafeCount::Add(std::max(0, row->RecoveryLogSentCount), 1);
    Save();
    Publish(now);
    SendRecoveryLog(row->RecoveryLogSentCount);
    return Status.Value().HeartCount();
}

void HeartService::SendRecoveryLog(int count) {
    // Counts up to 20 are all sent, then only tens up to 100: 30 is sent, 25 and 110 are not.
    if (count <= 20 || (count <= 100 && count % 10 == 0)) {
        OutGameAnalytics::I().SendEvent(RecoveryEventName(count));
        OutGameAnalytics::I().SendEvent("Heart_RecoveryTotal");
    }
}

int HeartService::AddHeartByFree() {
    auto* row = Row();
    if (!row)
        return Status.Value().HeartCount();
    // Saved by the refill that follows.
    row->IsFreeRecovered = true;
    // The missing amount below is read from the status, and time may have refilled hearts since
    // the last publish.
    Publish(KelTimeUtil::GetNow());
    return AddHeart(std::max(0, _maxHeartCount - Status.Value().HeartCount()));
}

bool HeartService::CanFreeRecovery() const {
    const auto* row = Row();
    if (!_isRecoveryFirstFree || !row || row->IsFreeRecovered)
        return false;
    // A limit of 0 or less means the offer does not expire.
    if (_firstFreeLimitHour <= 0)
        return true;
    // Hours become seconds: a limit of 24 ends the offer 86400 seconds after the first boot.
    const std::int64_t limit = SafeCount::Add64(PlayerService::I().FirstBootTime(),
                                                static_cast<std::int64_t>(_firstFreeLimitHour) * 3600);
    return KelTimeUtil::GetNow() < limit;
}

int HeartService::AddHeartByAd(int amount) {
    auto* row = Row();
    if (!row || amount < 0)
        return Status.Value().HeartCount();
    // Has to come before LastWatchMovieDate is overwritten, because the day change is judged by
    // the old date.
    if (KelTimeUtil::IsOverDateLine(KelTimeUtil::ConvertStringToTime(row->LastWatchMovieDate)))
        row->WatchMovieDailyCount = 0;
    row->WatchMovieDailyCount = SafeCount::Add(std::max(0, row->WatchMovieDailyCount), 1);
    row->LastWatchMovieDate = KelTimeUtil::GetTimeStr(KelTimeUtil::GetNow());
    // AddHeart saves the row, and the ad counter and date with it.
    return AddHeart(amount);
}

std::int64_t HeartService::GetWatchMovieRemainTime() {
    auto* row = Row();
    if (!row)
        return 0;
    const std::int64_t last = KelTimeUtil::ConvertStringToTime(row->LastWatchMovieDate);
    // This query can write: after a day change it resets the counter and saves.
    if (KelTimeUtil::IsOverDateLine(last)) {
        row->WatchMovieDailyCount = 0;
        Save();
    }
    // With the day's ads used up the wait runs to the date line; otherwise it is the rest of the
    // interval since the last ad, 0 meaning no wait.
    if (row->WatchMovieDailyCount >= _maxDailyShowAdCount)
        return KelTimeUtil::GetRemainOverDateLineTime(last);
    return std::max<std::int64_t>(0, last + _recoveryIntervalShowAd - KelTimeUtil::GetNow());
}

void HeartService::AddInfiniteHeart(int sec) {
    auto* row = Row();
    if (!row || sec < 0)
        return;
    const std::int64_t now = KelTimeUtil::GetNow();
    // Time still running is extended: 100 seconds left plus 1800 gives 1900. An expired date
    // counts from now.
    row->InfiniteDate = KelTimeUtil::GetTimeStr(std::max(now, InfiniteTime(*row)) + sec);
    // A full date of now also refills all normal hearts.
    row->RecoveryDate = KelTimeUtil::GetTimeStr(now);
    Save();
    Publish(now);
}

bool HeartService::RemoveHeart(int amount) {
    auto* row = Row();
    if (!row || amount <= 0)
        return false;
    const std::int64_t now = KelTimeUtil::GetNow();
    const bool infinite = now < InfiniteTime(*row);
    // While infinite hearts run, a cost of one changes nothing, so there is no save or publish.
    if (infinite && amount == 1)
        return true;
    if (Status.Value().HeartCount() < amount)
        return false;
    // Infinite time pays for one heart of a larger cost: of 3, 2 are taken.
    if (infinite)
        amount -= 1;
    // Extra hearts go first: with 1 extra and 3 to pay, 2 come from the normal ones.
    const int fromExtra = std::min(std::max(0, row->ExtraHeartCount), amount);
    const int rest = amount - fromExtra;
    // Without a usable interval a taken normal heart could never be measured back.
    if (rest > 0 && _heartRecoveryInterval <= 0)
        return false;
    // The row is first changed here, after the refusals, so a false return leaves it as it was.
    row->ExtraHeartCount -= fromExtra;
    if (rest > 0) {
        const std::int64_t full = RecoveryTime(*row);
        const std::int64_t step = rest * _heartRecoveryInterval;
        // A running wait grows and a past one restarts at now: with an interval of 600 and 300
        // seconds left, taking 2 gives 1500. The cap is the wait for a whole row, which equals
        // zero normal hearts.
        row->RecoveryDate = KelTimeUtil::GetTimeStr(
            full < now ? now + step : std::min(full + step, now + _maxHeartCount * _heartRecoveryInterval));
    }
    Save();
    Publish(now);
    return true;
}

std::string HeartService::Debug_GetRecoveryDate() const {
    const auto* row = Row();
    return row ? row->RecoveryDate : "0";
}

void HeartService::Debug_EndInfiniteHeart() {
    auto* row = Row();
    if (!row)
        return;
    const std::int64_t now = KelTimeUtil::GetNow();
    // An end date equal to now already counts as over, as RemoveHeart tests for strictly earlier.
    row->InfiniteDate = KelTimeUtil::GetTimeStr(now);
    Save();
    Publish(now);
}

void HeartService::Debug_ResetFreeRecovered() {
    auto* row = Row();
    if (!row)
        return;
    row->IsFreeRecovered = false;
    // No publish is needed: the flag is not in the status, and CanFreeRecovery reads the row
    // itself.
    Save();
}

#pragma once

#include <cstdint>
#include <string>

#include "app/mvvm/Singleton.h"
#include "engine/rx/ReactiveProperty.h"
#include "outgame/heart/HeartStatusData.h"

// Hearts (lives): normal hearts refill one per interval up to the maximum, extra hearts sit above them,
// and a period of unlimited hearts. The count of normal hearts is never stored: the row keeps the moment
// they are all full again and the count follows from the game clock. An interval of 0 or less means no
// refill: nothing waits for one, so the normal hearts read as full.
class HeartService : public Shared::Singleton<HeartService> {
private:
    Engine::Rx::ReactiveProperty<HeartStatusData> _status{HeartStatusData{}};

public:
    // The latest snapshot, republished after every change.
    const Engine::Rx::ReadOnlyReactiveProperty<HeartStatusData> Status{_status};

    // Reads the parameters, then publishes the status for now.
    void Init();
    int MaxHeartCount() const { return _maxHeartCount; }
    // The largest number the header shows.
    int MaxDisplayCount() const { return _maxDisplayCount; }
    int MaxDailyShowAdCount() const { return _maxDailyShowAdCount; }
    std::int64_t RecoveryInterval() const { return _heartRecoveryInterval; }
    // The published heart count is at the maximum or above.
    bool IsMax() const { return Status.Value().HeartCount() >= _maxHeartCount; }

    // Builds and publishes the snapshot for that clock moment.
    HeartStatusData UpdateHeartStatus(std::int64_t time);
    // Refills up to the maximum (saved, published, counted for analytics even when nothing was missing);
    // returns the hearts after the call. A negative amount is refused.
    int AddHeart(int amount);
    // Uses the one free refill: all normal hearts full.
    int AddHeartByFree();
    bool CanFreeRecovery() const;
    // Hearts for a rewarded video (with its daily count).
    int AddHeartByAd(int amount);
    // Seconds until the next hearts-by-video is allowed.
    std::int64_t GetWatchMovieRemainTime();
    // Extends the unlimited period by sec (from its end while it runs, else from now); all normal hearts
    // full. A negative sec is refused.
    void AddInfiniteHeart(int sec);
    // False (nothing changed) for an amount of 0 or less or more hearts than held.
    bool RemoveHeart(int amount);

    std::string Debug_GetRecoveryDate() const;
    void Debug_EndInfiniteHeart();
    void Debug_ResetFreeRecovered();

private:
    friend class Shared::Singleton<HeartService>;
    HeartService() = default;
    int NormalCountAt(std::int64_t time) const;
    HeartStatusData Publish(std::int64_t time);
    void SendRecoveryLog(int count);

    int _maxHeartCount = 0;
    int _maxDisplayCount = 0;
    int _maxDailyShowAdCount = 0;
    std::int64_t _heartRecoveryInterval = 0;
    std::int64_t _recoveryIntervalShowAd = 0;
    bool _isRecoveryFirstFree = false;
    int _firstFreeLimitHour = 0;
};

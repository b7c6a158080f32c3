#pragma once

#include <cstdint>

#include "app/mvvm/Model.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"

struct HeartStatusData;

// The header's view of the hearts: the count, the seconds to the next heart (or to the end of unlimited
// hearts) and the unlimited flag, with the coin refill rules. The countdown is read from the game clock
// every frame, so it is right again the first frame after the app comes back from the background.
class HeartModel : public Shared::MVVM::Model {
private:
    Engine::Rx::ReactiveProperty<int> _count{0};
    Engine::Rx::ReactiveProperty<std::int64_t> _remainSeconds{0};
    Engine::Rx::ReactiveProperty<bool> _isInfiniteHeart{false};

public:
    HeartModel();
    ~HeartModel() override { _timer.Dispose(); }

    const Engine::Rx::ReadOnlyReactiveProperty<int> Count{_count};
    const Engine::Rx::ReadOnlyReactiveProperty<std::int64_t> RemainSeconds{_remainSeconds};
    const Engine::Rx::ReadOnlyReactiveProperty<bool> IsInfiniteHeart{_isInfiniteHeart};
    // Coins per heart ("heart_recovery_coin").
    int RecoveryCoin = 0;
    // A coin refill fills every missing heart ("heart_recovery_by_coin_full").
    bool IsCoinHeartRecoveryFull = false;

    int MaxHeartCount() const;
    int MaxDisplayCount() const;
    bool IsMax() const;

    // The currently published status, or a given one.
    void Load();
    void Load(const HeartStatusData& status);
    // Free refill when offered; else the coin refill when the coins suffice. The hearts after the call.
    int AddHeartByCoin();
    bool HasRecoveryCoin() const;
    // Hearts a coin refill adds.
    int GetRecoveryHeartCount() const;
    // The clock moment the countdown reaches 0 (0 when it is not running).
    std::int64_t CountdownEnd() const { return _countdownEnd; }

    void Dispose() override;

private:
    void Tick();
    void StopTimer();
    Engine::Rx::Disposable _timer;
    std::int64_t _countdownEnd = 0;
};

/*
 * Turns a published heart snapshot into the count, unlimited flag and seconds left that the header
 * binds to. Load picks which countdown applies and starts a per-frame Tick; when it runs out, Tick
 * asks HeartService for a new status, and that publication comes back through Load. The coin rules
 * read the service and the wallet live instead of the loaded count.
 */
#include "outgame/heart_ui/HeartModel.h"

#include <algorithm>

#include "app/time/KelTimeUtil.h"
#include "data/service/ParameterService.h"
#include "engine/core/Runtime.h"
#include "engine/rx/FrameStreams.h"
#include "outgame/heart/HeartService.h"
#include "outgame/heart/HeartStatusData.h"
#include "outgame/wallet/WalletService.h"

namespace {

// Seconds not below 0, taken through a float and truncated, as the widget always has.
std::int64_t NonNegativeSeconds(std::int64_t s) {
    return static_cast<std::int64_t>(std::max(0.0f, static_cast<float>(s)));
}

} // namespace

HeartModel::HeartModel() {
    RecoveryCoin = ParameterService::I().GetInt("heart_recovery_coin");
    IsCoinHeartRecoveryFull = ParameterService::I().GetBool("heart_recovery_by_coin_full");
}

int HeartModel::MaxHeartCount() const {
    return HeartService::I().MaxHeartCount();
}
int HeartModel::MaxDisplayCount() const {
    return HeartService::I().MaxDisplayCount();
}
bool HeartModel::IsMax() const {
    return HeartService::I().IsMax();
}

void HeartModel::Load() {
    Load(HeartService::I().Status.Value());
}

void HeartModel::Load(const HeartStatusData& status) {
    _count.SetValue(status.HeartCount());
    const std::int64_t now = KelTimeUtil::GetNow();
    std::int64_t s = NonNegativeSeconds(status.InfiniteHeartEndTime - now);
    _isInfiniteHeart.SetValue(s > 0);
    if (s <= 0) {
        s = 0;
        const int max = MaxHeartCount();
        // AllHeartRecoveryTime is when the last heart arrives, so the intervals of the hearts
        // after the next one come off. With a maximum of 5, 3 hearts, 1800 s per heart and 3000 s
        // until full, 3000 - 1800 * 1 leaves 1200 s.
        if (status.HeartCount() < max)
            s = NonNegativeSeconds(status.AllHeartRecoveryTime - now -
                                   status.RecoveryInterval * (max - status.HeartCount() - 1));
    }
    if (s <= 0) {
        _remainSeconds.SetValue(0);
        StopTimer();
        return;
    }
    _countdownEnd = now + s;
    _remainSeconds.SetValue(s);
    // A running timer is kept, so a reload just moves _countdownEnd and adds no second
    // subscription.
    if (_timer.IsDisposed() && Engine::Runtime::HasCurrent())
        _timer = Engine::Rx::EveryUpdate().Subscribe([this](long long) { Tick(); });
}

void HeartModel::Tick() {
    if (_countdownEnd == 0)
        return;
    const std::int64_t now = KelTimeUtil::GetNow();
    const std::int64_t remain = _countdownEnd - now;
    if (remain > 0) {
        _remainSeconds.SetValue(remain);
        return;
    }
    _remainSeconds.SetValue(0);
    // Stopped before the update, because the reload may start the next countdown and a later stop
    // would cancel it.
    StopTimer();
    // The publication loads this model again with the hearts of now.
    HeartService::I().UpdateHeartStatus(now);
}

void HeartModel::StopTimer() {
    _countdownEnd = 0;
    _timer.Dispose();
}

int HeartModel::GetRecoveryHeartCount() const {
    if (!IsCoinHeartRecoveryFull)
        return 1;
    // Extra hearts can lift the count above the maximum, which would give a negative price without
    // the floor at 0.
    return std::max(0, MaxHeartCount() - HeartService::I().Status.Value().HeartCount());
}

bool HeartModel::HasRecoveryCoin() const {
    if (HeartService::I().CanFreeRecovery())
        return true;
    return WalletService::I().Coin.Value() >= GetRecoveryHeartCount() * RecoveryCoin;
}

int HeartModel::AddHeartByCoin() {
    if (HeartService::I().CanFreeRecovery())
        return HeartService::I().AddHeartByFree();
    if (!HasRecoveryCoin())
        return Count.Value();
    const int amount = GetRecoveryHeartCount();
    WalletService::I().RemoveCoin(amount * RecoveryCoin);
    return HeartService::I().AddHeart(amount);
}

void HeartModel::Dispose() {
    Model::Dispose();
    StopTimer();
}

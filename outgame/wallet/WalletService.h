#pragma once

#include "app/mvvm/Singleton.h"
#include "engine/rx/ReactiveProperty.h"

// The coin purse, backed by the one player_wallet row; every change is saved at once. Counts never go
// negative and never overflow: additions stop at the largest int, a negative amount is refused.
class WalletService : public Shared::Singleton<WalletService> {
private:
    Engine::Rx::ReactiveProperty<int> _coin{0};
    Engine::Rx::ReactiveProperty<int> _rewardVideoAdSkipTicket{0};

public:
    // Read-only views; subscribers hear each change synchronously.
    const Engine::Rx::ReadOnlyReactiveProperty<int> Coin{_coin};
    const Engine::Rx::ReadOnlyReactiveProperty<int> RewardVideoAdSkipTicket{_rewardVideoAdSkipTicket};

    // Loads the coins and the video skip tickets from the row (a stored negative count reads as 0).
    void Init();
    void AddCoin(int value);
    // Nothing changes and nothing is saved when fewer coins are held than asked for.
    void RemoveCoin(int value);
    bool HasCoin(int value) const { return Coin.Value() >= value; }
    void AddRewardVideoAdSkipTicket(int value);
    void RemoveRewardVideoAdSkipTicket(int value);

private:
    friend class Shared::Singleton<WalletService>;
    WalletService() = default;
    void Store();
};

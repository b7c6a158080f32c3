#pragma once

#include "app/mvvm/Singleton.h"
#include "engine/rx/ReactiveProperty.h"

// The coin purse, backed by the one player_wallet row; every change is saved at once.
class WalletService : public Shared::Singleton<WalletService> {
public:
    // Loads the coins and the video skip tickets from the row.
    void Init();
    void AddCoin(int value);
    // Nothing when fewer coins are held than asked for.
    void RemoveCoin(int value);
    bool HasCoin(int value) const { return Coin.Value() >= value; }
    Engine::Rx::ReactiveProperty<int> Coin{0};
    Engine::Rx::ReactiveProperty<int> RewardVideoAdSkipTicket{0};

private:
    friend class Shared::Singleton<WalletService>;
    WalletService() = default;
    void Store();
};

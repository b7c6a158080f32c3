/*
 * Keeps the two counts in reactive properties and copies both into the wallet row after each
 * accepted change. Init brings in the stored counts and has to run before the first change, or
 * Store would overwrite them with counts that began at 0.
 */
#include "outgame/wallet/WalletService.h"

#include <algorithm>

#include "app/log/DebugLog.h"
#include "data/model/DBModel.h"
#include "outgame/item/SafeCount.h"

using Shared::Database::DBModel;

void WalletService::Init() {
    if (auto* row = DBModel::I().Player.PlayerWallet.Value()) {
        _coin.SetValue(std::max(0, row->Coin));
        _rewardVideoAdSkipTicket.SetValue(std::max(0, row->RewardVideoAdSkipTicket));
    }
}

void WalletService::AddCoin(int value) {
    if (value < 0) {
        DebugLog::LogWarning("A negative coin amount was refused");
        return;
    }
    // Subscribers run inside SetValue, so they hear the new count before the row holds it.
    _coin.SetValue(SafeCount::Add(Coin.Value(), value));
    Store();
}

void WalletService::RemoveCoin(int value) {
    if (value < 0 || !HasCoin(value))
        return;
    _coin.SetValue(Coin.Value() - value);
    Store();
}

void WalletService::AddRewardVideoAdSkipTicket(int value) {
    if (value < 0)
        return;
    _rewardVideoAdSkipTicket.SetValue(SafeCount::Add(RewardVideoAdSkipTicket.Value(), value));
    Store();
}

void WalletService::RemoveRewardVideoAdSkipTicket(int value) {
    if (value < 0 || RewardVideoAdSkipTicket.Value() < value)
        return;
    _rewardVideoAdSkipTicket.SetValue(RewardVideoAdSkipTicket.Value() - value);
    Store();
}

void WalletService::Store() {
    auto& table = DBModel::I().Player.PlayerWallet;
    // Without a row the change lives in memory alone.
    if (auto* row = table.Value()) {
        row->Coin = Coin.Value();
        row->RewardVideoAdSkipTicket = RewardVideoAdSkipTicket.Value();
        table.SaveAll();
    }
}

#include "outgame/wallet/WalletService.h"

#include "data/model/DBModel.h"

using Shared::Database::DBModel;

void WalletService::Init() {
    if (auto* row = DBModel::I().Player.PlayerWallet.Value()) {
        Coin.SetValue(row->Coin);
        RewardVideoAdSkipTicket.SetValue(row->RewardVideoAdSkipTicket);
    }
}

void WalletService::AddCoin(int value) {
    Coin.SetValue(Coin.Value() + value);
    Store();
}

void WalletService::RemoveCoin(int value) {
    if (!HasCoin(value))
        return;
    Coin.SetValue(Coin.Value() - value);
    Store();
}

void WalletService::Store() {
    auto& table = DBModel::I().Player.PlayerWallet;
    if (auto* row = table.Value()) {
        row->Coin = Coin.Value();
        table.SaveAll();
    }
}

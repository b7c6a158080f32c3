/*
 * Reads and sets the ad-removal flag on the player's purchase row; without a row it reads as
 * false, and setting it only notifies subscribers.
 */
#include "outgame/no_ads/PlayerPurchaseProductService.h"

#include "data/model/DBModel.h"

using Shared::Database::DBModel;

bool PlayerPurchaseProductService::NoAds() const {
    const auto* row = DBModel::I().Player.PlayerPurchaseProduct.Value();
    return row && row->NoAds;
}

void PlayerPurchaseProductService::SetNoAds() {
    auto& table = DBModel::I().Player.PlayerPurchaseProduct;
    if (auto* row = table.Value()) {
        row->NoAds = true;
        table.SaveAll();
    }
    _onNoAdsSet.OnNext();
}

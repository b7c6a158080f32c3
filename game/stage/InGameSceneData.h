#pragma once

#include <memory>
#include <vector>

#include "outgame/item/ItemData.h"

namespace ProjectName::InGame {

// What the clear popup offers: the order row's coins, the video bonus rate and the special rewards.
struct InGameClearData {
    int ClearRewardCoin = 0;
    float ClearRewardCoinBonusRate = 1.0f;
    std::vector<ItemData> SpecialRewards;
    bool HasSpecialRewards() const { return !SpecialRewards.empty(); }
};

// What the revive offers show: the coin price, whether the player has it, the moves a revive adds.
struct InGameFailData {
    int RevivCostCoin = 0;
    bool HasReviveCoin = false;
    int ReviveMoveCount = 0;
};

} // namespace ProjectName::InGame

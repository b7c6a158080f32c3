#pragma once

#include <utility>
#include <vector>

#include "outgame/item/ItemData.h"

// The rewards just granted, for the screens that animate them (published on the default message broker).
struct ItemApplyMessage {
    explicit ItemApplyMessage(std::vector<ItemData> rewards) : Rewards(std::move(rewards)) {}
    explicit ItemApplyMessage(ItemData reward) : Rewards{std::move(reward)} {}

    std::vector<ItemData> Rewards;
};

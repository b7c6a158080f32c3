#pragma once

#include <string>

#include "outgame/item/ItemType.h"

// One reward line: a type, an id (skin id, booster type value, item number; 0 for coins) and a count
// (coins, stock, seconds of unlimited hearts). The two texts are worked out once, here.
class ItemData {
public:
    ItemData(std::string typeStr, int id, int count);

    ItemType Type = ItemType::None;
    // The type text exactly as the master row has it.
    std::string TypeStr;
    int Id = 0;
    int Count = 0;
    std::string CountText;
    std::string ThumbPath;
};

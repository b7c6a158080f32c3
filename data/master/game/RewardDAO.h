/*
 * Links the reward table to RewardDTO, in which an item is given by type, id and count.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct RewardDTO : Database::MasterVO {
    int Id = 0;
    // Not the primary key: rows 1 and 2 could both carry reward_id 7 under this mapping, so one
    // reward_id may stand for several items.
    int RewardId = 0;
    std::string ItemType;
    int ItemId = 0;
    int ItemCount = 0;
};

class RewardDAO : public Database::MasterDAO<RewardDTO> {
public:
    std::string TableName() const override { return "reward"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &RewardDTO::Id);
        SetColumn("reward_id", AttrType::Integer, "0", &RewardDTO::RewardId);
        SetColumn("item_type", AttrType::Text, "0", &RewardDTO::ItemType);
        SetColumn("item_id", AttrType::Integer, "0", &RewardDTO::ItemId);
        SetColumn("item_count", AttrType::Integer, "0", &RewardDTO::ItemCount);
    }
};

} // namespace Shared::Database::Game

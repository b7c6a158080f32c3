/*
 * Describes shop_pack_detail, whose rows each hold one item type, id and value under a pack_id.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct ShopPackDetailDTO : Database::MasterVO {
    int Id = 0;
    int ShopPackDetailId = 0;
    // Repeats across rows when a pack holds several items: with two items, both rows carry the
    // same pack_id while id differs.
    int PackId = 0;
    std::string ItemType;
    int ItemId = 0;
    // The column is item_val, not item_count as in the reward and shop tables, so their mappings
    // cannot be copied across unchanged.
    int ItemVal = 0;
};

class ShopPackDetailDAO : public Database::MasterDAO<ShopPackDetailDTO> {
public:
    std::string TableName() const override { return "shop_pack_detail"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &ShopPackDetailDTO::Id);
        SetColumn("shop_pack_detail_id", AttrType::Integer, "0", &ShopPackDetailDTO::ShopPackDetailId);
        SetColumn("pack_id", AttrType::Integer, "0", &ShopPackDetailDTO::PackId);
        SetColumn("item_type", AttrType::Text, "0", &ShopPackDetailDTO::ItemType);
        SetColumn("item_id", AttrType::Integer, "0", &ShopPackDetailDTO::ItemId);
        SetColumn("item_val", AttrType::Integer, "0", &ShopPackDetailDTO::ItemVal);
    }
};

} // namespace Shared::Database::Game

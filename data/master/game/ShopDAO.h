/*
 * Maps the shop table to ShopDTO; each row combines an item, a cost type, a sort order, dates and
 * per-platform versions. Dates and versions pass through as text, so parsing and comparing them is
 * left to the code that reads the rows.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct ShopDTO : Database::MasterVO {
    int Id = 0;
    int ShopId = 0;
    // Carried as data only; the mapping itself does not order the rows.
    int SortOrder = 0;
    std::string ItemType;
    int ItemId = 0;
    int ItemCount = 0;
    std::string ImgName;
    std::string CostType;
    int IapId = 0;
    std::string StartDate;
    std::string EndDate;
    // Text compares character by character, so "10.0.0" sorts before "9.0.0"; a version check
    // needs the numeric parts.
    std::string VersionIos;
    std::string VersionAndroid;
};

class ShopDAO : public Database::MasterDAO<ShopDTO> {
public:
    std::string TableName() const override { return "shop"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &ShopDTO::Id);
        SetColumn("shop_id", AttrType::Integer, "0", &ShopDTO::ShopId);
        SetColumn("sort_order", AttrType::Integer, "0", &ShopDTO::SortOrder);
        SetColumn("item_type", AttrType::Text, "0", &ShopDTO::ItemType);
        SetColumn("item_id", AttrType::Integer, "0", &ShopDTO::ItemId);
        SetColumn("item_count", AttrType::Integer, "0", &ShopDTO::ItemCount);
        SetColumn("img_name", AttrType::Text, "0", &ShopDTO::ImgName);
        SetColumn("cost_type", AttrType::Text, "0", &ShopDTO::CostType);
        SetColumn("iap_id", AttrType::Integer, "0", &ShopDTO::IapId);
        SetColumn("start_date", AttrType::Text, "0", &ShopDTO::StartDate);
        SetColumn("end_date", AttrType::Text, "0", &ShopDTO::EndDate);
        SetColumn("version_ios", AttrType::Text, "0", &ShopDTO::VersionIos);
        SetColumn("version_android", AttrType::Text, "0", &ShopDTO::VersionAndroid);
    }
};

} // namespace Shared::Database::Game

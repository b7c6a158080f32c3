/*
 * Maps the skin table to SkinDTO, in which type, cost, shop and unlock data lie side by side in
 * one flat row. Which of them applies to a given skin is not decided here; the mapping passes all
 * of them on.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct SkinDTO : Database::MasterVO {
    int Id = 0;
    int SkinId = 0;
    std::string SkinType;
    std::string Name;
    int SortOrder = 0;
    std::string CostType;
    int CostCount = 0;
    // Starts at 0, the same as the column default, so 0 cannot be told from a value that was not
    // given.
    int ShopId = 0;
    int UnlockLevel = 0;
    int IsUnlockPreview = 0;
};

class SkinDAO : public Database::MasterDAO<SkinDTO> {
public:
    std::string TableName() const override { return "skin"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &SkinDTO::Id);
        SetColumn("skin_id", AttrType::Integer, "0", &SkinDTO::SkinId);
        SetColumn("skin_type", AttrType::Text, "0", &SkinDTO::SkinType);
        SetColumn("name", AttrType::Text, "0", &SkinDTO::Name);
        SetColumn("sort_order", AttrType::Integer, "0", &SkinDTO::SortOrder);
        SetColumn("cost_type", AttrType::Text, "0", &SkinDTO::CostType);
        SetColumn("cost_count", AttrType::Integer, "0", &SkinDTO::CostCount);
        SetColumn("shop_id", AttrType::Integer, "0", &SkinDTO::ShopId);
        SetColumn("unlock_level", AttrType::Integer, "0", &SkinDTO::UnlockLevel);
        SetColumn("is_unlock_preview", AttrType::Integer, "0", &SkinDTO::IsUnlockPreview);
    }
};

} // namespace Shared::Database::Game

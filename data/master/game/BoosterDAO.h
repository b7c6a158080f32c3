/*
 * Describes the booster table for the master-data layer: SetAllColumn pairs each column name, SQL
 * type and default text with the BoosterDTO member that carries it. The handling of rows is left
 * to the base class MasterDAO; the class here adds just the table name and this mapping.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct BoosterDTO : Database::MasterVO {
    int Id = 0;
    // Separate from Id: only id is declared as primary key, so this mapping does not stop two rows
    // sharing a booster_id.
    int BoosterId = 0;
    int BootCount = 0;
    int UnlockStageLevel = 0;
    int CoinPrice = 0;
    std::string Desc;
    std::string Thumbnail;
    std::string DisplayName;
    std::string TutorialDescription;
    std::string Tips;
};

class BoosterDAO : public Database::MasterDAO<BoosterDTO> {
public:
    std::string TableName() const override { return "booster"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &BoosterDTO::Id);
        SetColumn("booster_id", AttrType::Integer, "0", &BoosterDTO::BoosterId);
        SetColumn("boot_count", AttrType::Integer, "0", &BoosterDTO::BootCount);
        SetColumn("unlock_stage_level", AttrType::Integer, "0", &BoosterDTO::UnlockStageLevel);
        SetColumn("coin_price", AttrType::Integer, "0", &BoosterDTO::CoinPrice);
        SetColumn("desc", AttrType::Text, "0", &BoosterDTO::Desc);
        SetColumn("thumbnail", AttrType::Text, "0", &BoosterDTO::Thumbnail);
        SetColumn("display_name", AttrType::Text, "0", &BoosterDTO::DisplayName);
        SetColumn("tutorial_description", AttrType::Text, "0", &BoosterDTO::TutorialDescription);
        SetColumn("tips", AttrType::Text, "0", &BoosterDTO::Tips);
    }
};

} // namespace Shared::Database::Game

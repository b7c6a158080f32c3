/*
 * Maps the rows of daily_mission to DailyMissionDTO, one SetColumn call per member, for MasterDAO
 * to work with.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct DailyMissionDTO : Database::MasterVO {
    int Id = 0;
    // Neither this nor GroupId is declared unique, so a lookup by either has to allow for several
    // rows.
    int MissionId = 0;
    int GroupId = 0;
    std::string Title;
    std::string MissionKey;
    // Kept as free text; no set of permitted values is enforced by the mapping.
    std::string CountType;
    int ClearCount = 0;
    int RewardId = 0;
};

class DailyMissionDAO : public Database::MasterDAO<DailyMissionDTO> {
public:
    std::string TableName() const override { return "daily_mission"; }
    // A member added to the DTO stays at its initial value until it gets a SetColumn line here.
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &DailyMissionDTO::Id);
        SetColumn("mission_id", AttrType::Integer, "0", &DailyMissionDTO::MissionId);
        SetColumn("group_id", AttrType::Integer, "0", &DailyMissionDTO::GroupId);
        SetColumn("title", AttrType::Text, "0", &DailyMissionDTO::Title);
        SetColumn("mission_key", AttrType::Text, "0", &DailyMissionDTO::MissionKey);
        SetColumn("count_type", AttrType::Text, "0", &DailyMissionDTO::CountType);
        SetColumn("clear_count", AttrType::Integer, "0", &DailyMissionDTO::ClearCount);
        SetColumn("reward_id", AttrType::Integer, "0", &DailyMissionDTO::RewardId);
    }
};

} // namespace Shared::Database::Game

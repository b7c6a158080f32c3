/*
 * Maps stage_tutorial to a row type with a tutorial_id and a whole-number position.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct StageTutorialDTO : Database::MasterVO {
    int Id = 0;
    int TutorialId = 0;
    // Integer here, while StageCameraDTO uses float for its positions; a fractional value such as
    // 1.5 cannot be held in this member.
    int PositionX = 0;
    int PositionY = 0;
};

class StageTutorialDAO : public Database::MasterDAO<StageTutorialDTO> {
public:
    std::string TableName() const override { return "stage_tutorial"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &StageTutorialDTO::Id);
        SetColumn("tutorial_id", AttrType::Integer, "0", &StageTutorialDTO::TutorialId);
        SetColumn("position_x", AttrType::Integer, "0", &StageTutorialDTO::PositionX);
        SetColumn("position_y", AttrType::Integer, "0", &StageTutorialDTO::PositionY);
    }
};

} // namespace Shared::Database::Game

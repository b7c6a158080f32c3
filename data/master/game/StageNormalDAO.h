/*
 * Maps stage_normal to StageNormalDTO, a row of integers in which all but move_count are ids.
 * Whether rows with those ids exist in other tables is not checked here.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct StageNormalDTO : Database::MasterVO {
    int Id = 0;
    int StageId = 0;
    int ContentId = 0;
    int MoveCount = 0;
    int TutorialId = 0;
    // Distinct from TutorialId and PlayerGimmickTutorialId; all three are plain ints, so binding
    // the wrong member would still compile.
    int GimmickTutorialId = 0;
    int PlayerGimmickTutorialId = 0;
};

class StageNormalDAO : public Database::MasterDAO<StageNormalDTO> {
public:
    std::string TableName() const override { return "stage_normal"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &StageNormalDTO::Id);
        SetColumn("stage_id", AttrType::Integer, "0", &StageNormalDTO::StageId);
        SetColumn("content_id", AttrType::Integer, "0", &StageNormalDTO::ContentId);
        SetColumn("move_count", AttrType::Integer, "0", &StageNormalDTO::MoveCount);
        SetColumn("tutorial_id", AttrType::Integer, "0", &StageNormalDTO::TutorialId);
        SetColumn("gimmick_tutorial_id", AttrType::Integer, "0", &StageNormalDTO::GimmickTutorialId);
        SetColumn("player_gimmick_tutorial_id", AttrType::Integer, "0",
                  &StageNormalDTO::PlayerGimmickTutorialId);
    }
};

} // namespace Shared::Database::Game

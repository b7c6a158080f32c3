/*
 * Maps the stage_camera table to a row with a three-part position and a zoom, tied to a content_id
 * and holding no stage id.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct StageCameraDTO : Database::MasterVO {
    int Id = 0;
    int ContentId = 0;
    float PositionX = 0.0f;
    float PositionY = 0.0f;
    float PositionZ = 0.0f;
    // Zero unless the row supplies a value, as the column default is 0 too; code that divides by
    // zoom has to allow for that.
    float Zoom = 0.0f;
};

class StageCameraDAO : public Database::MasterDAO<StageCameraDTO> {
public:
    std::string TableName() const override { return "stage_camera"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &StageCameraDTO::Id);
        SetColumn("content_id", AttrType::Integer, "0", &StageCameraDTO::ContentId);
        SetColumn("position_x", AttrType::Real, "0", &StageCameraDTO::PositionX);
        SetColumn("position_y", AttrType::Real, "0", &StageCameraDTO::PositionY);
        SetColumn("position_z", AttrType::Real, "0", &StageCameraDTO::PositionZ);
        SetColumn("zoom", AttrType::Real, "0", &StageCameraDTO::Zoom);
    }
};

} // namespace Shared::Database::Game

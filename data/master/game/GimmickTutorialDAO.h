/*
 * Ties the gimmick_tutorial table to GimmickTutorialDTO, whose texts and integer ids are reached
 * through the member pointers given to SetColumn.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct GimmickTutorialDTO : Database::MasterVO {
    int Id = 0;
    int TutorialId = 0;
    std::string Thumbnail;
    std::string DisplayName;
    std::string Description;
};

class GimmickTutorialDAO : public Database::MasterDAO<GimmickTutorialDTO> {
public:
    std::string TableName() const override { return "gimmick_tutorial"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &GimmickTutorialDTO::Id);
        SetColumn("tutorial_id", AttrType::Integer, "0", &GimmickTutorialDTO::TutorialId);
        SetColumn("thumbnail", AttrType::Text, "0", &GimmickTutorialDTO::Thumbnail);
        // Unlike its neighbours this name has a capital N. SQLite matches column names without
        // regard to ASCII case, but a plain string compare does not.
        SetColumn("display_Name", AttrType::Text, "0", &GimmickTutorialDTO::DisplayName);
        SetColumn("description", AttrType::Text, "0", &GimmickTutorialDTO::Description);
    }
};

} // namespace Shared::Database::Game

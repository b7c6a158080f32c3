/*
 * Maps the push table to a row type with an integer time and two texts.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct PushDTO : Database::MasterVO {
    int Id = 0;
    // Neither unit nor zero point is fixed here. With a 32-bit int the largest value it can hold
    // is 2147483647.
    int Time = 0;
    std::string Title;
    std::string Desc;
};

class PushDAO : public Database::MasterDAO<PushDTO> {
public:
    std::string TableName() const override { return "push"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PushDTO::Id);
        SetColumn("time", AttrType::Integer, "0", &PushDTO::Time);
        SetColumn("title", AttrType::Text, "0", &PushDTO::Title);
        SetColumn("desc", AttrType::Text, "0", &PushDTO::Desc);
    }
};

} // namespace Shared::Database::Game

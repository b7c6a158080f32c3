/*
 * Describes login_bonus rows, in which an item type, id and count sit beside the group_id and
 * step_id of the row.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct LoginBonusDTO : Database::MasterVO {
    int Id = 0;
    int LoginBonusId = 0;
    int GroupId = 0;
    // No uniqueness is declared for the pair group_id and step_id, and the mapping sets no row
    // order; code walking the steps must sort or search by value.
    int StepId = 0;
    std::string ItemType;
    int ItemId = 0;
    int ItemCount = 0;
    // An int bound to an Integer column, not a bool, so values other than 0 and 1 can be held.
    int IsRepeat = 0;
};

class LoginBonusDAO : public Database::MasterDAO<LoginBonusDTO> {
public:
    std::string TableName() const override { return "login_bonus"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &LoginBonusDTO::Id);
        SetColumn("login_bonus_id", AttrType::Integer, "0", &LoginBonusDTO::LoginBonusId);
        SetColumn("group_id", AttrType::Integer, "0", &LoginBonusDTO::GroupId);
        SetColumn("step_id", AttrType::Integer, "0", &LoginBonusDTO::StepId);
        SetColumn("item_type", AttrType::Text, "0", &LoginBonusDTO::ItemType);
        SetColumn("item_id", AttrType::Integer, "0", &LoginBonusDTO::ItemId);
        SetColumn("item_count", AttrType::Integer, "0", &LoginBonusDTO::ItemCount);
        SetColumn("is_repeat", AttrType::Integer, "0", &LoginBonusDTO::IsRepeat);
    }
};

} // namespace Shared::Database::Game

/*
 * Maps the tenjin_event table, which adds a single order_id to the primary key, to TenjinEventDTO.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct TenjinEventDTO : Database::MasterVO {
    int Id = 0;
    // Zero until a value is set, matching the column default.
    int OrderId = 0;
};

class TenjinEventDAO : public Database::MasterDAO<TenjinEventDTO> {
public:
    std::string TableName() const override { return "tenjin_event"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &TenjinEventDTO::Id);
        SetColumn("order_id", AttrType::Integer, "0", &TenjinEventDTO::OrderId);
    }
};

} // namespace Shared::Database::Game

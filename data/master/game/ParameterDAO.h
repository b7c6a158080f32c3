/*
 * Maps the parameter table, rows of a text keyword and one number, to ParameterDTO.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct ParameterDTO : Database::MasterVO {
    int Id = 0;
    std::string Keyword;
    // SQLite keeps REAL values in 8 bytes, while this float holds fewer digits: 16777217 would
    // become 16777216.
    float Number = 0.0f;
};

class ParameterDAO : public Database::MasterDAO<ParameterDTO> {
public:
    std::string TableName() const override { return "parameter"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &ParameterDTO::Id);
        SetColumn("keyword", AttrType::Text, "0", &ParameterDTO::Keyword);
        SetColumn("number", AttrType::Real, "0", &ParameterDTO::Number);
    }
};

} // namespace Shared::Database::Game

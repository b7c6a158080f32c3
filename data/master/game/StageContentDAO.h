/*
 * Maps the stage_content table to StageContentDTO, with the content spread over ten separate text
 * columns. The members are individual strings rather than an array, so code that wants to step
 * through them must name each one or build its own list of member pointers.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct StageContentDTO : Database::MasterVO {
    int Id = 0;
    int ContentId = 0;
    // Numbering starts at 1: a zero-based index 0 belongs to Col1 and index 9 to Col10.
    std::string Col1;
    std::string Col2;
    std::string Col3;
    std::string Col4;
    std::string Col5;
    std::string Col6;
    std::string Col7;
    std::string Col8;
    std::string Col9;
    std::string Col10;
};

class StageContentDAO : public Database::MasterDAO<StageContentDTO> {
public:
    std::string TableName() const override { return "stage_content"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &StageContentDTO::Id);
        SetColumn("content_id", AttrType::Integer, "0", &StageContentDTO::ContentId);
        // Each pairing is written by hand, and all ten members share one type, so a mixed-up
        // number would compile and tie a column to the wrong member.
        SetColumn("col_1", AttrType::Text, "0", &StageContentDTO::Col1);
        SetColumn("col_2", AttrType::Text, "0", &StageContentDTO::Col2);
        SetColumn("col_3", AttrType::Text, "0", &StageContentDTO::Col3);
        SetColumn("col_4", AttrType::Text, "0", &StageContentDTO::Col4);
        SetColumn("col_5", AttrType::Text, "0", &StageContentDTO::Col5);
        SetColumn("col_6", AttrType::Text, "0", &StageContentDTO::Col6);
        SetColumn("col_7", AttrType::Text, "0", &StageContentDTO::Col7);
        SetColumn("col_8", AttrType::Text, "0", &StageContentDTO::Col8);
        SetColumn("col_9", AttrType::Text, "0", &StageContentDTO::Col9);
        SetColumn("col_10", AttrType::Text, "0", &StageContentDTO::Col10);
    }
};

} // namespace Shared::Database::Game

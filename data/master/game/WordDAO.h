/*
 * Maps the word table, pairs of keyword and text, to WordDTO.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct WordDTO : Database::MasterVO {
    int Id = 0;
    // Lookup by keyword gets no help from the mapping: it is not the primary key, and duplicates
    // are not ruled out.
    std::string Keyword;
    std::string Text;
};

class WordDAO : public Database::MasterDAO<WordDTO> {
public:
    std::string TableName() const override { return "word"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &WordDTO::Id);
        SetColumn("keyword", AttrType::Text, "0", &WordDTO::Keyword);
        SetColumn("text", AttrType::Text, "0", &WordDTO::Text);
    }
};

} // namespace Shared::Database::Game

/*
 * Maps the shop_pack table, a pack_id and a name per row, to ShopPackDTO.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct ShopPackDTO : Database::MasterVO {
    int Id = 0;
    // ShopPackDetailDTO has a PackId too, but no foreign key between the tables is declared here.
    int PackId = 0;
    std::string Name;
};

class ShopPackDAO : public Database::MasterDAO<ShopPackDTO> {
public:
    std::string TableName() const override { return "shop_pack"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &ShopPackDTO::Id);
        SetColumn("pack_id", AttrType::Integer, "0", &ShopPackDTO::PackId);
        SetColumn("name", AttrType::Text, "0", &ShopPackDTO::Name);
    }
};

} // namespace Shared::Database::Game

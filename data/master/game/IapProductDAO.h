/*
 * Gives the iap_product table its row type and column mapping, with an integer iap_id beside a
 * textual product_id.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct IapProductDTO : Database::MasterVO {
    int Id = 0;
    int IapId = 0;
    std::string ProductType;
    // A string, unlike IapId, so the two cannot stand in for each other: code holding one must
    // read the row to get the other.
    std::string ProductId;
};

class IapProductDAO : public Database::MasterDAO<IapProductDTO> {
public:
    std::string TableName() const override { return "iap_product"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &IapProductDTO::Id);
        SetColumn("iap_id", AttrType::Integer, "0", &IapProductDTO::IapId);
        SetColumn("product_type", AttrType::Text, "0", &IapProductDTO::ProductType);
        SetColumn("product_id", AttrType::Text, "0", &IapProductDTO::ProductId);
    }
};

} // namespace Shared::Database::Game

/*
 * Binds the gdpr_partner_link table to a row type holding a title and a URL, both plain text.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Game {

struct GdprPartnerLinkDTO : Database::MasterVO {
    int Id = 0;
    std::string Title;
    // Plain text to this mapping, which checks neither its form nor whether it is empty.
    std::string Url;
};

class GdprPartnerLinkDAO : public Database::MasterDAO<GdprPartnerLinkDTO> {
public:
    std::string TableName() const override { return "gdpr_partner_link"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &GdprPartnerLinkDTO::Id);
        SetColumn("title", AttrType::Text, "0", &GdprPartnerLinkDTO::Title);
        SetColumn("url", AttrType::Text, "0", &GdprPartnerLinkDTO::Url);
    }
};

} // namespace Shared::Database::Game

/*
 * Describes the version_info table: a row type, and a table class that ties each of its six
 * columns to a member of that row. VersionMasterModel fills one such table from the version file
 * and refuses the file when the table ends up without a row.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Version {

struct VersionInfoDTO : Database::MasterVO {
    int Id = 0;
    std::string MinVersionIos;
    std::string MinVersionAndroid;
    std::string ForceUpdateLinkIos;
    std::string ForceUpdateLinkAndroid;
    int EveryTimeUpdate = 0;
};

class VersionInfoDAO : public Database::MasterDAO<VersionInfoDTO> {
public:
    std::string TableName() const override { return "version_info"; }
    // A new field needs a SetColumn line here as well as its member in the row type.
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &VersionInfoDTO::Id);
        SetColumn("min_version_ios", AttrType::Text, "0", &VersionInfoDTO::MinVersionIos);
        SetColumn("min_version_android", AttrType::Text, "0", &VersionInfoDTO::MinVersionAndroid);
        SetColumn("force_update_link_ios", AttrType::Text, "0", &VersionInfoDTO::ForceUpdateLinkIos);
        SetColumn("force_update_link_android", AttrType::Text, "0", &VersionInfoDTO::ForceUpdateLinkAndroid);
        SetColumn("every_time_update", AttrType::Integer, "0", &VersionInfoDTO::EveryTimeUpdate);
    }
};

} // namespace Shared::Database::Version

/*
 * Maps the released_master table, which pairs an app version with one master version number per
 * platform.
 */
#pragma once

#include <string>

#include "data/dao/MasterDAO.h"

namespace Shared::Database::Version {

struct ReleasedMasterDTO : Database::MasterVO {
    int Id = 0;
    std::string AppVersion;
    int IosMasterVersion = 0;
    int AndroidMasterVersion = 0;
};

class ReleasedMasterDAO : public Database::MasterDAO<ReleasedMasterDTO> {
public:
    std::string TableName() const override { return "released_master"; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &ReleasedMasterDTO::Id);
        // The inner single quotes make the default an SQL string literal; 0.0.0 without them is
        // not valid SQL. A DTO created in code starts with an empty string instead.
        SetColumn("app_version", AttrType::Text, "'0.0.0'", &ReleasedMasterDTO::AppVersion);
        SetColumn("ios_master_version", AttrType::Integer, "0", &ReleasedMasterDTO::IosMasterVersion);
        SetColumn("android_master_version", AttrType::Integer, "0", &ReleasedMasterDTO::AndroidMasterVersion);
    }
};

} // namespace Shared::Database::Version

#pragma once

#include "data/master/version/ReleasedMasterDAO.h"
#include "data/master/version/VersionInfoDAO.h"
#include "data/model/MasterModel.h"

namespace Shared::Database {

// The release information, downloaded at every start.
class VersionMasterModel : public MasterModel {
public:
    Version::VersionInfoDAO VersionInfo;
    Version::ReleasedMasterDAO ReleasedMaster;

    VersionMasterModel();
    // Out of line, so the table classes are built and torn down in one place, not in every user.
    ~VersionMasterModel() override;
    VersionMasterModel(const VersionMasterModel&) = delete;
    VersionMasterModel& operator=(const VersionMasterModel&) = delete;

    MasterType _masterType() const override { return MasterType::Version; }

protected:
    // Without a version row or a released-master row no version question can be answered.
    bool Validate(std::string& error) const override;
};

} // namespace Shared::Database

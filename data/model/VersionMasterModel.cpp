#include "data/model/VersionMasterModel.h"

namespace Shared::Database {

VersionMasterModel::~VersionMasterModel() = default;

VersionMasterModel::VersionMasterModel() {
    _tables = {&VersionInfo, &ReleasedMaster};
}

bool VersionMasterModel::Validate(std::string& error) const {
    if (VersionInfo.Values().empty()) {
        error = "version_info has no row";
        return false;
    }
    if (ReleasedMaster.Values().empty()) {
        error = "released_master has no row";
        return false;
    }
    return true;
}

} // namespace Shared::Database

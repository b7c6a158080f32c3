/*
 * Registers the two version tables and checks them before they are stored. CacheAndStore calls
 * Validate after reading, and a false answer puts the previous caches back.
 */
#include "data/model/VersionMasterModel.h"

#include "data/service/VersionService.h"

namespace Shared::Database {

VersionMasterModel::~VersionMasterModel() = default;

VersionMasterModel::VersionMasterModel() {
    _tables = {&VersionInfo, &ReleasedMaster};
}

// One unacceptable release is enough to refuse the whole file: with two good rows and a bad third,
// nothing is stored and error names the third row's id.
bool VersionMasterModel::Validate(std::string& error) const {
    if (VersionInfo.Values().empty()) {
        error = "version_info has no row";
        return false;
    }
    if (ReleasedMaster.Values().empty()) {
        error = "released_master has no row";
        return false;
    }
    // The app version of a release becomes part of the game file's address.
    for (const auto& row : ReleasedMaster.Values())
        if (!VersionService::IsAddressSafeVersion(row->AppVersion)) {
            error = "released_master row " + std::to_string(row->Id) + ": app_version is not a version";
            return false;
        }
    return true;
}

} // namespace Shared::Database

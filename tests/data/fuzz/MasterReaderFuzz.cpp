// Fuzz entry of the master-file reader: archive, unscramble, JSON and every table of both groups.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "data/api/MasterAPIClient.h"
#include "data/model/GameMasterModel.h"
#include "data/model/VersionMasterModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto scramble = static_cast<std::uint8_t>(AppSettings::BuildDefaults().MasterScrambleByte);
    std::vector<std::uint8_t> bytes(data, data + size);
    Shared::Database::VersionMasterModel version;
    Shared::Database::GameMasterModel game;
    std::string error;
    Shared::API::MasterAPIClient::ReadMasterFile(
        bytes, scramble,
        [&](const nlohmann::json& node) {
            std::string tableError;
            version.CacheFromJson(node, tableError);
            game.CacheFromJson(node, tableError);
        },
        error);
    return 0;
}

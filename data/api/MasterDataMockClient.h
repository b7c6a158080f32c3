#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Shared::API {

// Master data from plain JSON packed into the app ("Json/MasterData/version", ".../game"), for working
// without a host. Nothing in the game uses it.
class MasterDataMockClient {
public:
    static constexpr const char* MOCK_JSON_PATH = "Json/MasterData";

    // Calls onSuccess with the file's "gameMaster" object, or onFail when there is no such readable file.
    void Get(const std::string& typeName, const std::function<void(const nlohmann::json&)>& onSuccess,
             const std::function<void()>& onFail) const;
};

} // namespace Shared::API

/*
 * Looks up a JSON text asset under MOCK_JSON_PATH by its lower-cased type name and reports through
 * one of two callbacks, before Get returns.
 */
#include "data/api/MasterDataMockClient.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "app/resource/KelResource.h"

namespace Shared::API {

void MasterDataMockClient::Get(const std::string& typeName,
                               const std::function<void(const nlohmann::json&)>& onSuccess,
                               const std::function<void()>& onFail) const {
    std::string name = typeName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto asset = KelResource::LoadTextAsset(std::string(MOCK_JSON_PATH) + "/" + name);
    // With exceptions turned off, bad JSON parses to a discarded value and a missing asset gives
    // null; neither is an object, so both reach onFail.
    auto doc = asset ? nlohmann::json::parse(asset->Text(), nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("gameMaster")) {
        if (onFail)
            onFail();
        return;
    }
    if (onSuccess)
        onSuccess(doc["gameMaster"]);
}

} // namespace Shared::API

#include "data/api/MasterAPIClient.h"

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "data/api/MasterFileCodec.h"

namespace Shared::API {

namespace {
std::uint8_t ScrambleByte() {
    return static_cast<std::uint8_t>(AppSettings::I().MasterScrambleByte() & 0xFF);
}
} // namespace

std::size_t MasterAPIClient::MaxBodyBytes() const {
    return MasterFileCodec::MaxBodyBytes;
}

Engine::Routine MasterAPIClient::Get(std::string url, NodeCallback onSuccess, FailCallback onFail) {
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    _lastError.clear();
    co_await BaseAPIClient::Get(std::move(url), nullptr, nullptr);
}

std::optional<std::vector<std::uint8_t>>
MasterAPIClient::ExtractEntryFromBuffer(const std::vector<std::uint8_t>& bytes) {
    return MasterFileCodec::ExtractEntryFromBuffer(bytes, _lastError);
}

std::optional<std::string> MasterAPIClient::GetUnzipData(const std::vector<std::uint8_t>& bytes) {
    auto decoded = MasterFileCodec::Decode(bytes, ScrambleByte());
    if (!decoded.Json)
        _lastError = decoded.Error;
    return decoded.Json;
}

bool MasterAPIClient::ReadMasterFile(const std::vector<std::uint8_t>& bytes, std::uint8_t scrambleByte,
                                     const NodeCallback& onNode, std::string& error) {
    auto decoded = MasterFileCodec::Decode(bytes, scrambleByte);
    if (!decoded.Json) {
        error = decoded.Error;
        return false;
    }
    auto doc = nlohmann::json::parse(*decoded.Json, nullptr, false);
    decoded.Json.reset();
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the payload is not a JSON object (wrong scramble byte?)";
        return false;
    }
    if (doc.empty()) {
        error = "マスタデータが空です";
        return false;
    }
    auto gameMaster = doc.find("gameMaster");
    if (gameMaster == doc.end() || !gameMaster->is_object()) {
        error = "the document has no \"gameMaster\" object";
        return false;
    }
    onNode(*gameMaster);
    return true;
}

void MasterAPIClient::OnSuccess(const Engine::WebResult& response) {
    std::string error;
    bool handled = false;
    bool ok = ReadMasterFile(
        response.Body, ScrambleByte(),
        [&](const nlohmann::json& node) {
            handled = true;
            if (_onSuccess)
                _onSuccess(node);
        },
        error);
    if (!ok || !handled)
        OnError(error);
}

void MasterAPIClient::OnError(const std::string& message) {
    if (!message.empty() || _lastError.empty())
        _lastError = message.empty() ? "the master file could not be downloaded" : message;
    if (_onFail)
        _onFail();
}

} // namespace Shared::API

/*
 * Downloads a master file and turns its bytes into a MasterDocument. Get keeps the caller's
 * callbacks in members and runs the base download, whose result comes back through the OnSuccess
 * and OnError overrides. Decoding and JSON reading meet in ReadMasterDocument, which
 * ReadMasterFile also uses for bytes already at hand. A client holds one pair of callbacks and one
 * last error, so its downloads must not overlap.
 */
#include "data/api/MasterAPIClient.h"

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "data/api/MasterFileCodec.h"
#include "data/api/MasterJsonReader.h"

namespace Shared::API {

namespace {
std::uint8_t ScrambleByte() {
    // Keeps the low eight bits of the setting: 0x1A5 becomes 0xA5.
    return static_cast<std::uint8_t>(AppSettings::I().MasterScrambleByte() & 0xFF);
}
} // namespace

std::size_t MasterAPIClient::MaxBodyBytes() const {
    return MasterFileCodec::MaxBodyBytes;
}

Engine::Routine MasterAPIClient::Get(std::string url, DocumentCallback onSuccess, FailCallback onFail) {
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    _lastError.clear();
    // No callbacks are passed on, because the overrides below call the stored ones.
    co_await BaseAPIClient::Get(std::move(url), nullptr, nullptr);
}

std::optional<std::vector<std::uint8_t>>
MasterAPIClient::ExtractEntryFromBuffer(const std::vector<std::uint8_t>& bytes) {
    return MasterFileCodec::ExtractEntryFromBuffer(bytes, _lastError);
}

std::optional<std::string> MasterAPIClient::GetUnzipData(const std::vector<std::uint8_t>& bytes) {
    auto decoded = MasterFileCodec::Decode(bytes, ScrambleByte());
    // A successful decode leaves an earlier error text in place.
    if (!decoded.Json)
        _lastError = decoded.Error;
    return decoded.Json;
}

bool MasterAPIClient::ReadMasterDocument(const std::vector<std::uint8_t>& bytes, std::uint8_t scrambleByte,
                                         MasterDocument& out, std::string& error) {
    // Cleared first, so a failed decode leaves an empty document and not the previous content.
    out.Clear();
    auto decoded = MasterFileCodec::Decode(bytes, scrambleByte);
    if (!decoded.Json) {
        error = decoded.Error;
        return false;
    }
    switch (MasterJsonReader::Read(std::move(*decoded.Json), out)) {
    case MasterJsonReader::Outcome::Ok:
        return true;
    case MasterJsonReader::Outcome::NotAnObject:
        error = "the payload is not a JSON object (wrong scramble byte?)";
        return false;
    case MasterJsonReader::Outcome::Empty:
        error = "マスタデータが空です";
        return false;
    case MasterJsonReader::Outcome::NoGameMaster:
        error = "the document has no \"gameMaster\" object";
        return false;
    }
    return false;
}

bool MasterAPIClient::ReadMasterFile(const std::vector<std::uint8_t>& bytes, std::uint8_t scrambleByte,
                                     const NodeCallback& onNode, std::string& error) {
    MasterDocument doc;
    if (!ReadMasterDocument(bytes, scrambleByte, doc, error))
        return false;
    onNode(doc.ToJson());
    return true;
}

void MasterAPIClient::OnSuccess(const Engine::WebResult& response) {
    std::string error;
    MasterDocument doc;
    // A file that arrives but cannot be read ends in OnError too, so the caller's onFail covers
    // both cases.
    if (!ReadMasterDocument(response.Body, ScrambleByte(), doc, error)) {
        OnError(error);
        return;
    }
    if (_onSuccess)
        _onSuccess(doc);
}

void MasterAPIClient::OnError(const std::string& message) {
    // A given message replaces the last error. An empty one, which the base class sends for a
    // failed download, keeps an existing error and otherwise sets the general text.
    if (!message.empty() || _lastError.empty())
        _lastError = message.empty() ? "the master file could not be downloaded" : message;
    if (_onFail)
        _onFail();
}

} // namespace Shared::API

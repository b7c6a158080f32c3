#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/api/BaseAPIClient.h"
#include "data/api/MasterDocument.h"

namespace Shared::API {

// Fetches one master file and hands on its "gameMaster" object. Anything that is not a well-formed master
// file (no zip, a wrong scramble byte, bad UTF-8, bad JSON, an empty document, no "gameMaster") goes the
// failure path, with the reason kept in LastError.
class MasterAPIClient : public BaseAPIClient {
public:
    using NodeCallback = std::function<void(const nlohmann::json& gameMaster)>;
    using DocumentCallback = std::function<void(const MasterDocument& gameMaster)>;

    // The document lives only for the duration of the callback.
    Engine::Routine Get(std::string url, DocumentCallback onSuccess, FailCallback onFail);

    void OnSuccess(const Engine::WebResult& response) override;
    void OnError(const std::string& message) override;

    // Archive bytes to JSON text, or nothing (with LastError).
    std::optional<std::string> GetUnzipData(const std::vector<std::uint8_t>& bytes);
    std::optional<std::vector<std::uint8_t>> ExtractEntryFromBuffer(const std::vector<std::uint8_t>& bytes);

    // Decodes and reads a whole master file into its "gameMaster" object; false with the reason in error
    // otherwise (out is then empty). The download runs it on the body it fetched.
    static bool ReadMasterDocument(const std::vector<std::uint8_t>& bytes, std::uint8_t scrambleByte,
                                   MasterDocument& out, std::string& error);
    // The same, handing the "gameMaster" object on as a JSON node (for callers that work on the JSON form).
    static bool ReadMasterFile(const std::vector<std::uint8_t>& bytes, std::uint8_t scrambleByte,
                               const NodeCallback& onNode, std::string& error);

    const std::string& LastError() const { return _lastError; }

protected:
    std::size_t MaxBodyBytes() const override;

private:
    DocumentCallback _onSuccess;
    FailCallback _onFail;
    std::string _lastError;
};

} // namespace Shared::API

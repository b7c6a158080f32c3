#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/api/BaseAPIClient.h"

namespace Shared::API {

// Fetches one master file and hands on its "gameMaster" object. Anything that is not a well-formed master
// file (no zip, a wrong scramble byte, bad UTF-8, bad JSON, an empty document, no "gameMaster") goes the
// failure path, with the reason kept in LastError.
class MasterAPIClient : public BaseAPIClient {
public:
    using NodeCallback = std::function<void(const nlohmann::json& gameMaster)>;

    // The node lives only for the duration of the callback.
    Engine::Routine Get(std::string url, NodeCallback onSuccess, FailCallback onFail);

    void OnSuccess(const Engine::WebResult& response) override;
    void OnError(const std::string& message) override;

    // Archive bytes to JSON text, or nothing (with LastError).
    std::optional<std::string> GetUnzipData(const std::vector<std::uint8_t>& bytes);
    std::optional<std::vector<std::uint8_t>> ExtractEntryFromBuffer(const std::vector<std::uint8_t>& bytes);

    // Decodes a whole master file and calls onNode with its "gameMaster" object; false with the reason in
    // error otherwise. The download and the fuzz target share it.
    static bool ReadMasterFile(const std::vector<std::uint8_t>& bytes, std::uint8_t scrambleByte,
                               const NodeCallback& onNode, std::string& error);

    const std::string& LastError() const { return _lastError; }

protected:
    std::size_t MaxBodyBytes() const override;

private:
    NodeCallback _onSuccess;
    FailCallback _onFail;
    std::string _lastError;
};

} // namespace Shared::API

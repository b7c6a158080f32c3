// Fuzz entry of the master-file reader: archive, unscramble, JSON and every table of both groups. The
// one-pass JSON reader is held against the JSON library on every decoded text: both must refuse the same
// texts and, on the rest, give the same tables.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "data/api/MasterAPIClient.h"
#include "data/api/MasterDocument.h"
#include "data/api/MasterFileCodec.h"
#include "data/model/GameMasterModel.h"
#include "data/model/VersionMasterModel.h"

namespace {
void CheckAgainstLibrary(const std::string& text, bool readerOk, const Shared::API::MasterDocument& doc) {
    auto dom = nlohmann::json::parse(text, nullptr, false);
    bool libraryOk =
        !dom.is_discarded() && dom.is_object() && dom.contains("gameMaster") && dom["gameMaster"].is_object();
    bool same = libraryOk == readerOk;
    if (same && readerOk)
        same =
            Shared::API::MasterDocument::FromJson(dom["gameMaster"]).ToJson().dump() == doc.ToJson().dump();
    if (!same) {
        std::fprintf(stderr, "the JSON reader disagrees with the library on: %s\n", text.c_str());
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto scramble = static_cast<std::uint8_t>(AppSettings::BuildDefaults().MasterScrambleByte);
    std::vector<std::uint8_t> bytes(data, data + size);
    Shared::API::MasterDocument doc;
    std::string error;
    bool ok = Shared::API::MasterAPIClient::ReadMasterDocument(bytes, scramble, doc, error);
    if (auto decoded = Shared::API::MasterFileCodec::Decode(bytes, scramble); decoded.Json)
        CheckAgainstLibrary(*decoded.Json, ok, doc);
    if (ok) {
        Shared::Database::VersionMasterModel version;
        Shared::Database::GameMasterModel game;
        std::string tableError;
        version.CacheFromDocument(doc, tableError);
        game.CacheFromDocument(doc, tableError);
    }
    return 0;
}

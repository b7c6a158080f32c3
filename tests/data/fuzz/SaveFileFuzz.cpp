// Fuzz entry of the tagged save format, which the key file, the save file and the preferences all use: a
// damaged file loads what is sound in it and says what is not; what loaded is written back and reads again
// the same; the damaged original is kept aside, byte for byte; the key file's reader answers or explains.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/resource/SaveStoreUtility.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "tests/data/fuzz/TextFuzzTarget.h"

namespace TextFuzzTarget {
const char* const Name = "fuzz_save_file";

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = {
        R"({"format": "kel.save", "version": 1, "entries": {
            "DBKey": {"type": "string", "value": "development-database-passphrase"},
            "ServerTimeKey": {"type": "string", "value": "0123456789abcdef"},
            "count": {"type": "int", "value": -2147483648}, "seen": {"type": "long", "value": 1700000000123},
            "volume": {"type": "float", "value": 0.75}, "ratio": {"type": "double", "value": 1e-300},
            "tutorial_done": {"type": "bool", "value": true}, "name": {"type": "string", "value": "テキスト😀"}}})",
        R"({"format": "kel.save", "version": 1, "entries": {}})",
        R"({"format": "kel.save", "version": 2, "entries": {}})",
        R"({"format": "kel.save", "version": 1, "entries": {"a": {"type": "int", "value": 1.5}}})",
        "",
        "{}",
        "[]"};
    // The key file the app ships.
    std::ifstream packaged(std::string(KEL_SOURCE_DIR) + "/assets/Data/Data.bytes", std::ios::binary);
    std::ostringstream text;
    text << packaged.rdbuf();
    seeds.push_back(text.str());
    return seeds;
}
} // namespace TextFuzzTarget

namespace {
using Engine::SaveFile;
using TextFuzzTarget::Fail;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every entry read through every typed accessor; a wrong type is an error, never a crash.
void ReadEveryWay(const SaveFile& file) {
    for (const auto& key : file.Keys()) {
        if (!file.TypeOf(key))
            Fail("a listed key has no type: " + key, "");
        (void)file.TryGetInt(key);
        (void)file.TryGetLong(key);
        (void)file.TryGetFloat(key);
        (void)file.TryGetDouble(key);
        (void)file.TryGetBool(key);
        (void)file.TryGetString(key);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);

    // In memory: what loaded (all of a sound file, the sound part of a damaged one) survives a round trip.
    SaveFile parsed;
    auto status = parsed.Parse(input);
    if (!status && status.Error().empty())
        Fail("a refused file without a reason", input);
    ReadEveryWay(parsed);
    std::string written = parsed.Serialize();
    SaveFile again;
    if (auto back = again.Parse(written); !back)
        Fail("what loaded does not read back: " + back.Error(), input);
    if (again.Serialize() != written)
        Fail("what loaded changes on a round trip", input);

    // On disk, as a start reads them: the save file (kept aside when damaged), the key file, preferences.
    const auto& folder = TextFuzzTarget::ScratchFolder();
    auto path = folder / SaveFile::DefaultFileName;
    std::error_code ec;
    std::filesystem::remove(folder / "save.json.damaged", ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << input;
    auto file = SaveFile::Open(path);
    if (file.LoadStatus().Ok() != status.Ok())
        Fail("the file reads differently from disk", input);
    file.SetInt("fuzz_written", 1);
    if (auto saved = file.Save(); !saved)
        Fail("a loaded file cannot be saved: " + saved.Error(), input);
    if (!status && ReadAll(folder / "save.json.damaged") != input)
        Fail("the damaged file was not kept aside as it was", input);
    auto reloaded = SaveFile::Open(path);
    if (!reloaded.LoadStatus() ||
        reloaded.Keys().size() != parsed.Keys().size() + !parsed.Has("fuzz_written"))
        Fail("the saved file does not hold what loaded", input);

    auto keyFile = folder / SaveStoreUtility::KeyFileName;
    std::ofstream(keyFile, std::ios::binary | std::ios::trunc) << input;
    auto key = SaveStoreUtility::ReadKeyFileTag(keyFile, SaveStoreUtility::DBKeyTag);
    if (key.Ok() != parsed.TryGetString(SaveStoreUtility::DBKeyTag).Ok())
        Fail("the key file reader and the format disagree", input);
    if (!key.Ok() && key.Error().empty())
        Fail("a key file error without a reason", input);

    auto prefsPath = folder / Engine::Preferences::DefaultFileName;
    std::ofstream(prefsPath, std::ios::binary | std::ios::trunc) << input;
    Engine::Preferences prefs(prefsPath);
    for (const auto& k : parsed.Keys()) {
        (void)prefs.GetInt(k, 7);
        (void)prefs.GetFloat(k, 0.5f);
        (void)prefs.GetString(k, "d");
    }
    if (auto set = prefs.SetInt("fuzz_pref", 3); !set)
        Fail("preferences from this file cannot be written: " + set.Error(), input);
    if (Engine::Preferences(prefsPath).GetInt("fuzz_pref", 0) != 3)
        Fail("a written preference did not read back", input);
    return 0;
}

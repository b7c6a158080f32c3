// A small deterministic fuzz driver (the compiler here has no libFuzzer): mutates seed master files for a
// bounded time and feeds each result to LLVMFuzzerTestOneInput. Three kinds of mutation: raw archive
// bytes, bytes of the unscrambled JSON text (re-packed), and edits of the JSON tables (re-packed).
//   fuzz_master_reader [--seconds N] [--seed S] <seed files or folders>...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "data/api/MasterFileCodec.h"
#include "tests/data/fuzz/Mutations.h"
#include "tools/masterdata/MasterPacker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
using Bytes = std::vector<std::uint8_t>;
using FuzzMutations::MutateBytes;
using FuzzMutations::RandomValue;
using nlohmann::json;
using Shared::API::MasterFileCodec;

std::uint8_t Scramble() {
    return static_cast<std::uint8_t>(AppSettings::BuildDefaults().MasterScrambleByte);
}

// Scrambled text in an archive; text that is no longer UTF-8 goes in as it is.
Bytes Repack(const std::string& text) {
    auto scrambled = MasterFileCodec::XorUtf16Units(text, Scramble());
    return MasterFileCodec::Zip({{"master.json", scrambled ? *scrambled : text}});
}

void MutateTables(json& doc, std::mt19937_64& rng) {
    if (!doc.is_object() || !doc.contains("gameMaster") || !doc["gameMaster"].is_object() ||
        doc["gameMaster"].empty())
        return;
    auto& gm = doc["gameMaster"];
    auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; };
    auto it = gm.begin();
    std::advance(it, static_cast<long>(pick(gm.size())));
    json& table = *it;
    if (!table.is_array() || table.empty()) {
        table = RandomValue(rng);
        return;
    }
    size_t r = pick(table.size());
    json& row = table[r];
    switch (pick(7)) {
    case 0:
        if (row.is_array() && !row.empty())
            row[pick(row.size())] = RandomValue(rng);
        break;
    case 1:
        if (row.is_array() && !row.empty())
            row.erase(pick(row.size()));
        break;
    case 2:
        table.erase(r);
        break;
    case 3:
        table.push_back(row);
        break;
    case 4:
        row = RandomValue(rng);
        break;
    case 5:
        table = RandomValue(rng);
        break;
    case 6:
        gm.erase(it);
        break;
    }
}

void AddSeeds(const std::filesystem::path& p, std::vector<Bytes>& seeds) {
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(p, ec))
            if (e.is_regular_file() && e.path().extension() == ".zip")
                AddSeeds(e.path(), seeds);
        return;
    }
    Bytes bytes;
    if (MasterTool::MasterPacker::ReadFile(p, bytes))
        seeds.push_back(std::move(bytes));
}
} // namespace

int main(int argc, char** argv) {
    double seconds = 20;
    std::uint64_t seed = 1;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else
            AddSeeds(a, seeds);
    }
    // Hand-made seeds beside the packed sample files.
    for (
        const char* text :
        {R"({"gameMaster":{"version_info":[["id","min_version_android"],[],[1,"1.0.0"]],
                                "released_master":[["id","app_version","android_master_version"],[],[1,"1.0.0",2]]}})",
         R"({"gameMaster":{"word":[["id","keyword","text"],["int","string","string"],[1,"k","テキスト😀"]]}})",
         "{}", "[]"})
        seeds.push_back(Repack(text));

    std::mt19937_64 rng(seed);
    std::vector<std::string> texts; // the seeds' unscrambled JSON, for the text and table mutations
    for (const auto& s : seeds) {
        LLVMFuzzerTestOneInput(s.data(), s.size());
        auto decoded = MasterFileCodec::Decode(s, Scramble());
        if (decoded.Json)
            texts.push_back(*decoded.Json);
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::uint64_t runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        Bytes input;
        int kind = static_cast<int>(rng() % 3);
        if (kind == 0 || texts.empty()) {
            const Bytes& s = seeds[rng() % seeds.size()];
            std::string raw(s.begin(), s.end());
            MutateBytes(raw, rng);
            input.assign(raw.begin(), raw.end());
        } else if (kind == 1) {
            std::string text = texts[rng() % texts.size()];
            MutateBytes(text, rng);
            input = Repack(text);
        } else {
            auto doc = json::parse(texts[rng() % texts.size()], nullptr, false);
            for (int e = 0, n = 1 + static_cast<int>(rng() % 3); e < n; ++e)
                MutateTables(doc, rng);
            input = Repack(doc.dump());
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
    }
    std::printf("fuzz_master_reader: %llu inputs from %zu seeds in %.0f s, no crash\n",
                static_cast<unsigned long long>(runs), seeds.size(), seconds);
    return seeds.empty() ? 1 : 0;
}

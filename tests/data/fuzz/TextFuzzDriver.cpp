// The fuzz driver of the game's own text files (JSON underneath): mutates the target's seeds for a bounded
// time, by raw bytes and by edits of the parsed document, and feeds each result to LLVMFuzzerTestOneInput.
// A crash or a sanitizer report fails the run; targets abort on an outcome that breaks their rules.
//   fuzz_<target> [--seconds N] [--seed S] [seed files]...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/data/fuzz/Mutations.h"
#include "tests/data/fuzz/TextFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
void Feed(const std::string& text) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
} // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    std::uint64_t seed = 1;
    std::vector<std::string> seeds = TextFuzzTarget::Seeds();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::ifstream in(a, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "%s: cannot read seed %s\n", TextFuzzTarget::Name, a.c_str());
                return 1;
            }
            std::ostringstream text;
            text << in.rdbuf();
            seeds.push_back(text.str());
        }
    }
    if (seeds.empty())
        return 1;
    std::mt19937_64 rng(seed);
    std::vector<nlohmann::json> docs; // the seeds that parse, for the structural edits
    for (const auto& s : seeds) {
        Feed(s);
        auto doc = nlohmann::json::parse(s, nullptr, false);
        if (!doc.is_discarded())
            docs.push_back(std::move(doc));
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::uint64_t runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        std::string input;
        if (docs.empty() || rng() % 2 == 0) {
            input = seeds[rng() % seeds.size()];
            FuzzMutations::MutateBytes(input, rng);
        } else {
            auto doc = docs[rng() % docs.size()];
            for (int e = 0, n = 1 + static_cast<int>(rng() % 4); e < n; ++e)
                FuzzMutations::MutateJson(doc, rng);
            input = doc.dump(rng() % 2 ? 2 : -1);
            if (rng() % 4 == 0) // a structural edit followed by damage
                FuzzMutations::MutateBytes(input, rng);
        }
        Feed(input);
        ++runs;
    }
    std::printf("%s: %llu inputs from %zu seeds in %.0f s, no crash\n", TextFuzzTarget::Name,
                static_cast<unsigned long long>(runs), seeds.size(), seconds);
    return 0;
}

// masterdata: packs the readable master sources into the host layout the game downloads, and unpacks a
// host file for reading.
//   masterdata pack <source-dir> <host-root> [--scramble N] [--stamp FILE]
//   masterdata unpack <file> [--scramble N]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/settings/AppSettings.h"
#include "tools/masterdata/MasterPacker.h"

namespace {
// Returns the exit code for wrong usage, so main can return the call directly; 1 is kept for a
// pack or unpack that failed.
int Usage() {
    std::fprintf(stderr, "usage: masterdata pack <source-dir> <host-root> [--scramble N] [--stamp FILE]\n"
                         "       masterdata unpack <file> [--scramble N]\n");
    return 2;
}
// One table row per line, so a file reads like the sheet it came from.
void PrintDocument(const nlohmann::ordered_json& doc) {
    // A document without a "gameMaster" object is still printed, as plain indented JSON, instead
    // of being refused.
    const auto* tables =
        doc.contains("gameMaster") && doc["gameMaster"].is_object() ? &doc["gameMaster"] : nullptr;
    if (!tables) {
        std::cout << doc.dump(2) << "\n";
        return;
    }
    std::cout << "{\"gameMaster\": {\n";
    size_t t = 0;
    for (const auto& [name, rows] : tables->items()) {
        std::cout << "  \"" << name << "\": ";
        if (rows.is_array() && !rows.empty()) {
            // The separator goes before each row: the first opens the bracket, later ones add the
            // comma, so no comma trails the last row.
            for (size_t r = 0; r < rows.size(); ++r)
                std::cout << (r ? ",\n    " : "[\n    ") << rows[r].dump();
            std::cout << "\n  ]";
        } else {
            std::cout << rows.dump();
        }
        // `t` counts the tables already printed, so the last one gets no comma.
        std::cout << (++t < tables->size() ? ",\n" : "\n");
    }
    std::cout << "}}\n";
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int scramble = AppSettings::BuildDefaults().MasterScrambleByte;
    std::string stamp;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        // Options may stand anywhere among the arguments. One with no value after it is not
        // matched here and lands in `positional`.
        if (args[i] == "--scramble" && i + 1 < args.size()) {
            char* end = nullptr;
            long v = std::strtol(args[++i].c_str(), &end, 10);
            // Trailing text such as "12x" is refused, and so is 256, which the cast to one byte
            // below would turn into 0.
            if (*end != '\0' || v < 0 || v > 255)
                return Usage();
            scramble = static_cast<int>(v);
        } else if (args[i] == "--stamp" && i + 1 < args.size()) {
            stamp = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.empty())
        return Usage();
    MasterTool::MasterPacker packer(static_cast<std::uint8_t>(scramble));
    std::string error;
    if (positional[0] == "pack" && positional.size() == 3) {
        std::vector<std::filesystem::path> written;
        if (!packer.Pack(positional[1], positional[2], error, &written)) {
            std::fprintf(stderr, "masterdata: %s\n", error.c_str());
            return 1;
        }
        std::printf("masterdata: %zu files written under %s\n", written.size(), positional[2].c_str());
        // Reached only after a complete pack, so a failed run leaves an existing stamp file as it
        // was.
        if (!stamp.empty())
            std::ofstream(stamp) << written.size() << "\n";
        return 0;
    }
    if (positional[0] == "unpack" && positional.size() == 2) {
        std::vector<std::uint8_t> bytes;
        nlohmann::ordered_json doc;
        // ReadFile sets no reason, so an empty `error` in the message below stands for a read
        // failure; Decode runs only when the read worked.
        if (!MasterTool::MasterPacker::ReadFile(positional[1], bytes) || !packer.Decode(bytes, doc, error)) {
            std::fprintf(stderr, "masterdata: %s\n", error.empty() ? "cannot read the file" : error.c_str());
            return 1;
        }
        PrintDocument(doc);
        return 0;
    }
    return Usage();
}

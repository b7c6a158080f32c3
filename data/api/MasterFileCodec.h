#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Shared::API {

// The form of a master file on the host: a zip archive whose first entry holds UTF-8 text in which every
// UTF-16 code unit was XORed with the scramble byte; unscrambled, the text is the JSON document. The game
// decodes, the master-data tool encodes. Sizes are capped so a hostile archive cannot exhaust memory.
class MasterFileCodec {
public:
    static constexpr std::size_t MaxBodyBytes = 32u << 20;  // a downloaded archive
    static constexpr std::size_t MaxEntryBytes = 64u << 20; // its unpacked payload

    struct Decoded {
        std::optional<std::string> Json; // UTF-8 JSON text
        std::string Error;
    };

    // The first entry's bytes (looked up again by its name, so it must sit at the archive's root).
    static std::optional<std::vector<std::uint8_t>>
    ExtractEntryFromBuffer(const std::vector<std::uint8_t>& zip, std::string& error);
    // Every UTF-16 code unit of UTF-8 text XORed with the scramble byte (its own inverse); nothing when the
    // text is not valid UTF-8.
    static std::optional<std::string> XorUtf16Units(std::string_view utf8, std::uint8_t scrambleByte);
    // Archive bytes to JSON text.
    static Decoded Decode(const std::vector<std::uint8_t>& zip, std::uint8_t scrambleByte);
    // JSON text to archive bytes with one entry named `entryName`; empty on failure.
    static std::vector<std::uint8_t> Encode(std::string_view json, std::uint8_t scrambleByte,
                                            const std::string& entryName);
    // An archive of the given entries, byte for byte; empty on failure.
    static std::vector<std::uint8_t> Zip(const std::vector<std::pair<std::string, std::string>>& entries);
};

} // namespace Shared::API

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The store's receipt text: {"Payload": "<text>", ...}, whose Payload is itself {"json": "...",
// "signature": "..."}. Both reads take any text and give nothing for one that is not such a record.
struct DecodedWReceipt {
    std::string Payload;

    // Nothing for text that is not a JSON record or lacks a text Payload.
    static std::optional<DecodedWReceipt> Read(std::string_view text) noexcept;
};

struct DecodedPayload {
    std::string json;
    std::string signature; // "" when the payload carries none

    // Nothing for text that is not a JSON record or lacks a text "json".
    static std::optional<DecodedPayload> Read(std::string_view text) noexcept;
};

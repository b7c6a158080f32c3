/*
 * Unpacks a store receipt in two steps: DecodedWReceipt::Read takes out the Payload text, and that
 * text is the input for DecodedPayload::Read. Both share ParseRecord and TextMember, and both turn
 * failure into an empty optional.
 */
#include "shop_services/analytics/DecodedReceipt.h"

#include <nlohmann/json.hpp>

namespace {
// The record in `text`, or a discarded value; parsing never throws here.
nlohmann::json ParseRecord(std::string_view text) {
    if (text.empty())
        return nlohmann::json(nlohmann::json::value_t::discarded);
    auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // Valid JSON that is not an object, such as "[1]" or "12", is given the same discarded value
    // as malformed text, so callers test one condition.
    if (root.is_discarded() || !root.is_object())
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return root;
}

// The pointer leads into the record and is valid only while that lives, so the Read methods copy
// the string before returning. A missing member and a non-text one both give null.
const std::string* TextMember(const nlohmann::json& record, const char* name) {
    auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}
} // namespace

std::optional<DecodedWReceipt> DecodedWReceipt::Read(std::string_view text) noexcept {
    try {
        auto record = ParseRecord(text);
        if (record.is_discarded())
            return std::nullopt;
        const auto* payload = TextMember(record, "Payload");
        if (!payload)
            return std::nullopt;
        return DecodedWReceipt{*payload};
    } catch (const std::exception&) {
        return std::nullopt; // out of memory on a huge text: treated as unreadable
    }
}

std::optional<DecodedPayload> DecodedPayload::Read(std::string_view text) noexcept {
    try {
        auto record = ParseRecord(text);
        if (record.is_discarded())
            return std::nullopt;
        const auto* json = TextMember(record, "json");
        if (!json)
            return std::nullopt;
        const auto* signature = TextMember(record, "signature");
        // A missing signature is accepted and becomes "", whereas a missing "json" rejects the
        // whole payload.
        return DecodedPayload{*json, signature ? *signature : std::string{}};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

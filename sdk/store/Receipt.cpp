/*
 * Builds the receipt and purchase texts of a simulated purchase. BuildPurchaseData makes the
 * record, SimulatedSignature signs its exact text, and BuildReceipt wraps both, leaving out or
 * spoiling one part when another form is asked for.
 */
#include "sdk/store/Receipt.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace Sdk {

const char* ToString(ReceiptForm form) {
    switch (form) {
    case ReceiptForm::Valid:
        return "Valid";
    case ReceiptForm::NotJson:
        return "NotJson";
    case ReceiptForm::NoPayload:
        return "NoPayload";
    case ReceiptForm::PayloadNotJson:
        return "PayloadNotJson";
    case ReceiptForm::NoSignature:
        return "NoSignature";
    case ReceiptForm::Empty:
        return "Empty";
    }
    return "?";
}

// JSON is nested as text: the record is a string inside the payload, whose dump is again a string
// in the receipt. A reader has to parse three times.
std::string BuildReceipt(const ReceiptFields& fields, ReceiptForm form) {
    if (form == ReceiptForm::Empty)
        return "";
    if (form == ReceiptForm::NotJson)
        return "receipt:" + fields.TransactionId;
    nlohmann::json payload = {{"json", fields.PurchaseData}};
    if (form != ReceiptForm::NoSignature)
        payload["signature"] = fields.Signature;
    nlohmann::json receipt = {{"Store", fields.Store}, {"TransactionID", fields.TransactionId}};
    // The key has no quotes and the brace is never closed by this code, so a JSON parser refuses
    // the payload while the receipt around it still parses.
    if (form == ReceiptForm::PayloadNotJson)
        receipt["Payload"] = "{json:" + fields.PurchaseData;
    else if (form != ReceiptForm::NoPayload)
        receipt["Payload"] = payload.dump();
    return receipt.dump();
}

std::string BuildPurchaseData(const std::string& orderId, const std::string& packageName,
                              const std::string& productId, std::int64_t purchaseTimeMs, bool pending) {
    // The token follows from the order id: order "A1" gives "token.A1".
    nlohmann::json data = {{"orderId", orderId},
                           {"packageName", packageName},
                           {"productId", productId},
                           {"purchaseTime", purchaseTimeMs},
                           {"purchaseState", pending ? 4 : 0},
                           {"purchaseToken", "token." + orderId},
                           {"quantity", 1},
                           {"acknowledged", false}};
    return data.dump();
}

std::string SimulatedSignature(const std::string& purchaseData) {
    // FNV-1a: stable across runs, unlike std::hash.
    std::uint64_t h = 1469598103934665603ull;
    // Unsigned bytes keep characters above 127 from being sign-extended, and the unsigned product
    // wraps at 64 bits.
    for (unsigned char c : purchaseData) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "SIM%016llx", static_cast<unsigned long long>(h));
    return buf;
}

} // namespace Sdk

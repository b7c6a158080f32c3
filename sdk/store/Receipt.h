#pragma once

#include <cstdint>
#include <string>

namespace Sdk {

// The store's receipt text:
//   {"Store": "...", "TransactionID": "...", "Payload": "<text>"}
// where Payload is itself JSON text {"json": "<purchase data>", "signature": "<text>"}. The malformed forms
// exist so tests can feed the game receipts it must survive.
enum class ReceiptForm {
    Valid,
    NotJson,        // the receipt is not JSON at all
    NoPayload,      // the record lacks Payload
    PayloadNotJson, // Payload is text that is not JSON
    NoSignature,    // Payload lacks its signature
    Empty,          // an empty text
};
const char* ToString(ReceiptForm form);

struct ReceiptFields {
    std::string Store;
    std::string TransactionId;
    std::string PurchaseData; // the purchase record the signature covers
    std::string Signature;
};

std::string BuildReceipt(const ReceiptFields& fields, ReceiptForm form = ReceiptForm::Valid);

// The purchase record of a transaction, as JSON text.
std::string BuildPurchaseData(const std::string& orderId, const std::string& packageName,
                              const std::string& productId, std::int64_t purchaseTimeMs, bool pending);
// A stand-in signature: deterministic for the same data.
std::string SimulatedSignature(const std::string& purchaseData);

} // namespace Sdk

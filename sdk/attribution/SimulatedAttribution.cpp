/*
 * Records attribution calls in memory and answers none of them. GetInstance notes whether a key
 * was given and returns this same object, and Connect turns that note into the connected state.
 * Events and transactions are stored whether or not the service is connected.
 */
#include "sdk/attribution/SimulatedAttribution.h"

namespace Sdk {

IAttribution& SimulatedAttribution::GetInstance(const std::string& apiKey) {
    _log.Add("GetInstance", {MaskId(apiKey)});
    // The last call wins: an empty key after a non-empty one clears the flag.
    _hasKey = !apiKey.empty();
    return *this;
}

void SimulatedAttribution::Connect() {
    _log.Add("Connect");
    // Takes the flag as it is now, so Connect before GetInstance stays unconnected until Connect
    // is called again.
    _connected = _hasKey;
}

void SimulatedAttribution::SubscribeAdImpressions() {
    _log.Add("SubscribeAdImpressions");
    _impressions.Subscribe(_log);
}

void SimulatedAttribution::SendEvent(const std::string& name) {
    _log.Add("SendEvent", {name});
    _events.push_back(name);
}

void SimulatedAttribution::Transaction(const std::string& productId, const std::string& currencyCode,
                                       int quantity, double unitPrice,
                                       const std::optional<std::string>& transactionId,
                                       const std::string& receipt, const std::string& signature) {
    // The receipt and signature are purchase proofs, not keys, but long: the log notes their length only.
    _log.Add("Transaction",
             {productId, currencyCode, LogArg(quantity), LogArg(unitPrice),
              transactionId ? *transactionId : "null", "receipt[" + std::to_string(receipt.size()) + "]",
              "signature[" + std::to_string(signature.size()) + "]"});
    // Unlike the log entry, this record holds the full receipt and signature.
    _transactions.push_back(
        {productId, currencyCode, quantity, unitPrice, transactionId, receipt, signature});
}

} // namespace Sdk

/*
 * Declares an in-memory attribution service and the record it keeps per purchase. Reported events
 * and transactions are kept in call order and read back through const accessors. The connected
 * state needs two calls in order: GetInstance with a non-empty key, then Connect.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/ImpressionRecorder.h"
#include "sdk/attribution/IAttribution.h"
#include "sdk/core/CallLog.h"

namespace Sdk {

// Transaction fills the members by position, so reordering the strings here would still compile
// but put values in the wrong fields.
struct AttributionTransaction {
    std::string ProductId;
    std::string CurrencyCode;
    int Quantity = 0;
    double UnitPrice = 0.0;
    // Absent differs from an empty string: the log shows "null" for the first and a blank for the
    // second.
    std::optional<std::string> TransactionId;
    std::string Receipt;
    std::string Signature;
};

// Records what the game reports; nothing answers. The API key appears in the log masked.
class SimulatedAttribution final : public IAttribution {
public:
    using Interface = IAttribution;

    IAttribution& GetInstance(const std::string& apiKey) override;
    void Connect() override;
    void SubscribeAdImpressions() override;
    void SendEvent(const std::string& name) override;
    void Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                     double unitPrice, const std::optional<std::string>& transactionId,
                     const std::string& receipt, const std::string& signature) override;

    const CallLog& Log() const { return _log; }
    bool IsConnected() const { return _connected; }
    const std::vector<std::string>& Events() const { return _events; }
    const std::vector<AttributionTransaction>& Transactions() const { return _transactions; }
    const std::vector<AdImpression>& Impressions() const { return _impressions.Impressions(); }

private:
    CallLog _log{"Sdk.Attribution"};
    // Set by GetInstance and read by Connect; the key itself is not stored.
    bool _hasKey = false;
    bool _connected = false;
    std::vector<std::string> _events;
    std::vector<AttributionTransaction> _transactions;
    ImpressionRecorder _impressions;
};

} // namespace Sdk

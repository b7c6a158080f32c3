#pragma once

#include <optional>
#include <string>

namespace Sdk {

// The install-attribution SDK.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    // The SDK's instance for an API key; the calls below go to it.
    virtual IAttribution& GetInstance(const std::string& apiKey) = 0;
    virtual void Connect() = 0;
    // Reports the ad-mediation SDK's impressions from now on.
    virtual void SubscribeAdImpressions() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    // A purchase; the transaction id is absent on Android, where the signature is given instead.
    virtual void Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                             double unitPrice, const std::optional<std::string>& transactionId,
                             const std::string& receipt, const std::string& signature) = 0;
};

} // namespace Sdk

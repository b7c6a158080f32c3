#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

struct SettingsReport {
    bool FileFound = false;
    std::vector<std::string> Errors; // one line per value that was refused
    bool Ok() const { return Errors.empty(); }
};

// The desktop's controls of the simulated services, from a small JSON file in the data folder. Every key is
// optional; without the file the defaults hold: everything succeeds after a short delay. Sections and keys:
//   "ads":              initDelay, initNever, loadDelay, showDelay, adSeconds, revenue, rewardLabel,
//                       rewardAmount, interstitialFill / rewardedFill ("Loaded", "Failed", "Never"),
//                       failCode, interstitialOutcome ("Watched", "DisplayFailed"),
//                       rewardedOutcome ("WatchedToEnd", "ClosedEarly", "DisplayFailed")
//   "productAnalytics": remoteConfig {key: text}, remoteConfigDelay (seconds, null: never), variantId
//   "cloud":            dependencies ("Available", "UnavailableMissing", ...), fetch ("Success", "Failure",
//                       "Throttled"), remote {key: text}, delay
//   "store":            servicesInit, connect ("Ok", "Fail", "Never"), connectDelay, purchaseDelay,
//                       restoreDelay, purchaseOutcome ("Success", "Deferred", "Cancelled",
//                       "CancelledButPaid", "Failed"), failureReason, restoreFails, redeliverOwned,
//                       listUnknownProducts, catalogue [{id, price (text, "1.99"), currency, priceString,
//                       title, available}], accountFile (relative to this file's folder)
//   "review":           requestError, launchError ("None", "ServiceUnavailable", ...), frames
//   "platform":         timeZoneId, network ("Wifi", "Carrier", "None"), deviceModel, advertisingId,
//                       advertisingIdError
//   "tracking":         status, answer (status names: "AUTHORIZED", "DENIED", "OTHER", any other text),
//                       answerDelay, answerNever, trackingId, osVersion, settingsPage
// Settings go to the active services that are the simulated ones; a value of the wrong kind is reported and
// skipped, the rest still applies.
class SimulationSettings {
public:
    static constexpr const char* FileName = "sdk_settings.json";

    static SettingsReport ApplyFile(const std::filesystem::path& path);
    static SettingsReport ApplyText(std::string_view text, const std::filesystem::path& baseFolder);
};

} // namespace Sdk

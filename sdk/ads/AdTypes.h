#pragma once

#include <string>

#include "sdk/core/Signal.h"

namespace Sdk {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded };
const char* ToString(AdFormat format);

enum class AdViewPosition { BottomCenter, Centered };

// One ad impression with the revenue it earned, reported to every impression subscriber.
struct AdImpression {
    std::string AdUnitId;
    AdFormat Format = AdFormat::Interstitial;
    double Revenue = 0.0;
};

// Error codes of load and display failures. The game passes them on without reading them.
namespace AdErrorCode {
inline constexpr int NoFill = 204;
inline constexpr int NetworkError = -1009;
inline constexpr int NotInitialized = -5601;
inline constexpr int NotReady = -24;
inline constexpr int AlreadyShowing = -23;
inline constexpr int DisplayFailed = -4205;
} // namespace AdErrorCode

// Events of a full-screen ad kind, for every unit of that kind; each carries the unit id.
struct FullScreenAdEvents {
    Signal<const std::string&> Loaded;
    Signal<const std::string&, int> LoadFailed;
    Signal<const std::string&> Displayed;
    Signal<const std::string&> Clicked;
    Signal<const std::string&> Hidden;
    Signal<const std::string&, int> DisplayFailed;
};

struct RewardedAdEvents : FullScreenAdEvents {
    Signal<const std::string&> RevenuePaid;
    // (unit id, reward label, amount)
    Signal<const std::string&, const std::string&, int> RewardReceived;
};

} // namespace Sdk

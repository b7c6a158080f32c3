/*
 * Keeps one lazily made implementation per interface in a function-local static, and hands it out
 * by reference. Get fills an empty slot with the simulated type that SimulatedOf names, Install
 * overwrites the slot, and Reset empties the slots used so far. A reference from Get is valid only
 * until the next Install or Reset of that interface, so callers should ask again instead of
 * keeping it.
 */
#include "sdk/Services.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "sdk/attribution/SimulatedAttribution.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "sdk/haptics/SimulatedHaptics.h"
#include "sdk/notifications/SimulatedLocalNotifications.h"
#include "sdk/platform/SimulatedAudioOutput.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "sdk/review/SimulatedReview.h"
#include "sdk/store/SimulatedStore.h"
#include "sdk/tracking/SimulatedTrackingAuthorization.h"

namespace Sdk {

namespace {

// Left undefined for the general case, so an interface without a simulated type fails to compile
// in Get.
template <typename I> struct SimulatedOf;
template <> struct SimulatedOf<IAdMediation> { using Type = SimulatedAdMediation; };
template <> struct SimulatedOf<IProductAnalytics> { using Type = SimulatedProductAnalytics; };
template <> struct SimulatedOf<ICloudServices> { using Type = SimulatedCloudServices; };
template <> struct SimulatedOf<IAttribution> { using Type = SimulatedAttribution; };
template <> struct SimulatedOf<IStore> { using Type = SimulatedStore; };
template <> struct SimulatedOf<IReview> { using Type = SimulatedReview; };
template <> struct SimulatedOf<ILocalNotifications> { using Type = SimulatedLocalNotifications; };
template <> struct SimulatedOf<IPlatform> { using Type = SimulatedPlatform; };
template <> struct SimulatedOf<IAudioOutput> { using Type = SimulatedAudioOutput; };
template <> struct SimulatedOf<IHaptics> { using Type = SimulatedHaptics; };
template <> struct SimulatedOf<ITrackingAuthorization> { using Type = SimulatedTrackingAuthorization; };

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// The first call for an interface adds its reset action, before Get constructs the service. If
// that constructor uses another service, the other one registers later and is therefore reset
// earlier.
template <typename I> std::unique_ptr<I>& Slot() {
    static std::unique_ptr<I> slot;
    static bool registered = false;
    if (!registered) {
        // Stays true after a Reset, so making a service again does not add a second action.
        registered = true;
        Resets().push_back([] { Slot<I>().reset(); });
    }
    return slot;
}

} // namespace

template <typename I> I& Services::Get() {
    auto& slot = Slot<I>();
    if (!slot)
        slot = std::make_unique<typename SimulatedOf<I>::Type>();
    return *slot;
}

// Destroys the previous implementation. Installing null leaves the slot empty, and the next Get
// makes the simulated one.
template <typename I> void Services::Install(std::unique_ptr<I> implementation) {
    Slot<I>() = std::move(implementation);
}

void Services::Reset() {
    // Newest first, so a service made by another's first use goes before it.
    auto& resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
}

// Aborts because Simulated returns a reference and has no object of the requested type to give.
void Services::NotSimulated(const char* what) {
    Engine::Log::Error(std::string("sdk: the active service is not the simulated one: ") + what);
    std::abort();
}

bool DeviceIsOnline() {
    return Services::Platform().InternetReachability() != NetworkReachability::None;
}

// The template bodies live in this source file, so each interface must be instantiated here for
// other files to link; a new service needs a line below and a SimulatedOf entry.
#define SDK_SERVICE(I)                                                                                       \
    template I& Services::Get<I>();                                                                          \
    template void Services::Install<I>(std::unique_ptr<I>);
SDK_SERVICE(IAdMediation)
SDK_SERVICE(IProductAnalytics)
SDK_SERVICE(ICloudServices)
SDK_SERVICE(IAttribution)
SDK_SERVICE(IStore)
SDK_SERVICE(IReview)
SDK_SERVICE(ILocalNotifications)
SDK_SERVICE(IPlatform)
SDK_SERVICE(IAudioOutput)
SDK_SERVICE(IHaptics)
SDK_SERVICE(ITrackingAuthorization)
#undef SDK_SERVICE

} // namespace Sdk

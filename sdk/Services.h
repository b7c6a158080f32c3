#pragma once

#include <memory>
#include <typeinfo>

namespace Sdk {

class IAdMediation;
class IProductAnalytics;
class ICloudServices;
class IAttribution;
class IStore;
class IReview;
class ILocalNotifications;
class IPlatform;
class IAudioOutput;
class IHaptics;
class ITrackingAuthorization;

// Where the game finds the device services: one active implementation of each interface for the process,
// the simulated one unless another was installed. Made on first use; Reset drops them all (tests).
class Services {
public:
    static IAdMediation& Ads() { return Get<IAdMediation>(); }
    static IProductAnalytics& ProductAnalytics() { return Get<IProductAnalytics>(); }
    static ICloudServices& Cloud() { return Get<ICloudServices>(); }
    static IAttribution& Attribution() { return Get<IAttribution>(); }
    static IStore& Store() { return Get<IStore>(); }
    static IReview& Review() { return Get<IReview>(); }
    static ILocalNotifications& Notifications() { return Get<ILocalNotifications>(); }
    static IPlatform& Platform() { return Get<IPlatform>(); }
    static IAudioOutput& Audio() { return Get<IAudioOutput>(); }
    static IHaptics& Haptics() { return Get<IHaptics>(); }
    static ITrackingAuthorization& Tracking() { return Get<ITrackingAuthorization>(); }

    // The active implementation of interface I (made on first use).
    template <typename I> static I& Get();
    // Replaces the active implementation of I.
    template <typename I> static void Install(std::unique_ptr<I> implementation);
    // The active implementation as the simulated type S (S::Interface names its interface), for tests and
    // the desktop settings to script; aborts with a message when another implementation is active.
    template <typename S> static S& Simulated();

    // Drops every implementation; the next use makes fresh simulated ones.
    static void Reset();

private:
    [[noreturn]] static void NotSimulated(const char* what);
};

template <typename S> S& Services::Simulated() {
    auto* s = dynamic_cast<S*>(&Get<typename S::Interface>());
    if (!s)
        NotSimulated(typeid(S).name());
    return *s;
}

// Whether the device can reach the internet now (the platform's reachability); the stand-ins ask it before
// each answer that needs the network.
bool DeviceIsOnline();

} // namespace Sdk

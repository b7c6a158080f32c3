#pragma once

#include <functional>
#include <string>

#include "engine/core/Life.h"

namespace Sdk {

// The platform's app-tracking authorisation: the status the user gave, the request for it, the tracking
// identifier and the app's tracking settings page. Statuses are the platform's names ("AUTHORIZED",
// "DENIED", ...), which the game parses itself. A request answers on a later frame and is dropped once its
// owner has gone.
class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;

    // The status as the platform names it now.
    virtual std::string AuthorizationStatus() = 0;
    // Asks the user; onFinished gets the name of the status the platform answers with.
    virtual void RequestAuthorization(Engine::LifeRef owner,
                                      std::function<void(const std::string& status)> onFinished) = 0;
    // The advertising identifier for tracking; "" where the platform gives none.
    virtual std::string TrackingId() = 0;
    // The operating system's version as a number; 0 where the platform has none of this kind.
    virtual float OsVersion() = 0;
    // Opens the app's tracking settings page; false when the platform has none.
    virtual bool OpenTrackingSettings() = 0;
};

} // namespace Sdk

#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/core/CallLog.h"

namespace Sdk {

// How the analytics stand-ins hear the ad SDK's impressions: subscribed once to the active ad-mediation
// service, each impression logged ("AdImpression", unit id masked) and kept.
class ImpressionRecorder {
public:
    // Subscribes on the first call only, so each impression is reported once however often it is asked.
    void Subscribe(CallLog& log);
    const std::vector<AdImpression>& Impressions() const { return _impressions; }

private:
    Engine::LifeOwner _life;
    bool _subscribed = false;
    std::vector<AdImpression> _impressions;
};

} // namespace Sdk

#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/mvvm/Singleton.h"

// Which "Unique_" events have gone out once per install (player_analytics_sent_event).
class AnalyticsSentEventService : public Shared::Singleton<AnalyticsSentEventService> {
public:
    // Reads every stored name.
    void Init();
    bool HasSent(const std::string& eventName) const { return _sentEventsCache.count(eventName) > 0; }
    void Add(const std::string& eventName) { Add(std::vector<std::string>{eventName}); }
    // New names get a row each; the new rows are saved in one write.
    void Add(const std::vector<std::string>& eventNames);

private:
    friend class Shared::Singleton<AnalyticsSentEventService>;
    AnalyticsSentEventService() = default;
    std::set<std::string> _sentEventsCache;
};

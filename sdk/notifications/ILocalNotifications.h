#pragma once

#include <chrono>
#include <string>

namespace Sdk {

// A device-local wall-clock time (no zone), whole seconds.
using LocalTime = std::chrono::local_seconds;

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    LocalTime FireTime{}; // device local time
    int Badge = 0;
};

// Local notifications on notification channels.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Inserts the channel, or replaces the one with the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules a notification on a registered channel; returns its id (positive), or -1 for an unknown
    // channel.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    // The device's local wall clock now, which fire times are read against.
    virtual LocalTime LocalNow() const = 0;
    virtual void CancelAllDisplayed() = 0;
};

} // namespace Sdk

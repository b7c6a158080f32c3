#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/CallLog.h"
#include "sdk/notifications/ILocalNotifications.h"

namespace Sdk {

struct NotificationRecord {
    int Id = 0;
    std::string ChannelId;
    LocalNotification Notification;
};

// Notifications wait in the scheduled list until the device clock reaches their fire time, then move to the
// displayed list (in fire-time order). The device clock stands still at the time AdvanceTo last set; before
// any, it reads the system's local time.
class SimulatedLocalNotifications final : public ILocalNotifications {
public:
    using Interface = ILocalNotifications;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    LocalTime LocalNow() const override { return DeviceNow(); }

    // Sets the device clock to t and shows every notification due by then.
    void AdvanceTo(LocalTime t);
    LocalTime DeviceNow() const;
    // The system's local wall-clock time now.
    static LocalTime SystemLocalNow();

    const CallLog& Log() const { return _log; }
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<NotificationRecord>& Scheduled() const { return _scheduled; }
    const std::vector<NotificationRecord>& Displayed() const { return _displayed; }

private:
    CallLog _log{"Sdk.Notifications"};
    std::vector<NotificationChannel> _channels;
    std::vector<NotificationRecord> _scheduled;
    std::vector<NotificationRecord> _displayed;
    std::optional<LocalTime> _deviceNow;
    int _nextId = 1;
};

} // namespace Sdk

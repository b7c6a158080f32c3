/*
 * Keeps channels and notifications in memory and moves notifications from a scheduled list to a
 * displayed list when its settable clock is advanced. A channel has to be registered before
 * Schedule accepts its id. Passing time shows nothing by itself: only AdvanceTo moves records, so
 * a notification scheduled with a past fire time waits for the next AdvanceTo. Each cancel method
 * empties one of the two lists and leaves the other alone.
 */
#include "sdk/notifications/SimulatedLocalNotifications.h"

#include <algorithm>
#include <ctime>

namespace Sdk {

void SimulatedLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    _log.Add("RegisterChannel", {channel.Id, channel.Name, channel.Description,
                                 std::to_string(static_cast<int>(channel.Importance))});
    auto it = std::find_if(_channels.begin(), _channels.end(), [&](auto& c) { return c.Id == channel.Id; });
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
}

int SimulatedLocalNotifications::Schedule(const LocalNotification& notification,
                                          const std::string& channelId) {
    _log.Add("Schedule", {notification.Title, notification.Text, notification.SmallIcon,
                          std::to_string(notification.FireTime.time_since_epoch().count()),
                          std::to_string(notification.Badge), channelId});
    bool known = std::any_of(_channels.begin(), _channels.end(), [&](auto& c) { return c.Id == channelId; });
    if (!known)
        return -1; // a device shows nothing on a channel that was never registered
    // Ids start at 1 and are used up only by accepted calls; cancelling does not reset the
    // counter.
    int id = _nextId++;
    _scheduled.push_back(NotificationRecord{id, channelId, notification});
    return id;
}

void SimulatedLocalNotifications::CancelAllScheduled() {
    _log.Add("CancelAllScheduled");
    _scheduled.clear();
}

void SimulatedLocalNotifications::CancelAllDisplayed() {
    _log.Add("CancelAllDisplayed");
    _displayed.clear();
}

void SimulatedLocalNotifications::AdvanceTo(LocalTime t) {
    _deviceNow = t;
    std::vector<NotificationRecord> due;
    // Waiting records go to the front and due ones to the back, where a fire time equal to t
    // counts as due. With fire times 5, 12, 8 and t = 10, 12 stays and 5 and 8 leave.
    auto keep = std::stable_partition(_scheduled.begin(), _scheduled.end(),
                                      [t](auto& r) { return r.Notification.FireTime > t; });
    due.assign(std::make_move_iterator(keep), std::make_move_iterator(_scheduled.end()));
    _scheduled.erase(keep, _scheduled.end());
    // Stable, so equal fire times keep their scheduling order.
    std::stable_sort(due.begin(), due.end(),
                     [](auto& a, auto& b) { return a.Notification.FireTime < b.Notification.FireTime; });
    for (auto& r : due)
        _displayed.push_back(std::move(r));
}

LocalTime SimulatedLocalNotifications::DeviceNow() const {
    return _deviceNow ? *_deviceNow : SystemLocalNow();
}

// At two hours ahead of UTC, 10:00 UTC breaks down to 12:00 local, which timegm counts as 12:00
// UTC.
LocalTime SimulatedLocalNotifications::SystemLocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds of the local wall clock counted as if it were UTC.
    std::time_t asUtc = timegm(&local);
    return LocalTime{std::chrono::seconds{static_cast<long long>(asUtc)}};
}

} // namespace Sdk

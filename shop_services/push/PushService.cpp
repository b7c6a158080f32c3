/*
 * Schedules the game's local reminders from the push table and cancels them, using the platform's
 * notification service. SetLocalPush passes each row through AddSchedule to
 * SetAndroidNotification, which builds the notification and hands it over on the channel that
 * SetSubscribe registers. The player's option is read only when scheduling. The appeal flag is
 * separate and lives in the player's info row.
 */
#include "shop_services/push/PushService.h"

#include <chrono>

#include "data/model/DBModel.h"
#include "data/service/PlayerOptionService.h"
#include "sdk/Services.h"
#include "sdk/notifications/ILocalNotifications.h"

void PushService::SetSubscribe(bool IsSubscribe) {
    PlayerOptionService::I().SetNoti(IsSubscribe);
    RegisterChannel(ChannelId, ChannelTitle, ChannelDesc);
}

void PushService::RegisterChannel(const std::string& channelId, const std::string& title,
                                  const std::string& desc) {
    Sdk::NotificationChannel channel;
    channel.Id = channelId;
    channel.Name = title;
    channel.Description = desc;
    channel.Importance = Sdk::NotificationImportance::High;
    Sdk::Services::Notifications().RegisterChannel(channel);
}

void PushService::SetLocalPush() {
    if (!PlayerOptionService::I().Noti())
        return;
    // Scheduling does not cancel earlier reminders, so DeleteLocalPush has to run between two
    // calls or the rows are scheduled again. Each reminder carries badge count 1, not a running
    // total.
    for (const auto& row : Shared::Database::DBModel::I().Game.Push.Values())
        AddSchedule(row->Title, row->Desc, 1, row->Time, ChannelId);
}

void PushService::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                              int elapsedTime, const std::string& channel) {
    SetAndroidNotification(title, message, badgeCount, elapsedTime, channel);
}

void PushService::SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                         int elapsedTime, const std::string& channelId) {
    Sdk::LocalNotification notification;
    notification.Title = title;
    notification.Text = message;
    notification.SmallIcon = "icon_small";
    // The device's local clock, not the game clock (which may carry a server offset).
    auto& notifications = Sdk::Services::Notifications();
    // The delay counts from this call: a row with Time 3600 scheduled at 14:00 local time is due
    // at 15:00.
    notification.FireTime = notifications.LocalNow() + std::chrono::seconds(elapsedTime);
    notification.Badge = badgeCount;
    notifications.Schedule(notification, channelId);
}

void PushService::DeleteLocalPush() {
    auto& notifications = Sdk::Services::Notifications();
    notifications.CancelAllScheduled();
    notifications.CancelAllDisplayed();
}

bool PushService::IsPushOnAppealed() const {
    const auto* row = Shared::Database::DBModel::I().Player.PlayerInfo.Value();
    // Without a player info row the answer is false, the same as for a flag that was never set.
    return row && row->IsPushOnAppealed;
}

void PushService::SetIsPushOnAppealed(bool value) {
    auto& table = Shared::Database::DBModel::I().Player.PlayerInfo;
    // With no row loaded the value is dropped and nothing is saved.
    if (auto* row = table.Value()) {
        row->IsPushOnAppealed = value;
        table.SaveAll();
    }
}

#pragma once

#include <string>

#include "app/mvvm/Singleton.h"

// The reminder notifications: one per row of the master table "push", scheduled when the app goes to the
// background, all cancelled at every start, pause and resume.
class PushService : public Shared::Singleton<PushService> {
public:
    static inline const std::string ChannelId = "orv";
    static inline const std::string ChannelTitle = "Lumen Grove";
    static inline const std::string ChannelDesc = "Lumen Grove";

    // Stores the player's notification option, then registers the channel (whatever the value).
    void SetSubscribe(bool IsSubscribe);
    static void RegisterChannel(const std::string& channelId, const std::string& title,
                                const std::string& desc);
    // While the option is on: one notification per push row, due its Time seconds from now.
    void SetLocalPush();
    static void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                            int elapsedTime, const std::string& channel);
    static void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                       int elapsedTime, const std::string& channelId);
    // Cancels every scheduled, then every shown notification.
    void DeleteLocalPush();
    // The stored player_info.is_push_on_appealed; the setter saves the row at once.
    bool IsPushOnAppealed() const;
    void SetIsPushOnAppealed(bool value);

private:
    friend class Shared::Singleton<PushService>;
    PushService() = default;
};

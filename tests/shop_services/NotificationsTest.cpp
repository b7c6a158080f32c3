// The reminder notifications: one per push row, due its delay after the device's local clock at the
// moment of scheduling, none while the option is off, all gone after a cancel.
#include <gtest/gtest.h>

#include "data/model/DBModel.h"
#include "data/service/PlayerOptionService.h"
#include "sdk/notifications/SimulatedLocalNotifications.h"
#include "shop_services/push/PushService.h"
#include "tests/shop_services/ShopFixture.h"

using namespace std::chrono_literals;

namespace {

// The first row names the columns, the second is empty and the data follows. The delays are in
// seconds: 3600 is one hour, 86400 a day.
constexpr const char* TwoRows = R"({"push": [["id","time","title","desc"], [],
    [1,3600,"Hearts are full","Come back and play"], [2,86400,"A new day","A bonus is waiting"]]})";

class Notifications : public ShopTest::ShopFixture {
protected:
    // The base class has opened the database by now, which Start needs for the option it stores.
    Notifications() : ShopFixture(TwoRows) { Start(); }
    // What every start does: cancel everything, switch the option on, register the channel.
    static void Start() {
        PushService::I().DeleteLocalPush();
        // Also registers the channel, so every test begins with one registration already made.
        PushService::I().SetSubscribe(true);
    }
    static Sdk::SimulatedLocalNotifications& Device() {
        return Sdk::Services::Simulated<Sdk::SimulatedLocalNotifications>();
    }
    // Reduces the records to their times, so a whole schedule can be compared at once, order
    // included.
    static std::vector<Sdk::LocalTime> FireTimes(const std::vector<Sdk::NotificationRecord>& records) {
        std::vector<Sdk::LocalTime> times;
        for (const auto& r : records)
            times.push_back(r.Notification.FireTime);
        return times;
    }
    const Sdk::LocalTime T{std::chrono::seconds{1'700'000'000}};
};

TEST_F(Notifications, EachPushRowIsDueItsDelayAfterTheMomentOfScheduling) {
    // The clock is moved first, because the due times are worked out from it during SetLocalPush.
    Device().AdvanceTo(T);
    PushService::I().SetLocalPush();
    ASSERT_EQ(Device().Scheduled().size(), 2u);
    EXPECT_EQ(FireTimes(Device().Scheduled()), (std::vector<Sdk::LocalTime>{T + 1h, T + 24h}));
    const auto& first = Device().Scheduled()[0];
    EXPECT_EQ(first.ChannelId, "orv");
    EXPECT_EQ(first.Notification.Title, "Hearts are full");
    EXPECT_EQ(first.Notification.Text, "Come back and play");
    EXPECT_EQ(first.Notification.SmallIcon, "icon_small");
    EXPECT_EQ(first.Notification.Badge, 1);

    PushService::I().DeleteLocalPush();
    EXPECT_TRUE(Device().Scheduled().empty());
    // Delays count from the new call, not from the first one: half an hour later, the one-hour row
    // is due at T + 90min and the daily one at T + 24h 30min.
    Device().AdvanceTo(T + 30min);
    PushService::I().SetLocalPush();
    EXPECT_EQ(FireTimes(Device().Scheduled()), (std::vector<Sdk::LocalTime>{T + 90min, T + 24h + 30min}));
}

TEST_F(Notifications, AFireTimePassedShowsTheNotificationUntilTheNextCancel) {
    Device().AdvanceTo(T);
    PushService::I().SetLocalPush();
    // Two hours on, the one-hour row has moved from the scheduled list to the displayed one, while
    // the daily row still waits.
    Device().AdvanceTo(T + 2h);
    ASSERT_EQ(Device().Displayed().size(), 1u);
    EXPECT_EQ(Device().Displayed()[0].Notification.Title, "Hearts are full");
    ASSERT_EQ(Device().Scheduled().size(), 1u);
    EXPECT_EQ(Device().Scheduled()[0].Notification.Title, "A new day");

    // One cancel clears both lists, the notification on show and the one still to come.
    PushService::I().DeleteLocalPush(); // coming back
    EXPECT_TRUE(Device().Displayed().empty());
    EXPECT_TRUE(Device().Scheduled().empty());
}

TEST_F(Notifications, WithTheOptionOffOrNoRowsNothingIsScheduled) {
    // Changes the stored option only; both push rows are still there, so the empty schedule is due
    // to the option.
    PlayerOptionService::I().SetNoti(false);
    PushService::I().SetLocalPush();
    EXPECT_TRUE(Device().Scheduled().empty());

    // With the option on again, only the missing rows can explain the second empty schedule.
    PushService::I().SetSubscribe(true);
    SetMaster(R"({"push": [["id","time","title","desc"], []]})");
    PushService::I().SetLocalPush();
    EXPECT_TRUE(Device().Scheduled().empty());
}

TEST_F(Notifications, TheSwitchesAreStoredAndTheChannelRegisteredWhateverTheOption) {
    PushService::I().SetSubscribe(false);
    PushService::I().SetIsPushOnAppealed(true);
    ASSERT_EQ(Device().Channels().size(), 1u);
    const auto& channel = Device().Channels()[0];
    EXPECT_EQ(channel.Id, "orv");
    EXPECT_EQ(channel.Name, "Lumen Grove");
    EXPECT_EQ(channel.Description, "Lumen Grove");
    EXPECT_EQ(channel.Importance, Sdk::NotificationImportance::High);
    // Once from Start in the constructor and once from SetSubscribe(false) above. Both use the
    // same id, so the device still lists one channel.
    EXPECT_EQ(Device().Log().Count("RegisterChannel"), 2);

    // Start belongs to the constructor and does not run again here, so it cannot switch the option
    // back on before the check.
    Reopen();
    EXPECT_FALSE(PlayerOptionService::I().Noti());
    EXPECT_TRUE(PushService::I().IsPushOnAppealed());
}

} // namespace

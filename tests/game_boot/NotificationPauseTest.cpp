// Reminder notifications over whole runs of the game: scheduled when it goes to the background, due from the
// device's local clock at that moment, shown once the clock passes them, and cleared when it comes back.
#include <gtest/gtest.h>

#include <chrono>

#include "data/model/DBModel.h"
#include "sdk/Services.h"
#include "sdk/notifications/SimulatedLocalNotifications.h"
#include "tests/game_boot/BootFixture.h"

using Shared::Database::DBModel;

namespace {

class NotificationPause : public BootTest::BootFixture {
protected:
    static Sdk::SimulatedLocalNotifications& Device() {
        return Sdk::Services::Simulated<Sdk::SimulatedLocalNotifications>();
    }
    // The push rows' fire times for a pause at `at`.
    static std::vector<Sdk::LocalTime> DueFrom(Sdk::LocalTime at) {
        std::vector<Sdk::LocalTime> times;
        for (const auto& row : DBModel::I().Game.Push.Values())
            times.push_back(at + std::chrono::seconds(row->Time));
        return times;
    }
    static std::vector<Sdk::LocalTime> Scheduled() {
        std::vector<Sdk::LocalTime> times;
        for (const auto& r : Device().Scheduled())
            times.push_back(r.Notification.FireTime);
        return times;
    }
};

TEST_F(NotificationPause, APauseSchedulesFromTheDeviceClockAndAResumeClearsWhatFiredMeanwhile) {
    Boot();
    ASSERT_TRUE(BootFinished());
    ASSERT_GE(DBModel::I().Game.Push.Values().size(), 2u);
    const Sdk::LocalTime t{std::chrono::seconds{1'700'000'000}};
    Device().AdvanceTo(t);

    H().Runtime().SetPaused(true);
    EXPECT_EQ(Scheduled(), DueFrom(t));
    // The player stays away past the first reminder.
    const auto firstDue = Device().Scheduled()[0].Notification.FireTime;
    Device().AdvanceTo(firstDue + std::chrono::seconds(1));
    ASSERT_EQ(Device().Displayed().size(), 1u);
    EXPECT_EQ(Device().Displayed()[0].Notification.Title, DBModel::I().Game.Push.Values()[0]->Title);

    H().Runtime().SetPaused(false);
    EXPECT_TRUE(Device().Displayed().empty());
    EXPECT_TRUE(Device().Scheduled().empty());

    H().Runtime().SetPaused(true);
    EXPECT_EQ(Scheduled(), DueFrom(Device().LocalNow()));
}

} // namespace

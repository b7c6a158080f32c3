/*
 * Checks the simulated review, notification, platform, haptics and audio services. Review
 * operations are polled frame by frame until they are done. Notifications follow a device clock
 * that the tests move by hand with AdvanceTo, so no frames are run for them. The platform, haptics
 * and audio tests call the service directly and compare what it recorded or now reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "sdk/haptics/SimulatedHaptics.h"
#include "sdk/notifications/SimulatedLocalNotifications.h"
#include "sdk/platform/SimulatedAudioOutput.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "sdk/review/SimulatedReview.h"
#include "tests/sdk/SdkFixture.h"

using namespace Sdk;

namespace SdkTest {
namespace {

// Polls an operation frame by frame as the game's step sequence does; the number of frames it took.
template <typename Op> int FramesUntilDone(TestSupport::Harness& h, const Op& op) {
    int frames = 0;
    // An operation that is already done counts as 0 frames. The limit of 100 makes one that hangs
    // return a wrong count instead of looping forever.
    while (!op->IsDone() && frames < 100) {
        h.RunFrames(1);
        ++frames;
    }
    return frames;
}

class ReviewTest : public SdkFixture {
protected:
    SimulatedReview& review = Services::Simulated<SimulatedReview>();
};

TEST_F(ReviewTest, ARequestEndsAfterItsFramesAndItsInformationServesOneLaunch) {
    review.Controls().RequestFrames = 3;
    auto request = review.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(request->Result());
    EXPECT_EQ(FramesUntilDone(h, request), 3);
    EXPECT_EQ(request->Error(), ReviewError::None);
    ASSERT_TRUE(request->Result());

    auto launch = review.LaunchReviewFlow(*request->Result());
    // RequestFrames governs the launch as well, so it takes three frames too.
    EXPECT_EQ(FramesUntilDone(h, launch), 3);
    EXPECT_EQ(launch->Error(), ReviewError::None);
    // The information was used up by the first launch, so a second one with it ends in
    // InvalidRequest.
    auto again = review.LaunchReviewFlow(*request->Result());
    FramesUntilDone(h, again);
    EXPECT_EQ(again->Error(), ReviewError::InvalidRequest);
    // The refused launch is counted too.
    EXPECT_EQ(review.LaunchCount(), 2);
}

TEST_F(ReviewTest, ARequestErrorShowsOnlyOnceDoneAndGivesNoInformation) {
    review.Controls().RequestError = ReviewError::ServiceUnavailable;
    review.Controls().RequestFrames = 0; // still a later frame
    auto request = review.RequestReviewFlow();
    // Error reads None while the request is pending, so it means success only once IsDone is true.
    EXPECT_EQ(request->Error(), ReviewError::None);
    EXPECT_EQ(FramesUntilDone(h, request), 1);
    EXPECT_EQ(request->Error(), ReviewError::ServiceUnavailable);
    EXPECT_FALSE(request->Result());
    EXPECT_EQ(review.LaunchCount(), 0);

    // A negative frame count scripts a request that does not finish, unlike 0, which finishes on
    // the next frame.
    review.Controls().RequestFrames = -1;
    auto never = review.RequestReviewFlow();
    h.RunFrames(50);
    EXPECT_FALSE(never->IsDone());
}

class NotificationsTest : public SdkFixture {
protected:
    // Builds a time from plain seconds, so tests can write fire times as simple sums.
    static LocalTime At(long long s) { return LocalTime{std::chrono::seconds{s}}; }
    static LocalNotification Note(std::string title, long long fire) {
        return {title, "text", "icon_small", At(fire), 1};
    }
    std::vector<std::string> Titles(const std::vector<NotificationRecord>& list) {
        std::vector<std::string> out;
        for (auto& r : list)
            out.push_back(r.Notification.Title);
        return out;
    }
    SimulatedLocalNotifications& notes = Services::Simulated<SimulatedLocalNotifications>();
};

TEST_F(NotificationsTest, ChannelsAreInsertedOrReplacedById) {
    notes.RegisterChannel({"orv", "Old", "d", NotificationImportance::Default});
    // The same id as above: name, text and importance are replaced and the list keeps one entry.
    notes.RegisterChannel({"orv", "Lumen Grove", "Lumen Grove", NotificationImportance::High});
    ASSERT_EQ(notes.Channels().size(), 1u);
    EXPECT_EQ(notes.Channels()[0].Name, "Lumen Grove");
    EXPECT_EQ(notes.Channels()[0].Importance, NotificationImportance::High);
    // Ids of accepted notifications are above zero, so -1 cannot be mistaken for one.
    EXPECT_EQ(notes.Schedule(Note("lost", 10), "other"), -1) << "an unknown channel shows nothing";
    EXPECT_TRUE(notes.Scheduled().empty());
}

TEST_F(NotificationsTest, NotificationsAreDisplayedAsTheDeviceClockPassesTheirFireTime) {
    notes.RegisterChannel({"orv", "Lumen Grove", "Lumen Grove", NotificationImportance::High});
    const long long t = 1'700'000'000;
    // The clock is set first, so that the fire times below lie in its future.
    notes.AdvanceTo(At(t));
    int day = notes.Schedule(Note("day", t + 86400), "orv");
    int hour = notes.Schedule(Note("hour", t + 3600), "orv");
    EXPECT_GT(day, 0);
    EXPECT_NE(day, hour);
    // "day" was scheduled first and is listed first, although "hour" fires earlier: this list
    // keeps the order of scheduling.
    EXPECT_EQ(Titles(notes.Scheduled()), (std::vector<std::string>{"day", "hour"}));

    // One second short of the fire time shows nothing; reaching it exactly, at t + 3600, is enough
    // to display it.
    notes.AdvanceTo(At(t + 3599));
    EXPECT_TRUE(notes.Displayed().empty());
    notes.AdvanceTo(At(t + 3600));
    EXPECT_EQ(Titles(notes.Displayed()), std::vector<std::string>{"hour"});
    notes.Schedule(Note("soon", t + 4000), "orv");
    // One jump passes two fire times, t + 4000 and t + 86400. "soon" was scheduled last but must
    // be displayed before "day".
    notes.AdvanceTo(At(t + 90000));
    EXPECT_EQ(Titles(notes.Displayed()), (std::vector<std::string>{"hour", "soon", "day"}))
        << "in fire-time order";
    EXPECT_TRUE(notes.Scheduled().empty());
    EXPECT_EQ(notes.DeviceNow(), At(t + 90000));
}

TEST_F(NotificationsTest, TheTwoCancelCallsClearTheirOwnList) {
    notes.RegisterChannel({"orv", "n", "d", NotificationImportance::High});
    notes.AdvanceTo(At(0));
    notes.Schedule(Note("shown", 5), "orv");
    notes.Schedule(Note("waiting", 50), "orv");
    // Passes the fire time 5 but not 50, which leaves one notification in each list for the cancel
    // calls to tell apart.
    notes.AdvanceTo(At(10));
    notes.CancelAllScheduled();
    EXPECT_TRUE(notes.Scheduled().empty());
    EXPECT_EQ(notes.Displayed().size(), 1u);
    notes.CancelAllDisplayed();
    EXPECT_TRUE(notes.Displayed().empty());
    // Moves past 50, where the cancelled notification would have fired.
    notes.AdvanceTo(At(100));
    EXPECT_TRUE(notes.Displayed().empty()) << "a cancelled notification never fires";
}

class PlatformTest : public SdkFixture {
protected:
    SimulatedPlatform& platform = Services::Simulated<SimulatedPlatform>();
};

TEST_F(PlatformTest, OpensOnlyWebAndMailAddressesAndKeepsMailBodiesOutOfTheLog) {
    // The scheme is matched whatever its case, and an address with a line break is refused even
    // though it starts with https.
    struct Case {
        std::string Url;
        bool Opened;
    } cases[] = {{"https://example.com/terms", true},
                 {"HTTPS://example.com", true},
                 {"mailto:help@example.com?subject=Hi&body=id%3A1234", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://example.com/\nrm", false},
                 {"", false},
                 {"http://example.com", false}}; // the desktop opens encrypted pages only
    for (auto& c : cases)
        platform.OpenUrl(c.Url);
    std::vector<std::string> expected;
    for (auto& c : cases)
        if (c.Opened)
            expected.push_back(c.Url);
    EXPECT_EQ(h.Runtime().App().OpenedUrls(), expected);
    // Refused addresses are recorded as requested too: eight requests, of which three are opened.
    EXPECT_EQ(platform.RequestedUrls().size(), std::size(cases));
    // Index 2 is the mail case, so a case inserted before it would shift this check. What follows
    // the question mark, subject and body alike, is replaced by "...".
    EXPECT_EQ(platform.Log().Entries()[2].Args[0], "mailto:help@example.com?...");
}

TEST_F(PlatformTest, DeviceFactsFollowTheirControls) {
    // Whatever leads up to the zone database folder is cut off, including the leading colon; a
    // bare zone id passes through unchanged.
    EXPECT_EQ(SimulatedPlatform::ZoneIdFromPath(":/usr/share/zoneinfo/Europe/Berlin"), "Europe/Berlin");
    EXPECT_EQ(SimulatedPlatform::ZoneIdFromPath("Asia/Tokyo"), "Asia/Tokyo");
    h.Runtime().App().TimeZoneId = "Europe/Paris";
    EXPECT_EQ(platform.TimeZoneId(), "Europe/Paris");
    // The service's own control takes precedence over the zone set on the app, which still says
    // Europe/Paris.
    platform.Controls().TimeZoneId = "Europe/Zurich";
    EXPECT_EQ(platform.TimeZoneId(), "Europe/Zurich");

    auto id = platform.AdvertisingId();
    EXPECT_TRUE(id.Ok());
    EXPECT_EQ(id.Id.size(), 36u);
    EXPECT_EQ(platform.AdvertisingId().Id, id.Id) << "one id per run";
    // A scripted error applies even though an id has already been given out in this run.
    platform.Controls().AdvertisingIdError = "limited";
    EXPECT_FALSE(platform.AdvertisingId().Ok());

    h.Runtime().App().Version = "1.2.0";
    EXPECT_EQ(platform.AppVersion(), "1.2.0");
    EXPECT_FALSE(platform.OsDescription().empty());
    EXPECT_EQ(platform.InternetReachability(), NetworkReachability::Wifi);
    // The request is just noted on the app, so the test goes on and can check it.
    platform.Quit();
    EXPECT_TRUE(h.Runtime().App().QuitRequested());
}

TEST_F(SdkFixture, HapticsAndAudioRecordWhatTheyWereAsked) {
    auto& haptics = Services::Simulated<SimulatedHaptics>();
    for (auto kind : {HapticKind::Heavy, HapticKind::Medium, HapticKind::Light, HapticKind::Selection})
        haptics.Play(kind);
    haptics.Vibrate(40);
    std::vector<std::string> lines;
    // Comparing whole lines covers the order of the calls, the names of the kinds and the
    // vibration's argument at once.
    for (auto& e : haptics.Log().Entries())
        lines.push_back(e.ToString());
    EXPECT_EQ(lines, (std::vector<std::string>{"Play(Heavy)", "Play(Medium)", "Play(Light)",
                                               "Play(Selection)", "Vibrate(40)"}));

    auto& audio = Services::Simulated<SimulatedAudioOutput>();
    // The two volumes get different values, so a mix-up between them would show. Both 0 and 0.5
    // are exact as floats, which allows EXPECT_EQ.
    audio.SetBgmVolume(0);
    audio.SetSeVolume(0.5f);
    audio.PauseBgm();
    EXPECT_EQ(audio.BgmVolume(), 0.0f);
    EXPECT_EQ(audio.SeVolume(), 0.5f);
    EXPECT_TRUE(audio.IsBgmPaused());
    audio.UnpauseBgm();
    EXPECT_FALSE(audio.IsBgmPaused());
}

} // namespace
} // namespace SdkTest

// The store-review prompt: once per app version while the parameter allows it, the flag cleared before the
// store is asked, and a failing request or launch ending the prompt quietly.
#include <gtest/gtest.h>

#include "data/model/DBModel.h"
#include "sdk/review/SimulatedReview.h"
#include "shop_services/review/ReviewService.h"
#include "tests/shop_services/ShopFixture.h"

using Shared::Database::DBModel;

namespace {

// The number goes into the JSON as it is; the tests use 1 for allowed and 0 for off.
std::string Master(int canReview) {
    return R"({"parameter": [["id","keyword","number"], [], [1,"can_review_Android",)" +
           std::to_string(canReview) + R"(], [2,"show_review_stage",3]]})";
}

class ReviewPrompt : public ShopTest::ShopFixture {
protected:
    // Both conditions are met at the start, parameter and flag, so a test only has to take one
    // away.
    ReviewPrompt() : ShopFixture(Master(1)) { SetEnableReview(true); }
    static Sdk::SimulatedReview& Store() { return Sdk::Services::Simulated<Sdk::SimulatedReview>(); }
    // Reads the row held in memory. To prove that a change reached the database, a test has to
    // Reopen first.
    static bool EnableReview() { return DBModel::I().Player.PlayerInfo.Value()->EnableReview; }
    // As the version service leaves it after a new app version.
    static void SetEnableReview(bool value) {
        DBModel::I().Player.PlayerInfo.Value()->EnableReview = value;
        // Without the save the change would stay in memory and be lost at the next Reopen.
        DBModel::I().Player.PlayerInfo.SaveAll();
    }
    // True means only that the routine ended within five virtual seconds, since TimeToEnd gives -1
    // otherwise. Whether the store was asked has to be read from its log.
    bool Prompt() { return TimeToEnd(ReviewService::I().ShowReviewPopup(), 5.0) >= 0.0; }
};

TEST_F(ReviewPrompt, TheFirstPromptRunsTheStoreFlowAndNoSecondComesUntilTheNextVersion) {
    ASSERT_TRUE(Prompt());
    EXPECT_EQ(Store().Log().Names(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow"}));
    EXPECT_FALSE(EnableReview());

    Reopen(); // cleared in the database, not only in the cache
    EXPECT_FALSE(EnableReview());
    ASSERT_TRUE(Prompt());
    EXPECT_EQ(Store().Log().Entries().size(), 0u);

    SetEnableReview(true); // an app update
    ASSERT_TRUE(Prompt());
    EXPECT_EQ(Store().LaunchCount(), 1);
}

TEST_F(ReviewPrompt, WithTheParameterOffOrMissingNothingIsAskedAndTheFlagStays) {
    const std::string masters[] = {Master(0), "{}"};
    // Nothing is asked and the flag is not touched, so the second master can follow without a
    // Reopen.
    for (const auto& master : masters) {
        SetMaster(master);
        ASSERT_TRUE(Prompt());
        EXPECT_EQ(Store().Log().Entries().size(), 0u);
        EXPECT_TRUE(EnableReview());
    }
}

TEST_F(ReviewPrompt, AFailingRequestOrLaunchEndsThePromptAndStillCountsAsTheOne) {
    struct Case {
        const char* Name;
        Sdk::ReviewError Request, Launch;
        int Launches;
    };
    // A failed request never gets to the launch, hence 0; a launch that fails has still been made
    // and counts as 1.
    const Case cases[] = {
        {"request fails", Sdk::ReviewError::ServiceUnavailable, Sdk::ReviewError::None, 0},
        {"launch fails", Sdk::ReviewError::None, Sdk::ReviewError::InternalError, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Gives fresh counts and error settings, so the errors are set after it. The flag has to
        // be raised again too, because the case before left it cleared in the database.
        Reopen();
        SetEnableReview(true);
        Store().Controls().RequestError = c.Request;
        Store().Controls().LaunchError = c.Launch;
        ASSERT_TRUE(Prompt());
        EXPECT_EQ(Store().Log().Count("RequestReviewFlow"), 1);
        EXPECT_EQ(Store().LaunchCount(), c.Launches);
        EXPECT_FALSE(EnableReview());
        ASSERT_TRUE(Prompt());
        // Still one request after the second prompt: the failed attempt has used up the flag.
        EXPECT_EQ(Store().Log().Count("RequestReviewFlow"), 1);
    }
}

} // namespace

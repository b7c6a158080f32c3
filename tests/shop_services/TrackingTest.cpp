// The tracking-authorisation manager over the platform's tracking stand-in: made once from its template,
// kept across scene loads, and each answer of the platform published (or refused) as the game reads it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "sdk/Services.h"
#include "sdk/tracking/SimulatedTrackingAuthorization.h"
#include "shop_services/consent/AttManager.h"
#include "tests/shop_services/ShopFixture.h"

namespace {

// Drives the tracking manager through simulated platform answers and checks what it publishes,
// keeps and clears. The fixture registers the manager's template before a test can ask for
// AttManager::I(), then loads a scene. Request is the round trip behind the answer tests:
// subscribe, ask, run frames, hand back what arrived. Tests script the platform through
// Platform().Controls() first, call the manager second, and read the platform's call log last.
class Tracking : public ShopTest::ShopFixture {
protected:
    Tracking() : ShopFixture("{}") {
        AttManager::RegisterTemplate(H().Runtime());
        H().LoadScene("Home", [](Engine::Scene&) {});
    }
    static Sdk::SimulatedTrackingAuthorization& Platform() {
        return Sdk::Services::Simulated<Sdk::SimulatedTrackingAuthorization>();
    }
    // The records published for one request, after the platform has had time to answer.
    std::vector<AttStatusDto> Request(AttManager& att) {
        std::vector<AttStatusDto> published;
        // The subscription comes before the request, so a record published inside the call itself
        // would be caught by the check for an early answer.
        auto sub =
            att.AttPopupAsObservable().Subscribe([&](const AttStatusDto& d) { published.push_back(d); });
        att.OnAttRequest();
        EXPECT_TRUE(published.empty()) << "the platform answers on a later frame";
        H().RunFrames(2);
        // The handler writes into a local vector by reference, so it must be gone before the
        // method returns.
        sub.Dispose();
        return published;
    }
};

TEST_F(Tracking, OneManagerIsMadeFromItsTemplateAndKeptAcrossSceneLoads) {
    EXPECT_EQ(H().Scenes().FindFirstObjectOfType<AttManager>(), nullptr) << "nothing makes one before use";
    AttManager* att = AttManager::I();
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(att->GetGameObject().Name(), "AttManager");
    EXPECT_EQ(AttManager::I(), att);

    H().LoadScene("InGame", [](Engine::Scene&) {});
    EXPECT_EQ(AttManager::I(), att);
    // A second copy, as a scene holding one would bring, removes itself.
    Engine::WeakRef<AttManager> second =
        Engine::RefOf(Engine::GameObject::Create("Copy")->AddComponent<AttManager>());
    // The copy needs a frame to remove itself; the weak reference then reads null where a plain
    // pointer would dangle.
    H().RunFrames(1);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(AttManager::I(), att);
}

TEST_F(Tracking, EachAnswerOfThePlatformIsPublishedAsTheGameReadsIt) {
    struct Case {
        std::string Answer;
        std::optional<AttStatus> Published; // none: refused, nothing published
        bool Triggered = false;
    };
    // Matching is exact: a change of case or one trailing space is refused, just like a word
    // outside the three accepted ones. Refused rows leave Triggered at its default, since the loop
    // does not read it for them.
    const Case cases[] = {
        {"AUTHORIZED", AttStatus::AUTHORIZED, true},
        {"DENIED", AttStatus::DENIED, false},
        {"OTHER", AttStatus::OTHER, false},
        {"authorized", std::nullopt},
        {"AUTHORIZED ", std::nullopt},
        {"RESTRICTED", std::nullopt},
        {"", std::nullopt},
    };
    AttManager* att = AttManager::I();
    ASSERT_NE(att, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE("answer [" + c.Answer + "]");
        // The rows share one manager, so each refused answer is compared with what the row before
        // it left. After the "OTHER" row, the four refused ones must all still read OTHER.
        const AttStatus before = att->LastAnsweredStatus();
        Platform().Controls().Answer = c.Answer;
        auto published = Request(*att);
        if (!c.Published) {
            EXPECT_TRUE(published.empty());
            EXPECT_EQ(att->LastAnsweredStatus(), before) << "a refused answer keeps the last status";
            // Published holds no value here, so the checks below, which dereference it, must be
            // skipped.
            continue;
        }
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(published[0].attStatus, *c.Published);
        EXPECT_EQ(published[0].isAuthorizationTriggered, c.Triggered);
        EXPECT_EQ(att->LastAnsweredStatus(), *c.Published);
        EXPECT_EQ(att->GetAttStatus(), *c.Published) << "the platform keeps the answer as its status";
    }
    // Refused answers still cost a request: three accepted and four refused rows make 7.
    EXPECT_EQ(Platform().Log().Count("RequestAuthorization"), 7);
}

TEST_F(Tracking, WithoutATrackingPromptThePlatformIsAuthorisedWithNoIdentifier) {
    AttManager* att = AttManager::I();
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(att->GetAttStatus(), AttStatus::AUTHORIZED);
    EXPECT_EQ(att->GetIdfa(), "");
    EXPECT_FLOAT_EQ(att->GetIosVersion(), 0.0f);
    EXPECT_NEAR(TimeToEnd(att->ShowAttPopup(), 1.0), H().FrameSeconds(), 1e-4)
        << "the popup step only waits a frame";
    att->OpenTrackingSettings();
    EXPECT_FALSE(att->IsOpenTrackingSettings()) << "no settings page to open";
    EXPECT_EQ(Platform().Log().Count("OpenTrackingSettings"), 1);

    // The status is set directly, with no request made, so this checks only how the manager
    // translates it.
    Platform().Controls().Status = "NOT_DETERMINED";
    EXPECT_EQ(att->GetAttStatus(), AttStatus::OTHER) << "an unknown platform status reads as OTHER";
}

TEST_F(Tracking, TheSettingsFlagClearsWhenTheAppComesBack) {
    Platform().Controls().HasSettingsPage = true;
    AttManager* att = AttManager::I();
    ASSERT_NE(att, nullptr);
    att->OpenTrackingSettings();
    EXPECT_TRUE(att->IsOpenTrackingSettings());
    // Pausing alone must leave the flag set; it is the resume two lines down that clears it.
    H().Runtime().SetPaused(true);
    EXPECT_TRUE(att->IsOpenTrackingSettings());
    H().Runtime().SetPaused(false);
    EXPECT_FALSE(att->IsOpenTrackingSettings());
}

TEST_F(Tracking, AnAnswerAfterTheManagerWentReachesNothing) {
    // The half-second delay leaves room to destroy the manager between request and answer; running
    // 1.0 s afterwards takes the clock past the moment the answer falls due.
    Platform().Controls().AnswerDelay = 0.5;
    AttManager* att = AttManager::I();
    ASSERT_NE(att, nullptr);
    int heard = 0;
    att->AttPopupAsObservable().Subscribe([&](const AttStatusDto&) { ++heard; });
    att->OnAttRequest();
    Engine::GameObject::Destroy(&att->GetGameObject());
    H().RunSeconds(1.0);
    EXPECT_EQ(heard, 0);
    EXPECT_NE(AttManager::I(), nullptr) << "the next use makes a new one";
}

} // namespace

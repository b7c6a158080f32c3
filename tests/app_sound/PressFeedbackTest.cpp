// The press path of buttons: the re-press guard, the click sound and the medium vibration, and the
// player's sound and vibration options.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/button/ObservableExtension.h"
#include "app/sound/KelAudioManager.h"
#include "app/vibration/KelVibrateManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/Services.h"
#include "sdk/haptics/SimulatedHaptics.h"
#include "tests/support/Harness.h"

namespace {

// The managers read these through callbacks whenever they ask, so a test can change them between
// clicks without rebuilding the scene.
struct Options {
    bool Sound = true;
    bool Vibe = true;
};

// Builds both feedback managers and two buttons over simulated services. The reset comes before
// the scene is built, so the haptics log starts empty, and is repeated at the end so that no calls
// carry over into another test.
class PressFeedback : public ::testing::Test {
protected:
    PressFeedback() {
        Sdk::Services::Reset();
        // The members' null initialisers have already run when the constructor body starts, so the
        // pointers that Build stores here are not overwritten.
        h.LoadScene("Press", [this](Engine::Scene&) { Build(); });
    }
    ~PressFeedback() override { Sdk::Services::Reset(); }

    void Build() {
        {
            auto* obj = Engine::GameObject::Create("KelAudioManager");
            audio = obj->AddComponent<KelAudioManager>();
            se = Engine::GameObject::Create("SE", &obj->GetTransform())->AddComponent<Engine::AudioSource>();
            audio->seSource = Engine::RefOf(se);
            audio->IsSoundOn = [this] { return options.Sound; };
        }
        {
            vibrate = Engine::GameObject::Create("KelVibrateManager")->AddComponent<KelVibrateManager>();
            vibrate->IsVibeOn = [this] { return options.Vibe; };
        }
        first = Engine::GameObject::Create("First")->AddComponent<Engine::Button>();
        second = Engine::GameObject::Create("Second")->AddComponent<Engine::Button>();
    }

    // Clicks `button` after `gap` seconds; returns whether the click sound started in that frame.
    bool ClickAfter(Engine::Button* button, double gap) {
        // A zero gap runs no frame at all, so the click follows directly on whatever the test did
        // before.
        if (gap > 0)
            h.RunSeconds(gap);
        // Sampled after the gap, so that an effect ending during the wait cannot hide a new one;
        // only a rise caused by this click counts.
        const int before = se ? se->PlayingOneShots() : 0;
        button->OnClick.Invoke();
        return se && se->PlayingOneShots() > before;
    }
    // A running total since the services were reset, so tests that click several times compare
    // differences.
    int Vibrations() { return Sdk::Services::Simulated<Sdk::SimulatedHaptics>().Log().Count("Play"); }

    TestSupport::Harness h;
    Options options;
    KelAudioManager* audio = nullptr;
    Engine::AudioSource* se = nullptr;
    KelVibrateManager* vibrate = nullptr;
    Engine::Button* first = nullptr;
    Engine::Button* second = nullptr;
};

TEST_F(PressFeedback, ASecondPressWithinTheGuardIsDroppedWithItsSoundAndVibration) {
    struct Case {
        double Gap;
        int Actions;
    };
    // The two gaps lie on either side of the guard: after 0.2 s the second press is dropped,
    // leaving one action, and after 0.31 s it passes, making two. Sound and vibration must follow
    // the same count.
    for (const Case c : {Case{0.2, 1}, Case{0.31, 2}}) {
        SCOPED_TRACE(c.Gap);
        int actions = 0;
        auto sub = ObservableExtension::SubscribeAsBtn(*first, [&] { ++actions; });
        h.RunSeconds(1.0); // clear of any earlier window
        const int vibrationsBefore = Vibrations();
        int sounds = ClickAfter(first, 0) ? 1 : 0;
        sounds += ClickAfter(first, c.Gap) ? 1 : 0;
        EXPECT_EQ(actions, c.Actions);
        EXPECT_EQ(sounds, c.Actions);
        EXPECT_EQ(Vibrations() - vibrationsBefore, c.Actions);
        // Ends the subscription before the next case adds its own; otherwise one click would run
        // two handlers, the older one writing to a counter that has gone out of scope.
        sub.Dispose();
    }
    auto* play = Sdk::Services::Simulated<Sdk::SimulatedHaptics>().Log().Last("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->ToString(), "Play(Medium)");
}

TEST_F(PressFeedback, EachButtonHasItsOwnGuard) {
    int actions = 0;
    ObservableExtension::SubscribeAsBtn(*first, [&] { ++actions; }).AddTo(first);
    ObservableExtension::SubscribeAsBtn(*second, [&] { ++actions; }).AddTo(second);
    ClickAfter(first, 0);
    // A gap of 0.1 s is shorter than the one that drops a repeated press on a single button, so
    // two actions show that the guard is not shared.
    ClickAfter(second, 0.1);
    EXPECT_EQ(actions, 2);
}

TEST_F(PressFeedback, TheOptionsSilenceOnlyTheirOwnFeedback) {
    struct Case {
        Options Set;
        bool Sound;
        bool Vibe;
    };
    int actions = 0;
    ObservableExtension::SubscribeAsBtn(*first, [&] { ++actions; }).AddTo(first);
    const Case cases[] = {
        {{false, false}, false, false}, {{false, true}, false, true}, {{true, false}, true, false}};
    // The 0.5 s gap is clear of the guard, so each click goes through and any missing sound or
    // vibration is due to the option alone. The action runs in all three cases.
    for (const auto& c : cases) {
        options = c.Set;
        const int before = Vibrations();
        const int actionsBefore = actions;
        EXPECT_EQ(ClickAfter(first, 0.5), c.Sound);
        EXPECT_EQ(Vibrations() - before, c.Vibe ? 1 : 0);
        EXPECT_EQ(actions, actionsBefore + 1);
    }
}

TEST_F(PressFeedback, APressPlaysItsSoundThenVibratesThenActs) {
    std::vector<std::string> order;
    audio->IsSoundOn = [&] { // asked more than once on the way to the source
        // Repeated questions in a row are stored once; a sound question after the vibration would
        // add a further entry and fail the comparison.
        if (order.empty() || order.back() != "sound")
            order.push_back("sound");
        return true;
    };
    vibrate->IsVibeOn = [&] {
        // The click sound has already started when the vibration is asked for.
        order.push_back(se->PlayingOneShots() > 0 ? "vibrate after sound" : "vibrate");
        return true;
    };
    // The baseline lets the action tell whether this click's vibration has already been logged
    // when it runs.
    const int vibrationsBefore = Vibrations();
    ObservableExtension::SubscribeAsBtn(*first, [&] {
        order.push_back(Vibrations() > vibrationsBefore ? "act after vibration" : "act");
    }).AddTo(first);
    ClickAfter(first, 0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"sound", "vibrate after sound", "act after vibration"}));
}

// With neither manager in the scene, a press must skip its feedback and still run the action.
TEST(PressWithoutManagersTest, TheActionStillRuns) {
    Sdk::Services::Reset();
    TestSupport::Harness h;
    Engine::Button* button = nullptr;
    h.LoadScene("Bare", [&](Engine::Scene&) {
        button = Engine::GameObject::Create("Button")->AddComponent<Engine::Button>();
    });
    int actions = 0;
    ObservableExtension::SubscribeAsBtn(*button, [&] { ++actions; }).AddTo(button);
    button->OnClick.Invoke();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Sdk::Services::Simulated<Sdk::SimulatedHaptics>().Log().Count("Play"), 0);
}

} // namespace

/*
 * Checks how finger movement becomes directions, presses and pinch distances. The direction rules
 * are plain functions, run through tables. The touch component is driven by pointer events handed
 * straight to its trigger, while the harness clock supplies the hold times and lists collect what
 * it reports. The finger tracker keeps static state between calls, so its test resets it at both
 * ends and feeds it one list of touches per update.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/gesture/KelLightningTouch.h"
#include "app/gesture/PointerEventTrigger.h"
#include "app/gesture/TouchManager.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "tests/support/Harness.h"

using Dir = KelLightningTouch::Direction;

namespace {

// An empty Expected means that the movement has no direction.
struct DirCase {
    glm::vec2 Move;
    std::optional<Dir> Expected;
};

TEST(Gestures, DragDirectionFollowsTheAxesPastTheThreshold) {
    // The longer axis decides once it passes the threshold of 5, with positive y as up: (-9, 6) is
    // Left although both axes pass. Equal axes give no direction, so (6, 6) yields nothing.
    const DirCase cases[] = {
        {{6, 6}, std::nullopt}, {{6, 3}, Dir::Right}, {{-2, 8}, Dir::Up},
        {{4, -9}, Dir::Down},   {{-7, 1}, Dir::Left}, {{5, 5}, std::nullopt},
        {{-9, 6}, Dir::Left},   {{6, -8}, Dir::Down}, {{0, 0}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KelLightningTouch::DragDirection(c.Move, 5.0f), c.Expected) << c.Move.x << "," << c.Move.y;
}

TEST(Gestures, FlickDirectionPointsTheWayTheFingerWent) {
    // Move = end - begin.
    const DirCase cases[] = {
        {{-10, 3}, Dir::Left},  {{10, -3}, Dir::Right}, {{2, 9}, Dir::Up},       {{-1, -6}, Dir::Down},
        {{4, 1}, std::nullopt}, {{6, 6}, Dir::Up},      {{-5, 0}, std::nullopt},
    };
    // Here a tie goes to the vertical axis, so (6, 6) is Up, where a drag has no direction. A
    // movement of exactly the threshold, (-5, 0), is too short.
    const glm::vec2 begin{100, 100};
    for (const auto& c : cases)
        EXPECT_EQ(KelLightningTouch::FlickDirection(begin, begin + c.Move, 5.0f), c.Expected)
            << c.Move.x << "," << c.Move.y;
}

// Builds one touch pad and records what its three streams report. The streams are subscribed here,
// while each test enables the inputs it needs.
class LightningTouch : public ::testing::Test {
protected:
    LightningTouch() {
        h.LoadScene("Touch", [this](Engine::Scene&) {
            touch = Engine::GameObject::Create("Pad")->AddComponent<KelLightningTouch>();
        });
        // The scene builder adds just the touch component; the trigger beside it is made by that
        // component, as the first test confirms.
        trigger = touch->GetComponent<PointerEventTrigger>();
        subs.Add(touch->OnFlick().Subscribe([this](Dir d) { flicks.push_back(d); }));
        subs.Add(touch->OnDrag().Subscribe([this](Dir d) { drags.push_back(d); }));
        subs.Add(touch->OnPress().Subscribe([this](Engine::Unit) { ++presses; }));
    }
    // Calls the trigger directly, with no screen hit test, so the position may be any value.
    void Down(glm::vec2 at) {
        Engine::PointerEventData e;
        e.Position = at;
        trigger->OnPointerDown(e);
    }
    void Up(glm::vec2 at) {
        Engine::PointerEventData e;
        e.Position = at;
        trigger->OnPointerUp(e);
    }

    // Each frame lasts 0.05 s, which the hold times in the tests below are counted from.
    TestSupport::Harness h{0.05f};
    KelLightningTouch* touch = nullptr;
    PointerEventTrigger* trigger = nullptr;
    std::vector<Dir> flicks, drags;
    int presses = 0;
    // Declared last and so destroyed first: the subscriptions go before the lists and the counter
    // that their handlers write to.
    Engine::Rx::CompositeDisposable subs;
};

TEST_F(LightningTouch, AFlickCountsOnlyWithinItsTime) {
    ASSERT_NE(trigger, nullptr) << "made by the component";
    touch->EnableOnDown();
    touch->EnableTouchUp();
    touch->EnableFlick();
    Down({100, 100});
    // A hold of 0.2 s still counts as a flick. The move is (-10, -3), so the horizontal axis wins
    // and the result is Left.
    h.RunSeconds(0.2);
    Up({90, 97});
    EXPECT_EQ(flicks, std::vector<Dir>{Dir::Left});
    Down({100, 100});
    h.RunSeconds(0.25);
    Up({90, 97});
    EXPECT_EQ(flicks.size(), 1u) << "0.25 s is a drag, not a flick";
    // Releasing clears the flag even when the hold was too long for a flick.
    EXPECT_FALSE(touch->IsPointerDown);
}

TEST_F(LightningTouch, EachEnableAddsASubscription) {
    touch->EnableDrag();
    // Enabling twice is not ignored: the single drag event below is reported two times. Calling
    // code should enable each input once.
    touch->EnableDrag();
    Engine::PointerEventData e;
    e.Delta = {6, 3};
    trigger->OnBeginDrag(e);
    EXPECT_EQ(drags, (std::vector<Dir>{Dir::Right, Dir::Right}));
}

TEST_F(LightningTouch, APressFiresOncePerHoldAfterItsThreshold) {
    touch->EnableOnDown();
    touch->EnableTouchUp();
    // The first hold lasts 0.1 s, short of 0.12. The second adds one frame of 0.05 s to it, and
    // the total of 0.15 s fires the press.
    touch->SetPressTimeThreshold(0.12f);
    Down({1, 1});
    h.RunFrames(2); // 0.1 s: not yet
    Up({1, 1});
    EXPECT_EQ(presses, 0);
    Down({1, 1});
    h.RunFrames(1); // the earlier hold's time counts toward this one
    EXPECT_EQ(presses, 1);
    h.RunFrames(5);
    EXPECT_EQ(presses, 1);
}

// Builds one touch as the input system would report it, with the fields the tracker test needs.
Engine::Touch Finger(int id, glm::vec2 at, Engine::TouchPhase phase) {
    Engine::Touch t;
    t.FingerId = id;
    t.Position = at;
    t.Phase = phase;
    return t;
}

TEST(TouchManagerTest, TracksFingersByIdAndMeasuresThePinch) {
    using Engine::TouchPhase;
    // The state is static and could hold fingers from an earlier test in the same process.
    TouchManager::ResetTouchInfo();
    TouchManager::UpdateTouchIds({});
    EXPECT_EQ(TouchManager::GetPosition(), TouchManager::INVAILD_POSITION);
    EXPECT_EQ(TouchManager::GetPhase(), TouchManager::ControlPhase::None);

    TouchManager::UpdateTouchIds({Finger(3, {10, 10}, TouchPhase::Began)});
    EXPECT_EQ(TouchManager::BeganTouchIds(), std::vector<int>{3});
    // A pinch needs two fingers, so one finger gives the invalid marker.
    EXPECT_EQ(TouchManager::GetPinchDistance(), TouchManager::INVAILD_PINCH_DISTANCE);
    EXPECT_EQ(TouchManager::GetPhase(), TouchManager::ControlPhase::Began);

    TouchManager::UpdateTouchIds(
        {Finger(3, {10, 10}, TouchPhase::Stationary), Finger(5, {40, 50}, TouchPhase::Began)});
    EXPECT_EQ(TouchManager::BeganTouchIds(), std::vector<int>{5});
    // From (10, 10) to (40, 50) is 30 across and 40 up, hence 50.
    EXPECT_FLOAT_EQ(TouchManager::GetPinchDistance(), 50.0f);
    EXPECT_EQ(TouchManager::GetPhase(), TouchManager::ControlPhase::Moved);

    // An ended finger stays for its frame and leaves at the next update.
    TouchManager::UpdateTouchIds(
        {Finger(3, {12, 10}, TouchPhase::Ended), Finger(5, {40, 50}, TouchPhase::Moved)});
    EXPECT_EQ(TouchManager::GetPhase(), TouchManager::ControlPhase::Ended);
    ASSERT_TRUE(TouchManager::GetTouchInfo(3));
    EXPECT_TRUE(TouchManager::GetTouchInfo(3)->IsTouchEnd);
    // Finger 3 is missing from this list and is dropped. Finger 5 is cancelled, so no position is
    // left to report.
    TouchManager::UpdateTouchIds({Finger(5, {40, 52}, TouchPhase::Canceled)});
    EXPECT_FALSE(TouchManager::GetTouchInfo(3));
    EXPECT_EQ(TouchManager::GetPhase(), TouchManager::ControlPhase::None);
    EXPECT_EQ(TouchManager::GetPosition(), TouchManager::INVAILD_POSITION);
    TouchManager::ResetTouchInfo();
}

} // namespace

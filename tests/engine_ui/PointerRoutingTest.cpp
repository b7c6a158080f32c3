/*
 * Checks which object receives a pointer press on a canvas, and when a press and release become a
 * button click. The fixture builds one canvas with one button and counts its clicks; the tests
 * then put blockers, groups, a scroll view or a world object in play and compare the counts.
 * Pointer input is queued and takes effect while frames run, so a tap has to be followed by frames
 * before its result is read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// A 540 x 960 screen with a button in the middle of a canvas, built in a loaded scene so paths resolve.
class Taps : public ::testing::Test {
protected:
    TestSupport::Harness H;
    Button* Ok = nullptr;
    GameObject* CanvasObj = nullptr;
    int Clicks = 0;
    // The button's middle: it covers x 170 to 370 and y 440 to 520, one unit being one pixel at
    // this screen size.
    const glm::vec2 Centre{270, 480};

    void SetUp() override {
        H.Runtime().App().SetScreenSize(540, 960);
        H.LoadScene("Ui", [this](Scene&) {
            CanvasObj = UiFactory::CreateCanvas("Canvas", 0, {540, 960});
            Ok = UiFactory::CreateButton("Ok", &CanvasObj->GetTransform(), "OK", {200, 80});
        });
        Ok->OnClick.AddListener([this] { ++Clicks; });
    }
    EventSystem& Events() { return H.Runtime().GetSystem<EventSystem>(); }
    // Runs the frames that carry out the tap, so callers can check results straight away.
    void Tap(glm::vec2 p) {
        Events().TapScreenPoint(p);
        H.RunFrames(2);
    }
};

TEST_F(Taps, ATapOnTheButtonClicksItAndOneBesideItDoesNot) {
    Tap(Centre);
    EXPECT_EQ(Clicks, 1);
    // The button is 200 wide, so 101 to the right of its middle is x 371, one pixel past its edge.
    Tap(Centre + glm::vec2(101, 0));
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Events().TapObject("Canvas/Ok"));
    H.RunFrames(2);
    EXPECT_EQ(Clicks, 2);
    EXPECT_FALSE(Events().TapObject("Canvas/Missing"));
}

TEST_F(Taps, AnActiveBlockerAboveSwallowsTheTapUntilItGoesOrLetsTapsThrough) {
    auto* blocker = UiFactory::CreateBlocker("Blocker", &CanvasObj->GetTransform());
    Tap(Centre);
    EXPECT_EQ(Clicks, 0) << "the blocker has no handler and takes the tap";
    EXPECT_EQ(Events().TopObjectAt(Centre), &blocker->GetGameObject());
    auto* group = blocker->GetGameObject().AddComponent<CanvasGroup>();
    group->BlocksRaycasts = false;
    Tap(Centre);
    EXPECT_EQ(Clicks, 1);
    // Put back first, so that the next click can come from the blocker being inactive and from
    // nothing else.
    group->BlocksRaycasts = true;
    blocker->GetGameObject().SetActive(false);
    Tap(Centre);
    EXPECT_EQ(Clicks, 2);
    blocker->GetGameObject().SetActive(true);
    blocker->RaycastTarget = false;
    Tap(Centre);
    EXPECT_EQ(Clicks, 3);
}

TEST_F(Taps, AHigherSortingOrderCanvasIsOnTopWhateverItsCreationOrder) {
    auto* over = UiFactory::CreateCanvas("Over", 10, {540, 960});
    UiFactory::CreateBlocker("Blocker", &over->GetTransform());
    Tap(Centre);
    EXPECT_EQ(Clicks, 0);
    // Below the first canvas's order of 0, so the blocker now lies under the button.
    over->GetComponent<Canvas>()->SortingOrder = -1;
    Tap(Centre);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Taps, NoClickWhenDisabledOrReleasedElsewhere) {
    Ok->SetInteractable(false);
    Tap(Centre);
    EXPECT_EQ(Clicks, 0);
    Ok->SetInteractable(true);
    CanvasObj->AddComponent<CanvasGroup>()->Interactable = false;
    Tap(Centre);
    EXPECT_EQ(Clicks, 0) << "a non-interactable group above";
    CanvasObj->GetComponent<CanvasGroup>()->Interactable = true;
    auto& input = H.Runtime().GetSystem<InputSystem>();
    // Down and up get a frame each so the pressed state can be seen between them; the up lands at
    // x 570, well off the button.
    input.QueuePointer(PointerPhase::Down, 0, Centre);
    H.RunFrames(1);
    EXPECT_TRUE(Ok->IsPressed());
    input.QueuePointer(PointerPhase::Up, 0, Centre + glm::vec2(300, 0));
    H.RunFrames(1);
    EXPECT_FALSE(Ok->IsPressed());
    EXPECT_EQ(Clicks, 0) << "released off the button";
}

TEST_F(Taps, DraggingAButtonInsideAScrollViewScrollsAndCancelsTheClick) {
    auto* scroll = UiFactory::CreateScrollView("List", &CanvasObj->GetTransform(), {300, 400});
    for (int i = 0; i < 8; ++i)
        UiFactory::CreateButton("Row" + std::to_string(i), &scroll->Content()->GetTransform(), "Row",
                                {300, 100});
    Ok->GetGameObject().SetActive(false);
    // The fourth row: still inside the view after the content moves up by more than a row.
    auto* row = scroll->Content()->GetTransform().GetChild(3)->GetGameObject().GetComponent<Button>();
    int rowClicks = 0;
    row->OnClick.AddListener([&] { ++rowClicks; });
    // Places the rows, so that the centre read below is the row's real position.
    Canvas::ForceUpdateCanvases();
    glm::vec2 onRow = row->GetComponent<RectTransform>()->WorldCenter();
    H.Runtime().GetSystem<InputSystem>().SimulateDrag(onRow, onRow + glm::vec2(0, 120), 6);
    H.RunFrames(8);
    EXPECT_EQ(rowClicks, 0);
    EXPECT_GT(scroll->Content()->AnchoredPosition().y, 100.0f) << "the content followed the finger up";
    // The centre is read again because the drag moved the row: it began 300 to 400 below the
    // view's top, and 120 further up is 180 to 280.
    Events().TapScreenPoint(row->GetComponent<RectTransform>()->WorldCenter());
    H.RunFrames(2);
    EXPECT_EQ(rowClicks, 1) << "a plain tap on the row still clicks";
}

// A 3D hit source standing in for the physics ray caster.
struct FakeWorldCaster : IPointerRaycaster {
    GameObject* Target = nullptr;
    int Asked = 0;
    // Ignores the position and adds the same hit for any point, so whether the ball gets a press
    // depends on what the UI takes first.
    void RaycastPointer(const glm::vec2&, std::vector<RaycastResult>& hits) override {
        ++Asked;
        hits.push_back({RefOf(Target), {}, 1.0f});
    }
};

struct DownCounter : Component, IPointerDownHandler {
    int Downs = 0;
    void OnPointerDown(PointerEventData&) override { ++Downs; }
};

TEST_F(Taps, WorldObjectsGetThePressOnlyWhereNoUiTakesIt) {
    FakeWorldCaster caster;
    auto* ball = GameObject::Create("Ball");
    auto* handler = ball->AddComponent<DownCounter>();
    caster.Target = ball;
    Events().AddRaycaster(&caster);
    Tap(Centre);
    EXPECT_EQ(handler->Downs, 0) << "the button is over the ball";
    EXPECT_EQ(Clicks, 1);
    Tap({20, 20});
    EXPECT_EQ(handler->Downs, 1);
    // The caster is a local registered by address, so it has to be taken out before the test
    // returns, as the fixture's runtime outlives it.
    Events().RemoveRaycaster(&caster);
    Tap({20, 20});
    EXPECT_EQ(handler->Downs, 1);
}

TEST_F(Taps, ClickStreamsAndListenersEndWhenAskedOrWithTheButton) {
    int streamed = 0;
    auto sub = Ok->OnClickAsObservable().Subscribe([&](Unit) { ++streamed; });
    Tap(Centre);
    EXPECT_EQ(streamed, 1);
    sub.Dispose();
    Tap(Centre);
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(Clicks, 2);
    auto sub2 = Ok->OnClickAsObservable().Subscribe([&](Unit) { ++streamed; });
    // Ends the fixture's counter and the stream together, while the dispose above ended the stream
    // alone.
    Ok->OnClick.RemoveAllListeners();
    Tap(Centre);
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(streamed, 1);
    GameObject::Destroy(&Ok->GetGameObject());
    H.RunFrames(1);
    sub2.Dispose(); // the button has gone: nothing to touch
    Tap(Centre);
    EXPECT_EQ(Clicks, 2);
}

} // namespace

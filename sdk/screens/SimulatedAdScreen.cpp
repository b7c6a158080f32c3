/*
 * Draws a full-screen ad page from ScreenKit pieces and runs a countdown on it. Show builds the
 * page anew, keeps weak references to the root and the status line, and copies the callbacks into
 * the button listeners. The AdCountdown component on the root rewrites the status line until its
 * time is up, and MarkRewardEarned stops it early to show the reward text. Neither the countdown's
 * end nor a press closes the page here; that takes a call to Hide.
 */
#include "sdk/screens/SimulatedAdScreen.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/screens/ScreenKit.h"

namespace Sdk {

namespace {

const Engine::Color Backdrop{0.08f, 0.10f, 0.22f, 1.0f};
const Engine::Color Creative{0.95f, 0.62f, 0.16f, 1.0f};
const Engine::Color CloseGray{0.25f, 0.25f, 0.30f, 1.0f};
const Engine::Color Muted{0.75f, 0.78f, 0.90f, 1.0f};

// Counts the ad's seconds down on its status line (unscaled time: the game may slow its own clock).
class AdCountdown final : public Engine::Component {
public:
    double Remaining = 0.0;
    std::string DoneText;
    Engine::WeakRef<Engine::Text> Label;

protected:
    // Once Remaining reaches zero the early return leaves the label alone, so the done text is
    // written once and later text from MarkRewardEarned stays.
    void Update() override {
        if (Remaining <= 0.0)
            return;
        Remaining -= Engine::Time::UnscaledDelta();
        // Rounding up keeps the display at 1 or more while time is left: 2.1 seconds reads 3, and
        // 0.4 reads 1.
        if (auto* label = Label.Get())
            label->SetText(Remaining > 0.0
                               ? "Ad ends in " + std::to_string(static_cast<int>(std::ceil(Remaining)))
                               : DoneText);
    }
};

} // namespace

// The canvas survives scene loads, so it has to be taken down with its owner.
SimulatedAdScreen::~SimulatedAdScreen() {
    Hide();
}

void SimulatedAdScreen::Show(const AdScreenRequest& request, AdScreenCallbacks callbacks) {
    // Removes a page still showing; otherwise overwriting _root below would leave the old one on
    // screen with nothing to hide it.
    Hide();
    using namespace ScreenKit;
    const bool rewarded = request.Format == AdFormat::Rewarded;
    auto* root = MakeOverlayCanvas(RootName, SortingOrder);
    _root = Engine::RefOf(root);

    // The whole page takes taps: a tap on it is a click on the ad.
    auto* page = AddPanel(root, "Page", Backdrop, {0, 0}, {1, 1});
    page->GetGameObject().AddComponent<Engine::Button>()->OnClick.AddListener([onClick = callbacks.OnClick] {
        if (onClick)
            onClick();
    });
    auto* pageObject = &page->GetGameObject();
    AddLabel(pageObject, "Kind", rewarded ? "SIMULATED REWARDED VIDEO" : "SIMULATED INTERSTITIAL", 44, Muted,
             {0.05f, 0.84f}, {0.72f, 0.90f}, Engine::TextAnchor::MiddleLeft);
    auto* creative = AddPanel(pageObject, "Creative", Creative, {0.1f, 0.36f}, {0.9f, 0.74f});
    AddLabel(&creative->GetGameObject(), "Headline", "Test Ad", 120, Engine::Colors::White, {0, 0.45f},
             {1, 0.85f});
    AddLabel(&creative->GetGameObject(), "Line", "No real ad is shown in this build", 40,
             Engine::Colors::White, {0.05f, 0.15f}, {0.95f, 0.40f});
    if (rewarded) {
        // Composed now because the request is not kept after Show; MarkRewardEarned displays it
        // later.
        _rewardText = "Reward earned: " + std::to_string(request.RewardAmount) + " " + request.RewardLabel;
        AddLabel(pageObject, "Reward",
                 "Watch to the end for " + std::to_string(request.RewardAmount) + " " + request.RewardLabel,
                 44, Engine::Colors::White, {0.05f, 0.26f}, {0.95f, 0.32f});
    }
    auto* status =
        AddLabel(pageObject, "Status", "", 56, Engine::Colors::White, {0.05f, 0.16f}, {0.95f, 0.23f});
    _status = Engine::RefOf(status);

    auto* countdown = root->AddComponent<AdCountdown>();
    countdown->Remaining = request.Seconds;
    countdown->DoneText = rewarded ? "Video finished" : "Ad finished";
    countdown->Label = _status;
    // Fills the line before the countdown's first Update. It is also the only write of the done
    // text for an ad of zero seconds, since Update then returns at once.
    status->SetText(request.Seconds > 0
                        ? "Ad ends in " + std::to_string(static_cast<int>(std::ceil(request.Seconds)))
                        : countdown->DoneText);

    AddButton(pageObject, "Close", "Close", CloseGray, {0.74f, 0.84f}, {0.95f, 0.90f},
              [onClose = callbacks.OnClose] {
                  if (onClose)
                      onClose();
              });
}

void SimulatedAdScreen::MarkRewardEarned() {
    // Does nothing when no page is up, since the status reference is then empty.
    if (auto* status = _status.Get()) {
        // Stopping the countdown keeps its next Update from replacing the reward text.
        if (auto* countdown = Root() ? Root()->GetComponent<AdCountdown>() : nullptr)
            countdown->Remaining = 0.0;
        status->SetText(_rewardText);
    }
}

void SimulatedAdScreen::Hide() {
    ScreenKit::DestroyRoot(_root);
    _status.Reset();
}

} // namespace Sdk

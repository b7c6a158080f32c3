/*
 * Connects the wheel to the two buttons. While the arrow swings, each multiplier it reports
 * rewrites the reward label; stopping it fixes the amount, and the close event is raised by a tap
 * or by the timer.
 */
#include "outgame/roulette/RoulettePanel.h"

#include "app/button/ObservableExtension.h"
#include "engine/rx/FrameStreams.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kel::Roulette {

std::string FormatNumber(const std::string& pattern, long long value) {
    std::string out = pattern;
    // Only the first placeholder is replaced, so "${0} is enough" with 10 becomes "$10 is enough";
    // a pattern without one comes back unchanged.
    if (auto at = out.find("{0}"); at != std::string::npos)
        out.replace(at, 3, std::to_string(value));
    return out;
}

Engine::Rx::Observable<Engine::Unit> RoulettePanel::OnClickRouletteRewardBtn() const {
    auto* button = _rewardBtn.Get();
    return button ? button->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>();
}

void RoulettePanel::SetRewardText(const std::string& text) {
    if (auto* label = _rewardBtnText.Get())
        label->SetText(text);
}

void RoulettePanel::Init(int coinCount) {
    _coinCount = coinCount;
    if (auto* label = _closeBtnText.Get())
        label->SetText(FormatNumber(CloseText, coinCount));
    if (auto* roulette = _roulette.Get()) {
        // The wheel is built before its events are set, and before SetEvent below reads its
        // current multiplier.
        roulette->Create();
        roulette->SetEvent();
    }
    SetEvent();
}

void RoulettePanel::SetEvent() {
    if (auto* close = _closeBtn.Get())
        ObservableExtension::SubscribeAsBtn(*close, [this] {
            // Once the player has chosen to close, the reward can no longer be tapped.
            if (auto* reward = _rewardBtn.Get())
                reward->SetInteractable(false);
            _onClickCloseBtn.OnNext();
        }).AddTo(this);
    if (auto* roulette = _roulette.Get()) {
        roulette->OnUpdateBonusRate()
            .Subscribe([this](int m) {
                // Widened before multiplying, so a large coin count cannot overflow int.
                SetRewardText(FormatNumber("+{0}", static_cast<long long>(m) * _coinCount));
            })
            .AddTo(this);
        SetRewardText(
            FormatNumber("+{0}", static_cast<long long>(roulette->CurrentMagnifyRate()) * _coinCount));
    }
}

int RoulettePanel::StopRoulette() {
    auto* roulette = _roulette.Get();
    // Without a wheel the multiplier is 1, which leaves the plain coins. With 10 coins and x3 the
    // label turns from "+30" to "30".
    int m = roulette ? roulette->StopArrow() : 1;
    if (auto* reward = _rewardBtn.Get())
        reward->SetInteractable(false);
    SetRewardText(FormatNumber("{0}", static_cast<long long>(m) * _coinCount));
    if (auto* label = _closeBtnText.Get())
        label->SetText(NextStageText);
    return m;
}

void RoulettePanel::StartAutoClose(float seconds) {
    // A second call replaces the pending timer, so the close event isn't raised by both.
    _autoClose.Dispose();
    _autoClose = Engine::Rx::Timer(seconds).Subscribe([this](long long) { _onClickCloseBtn.OnNext(); });
    _autoClose.AddTo(this);
}

} // namespace Kel::Roulette

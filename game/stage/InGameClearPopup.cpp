/*
 * Fills the clear popup and plays its entrance. Init must come before Show: it stores the
 * win-streak model, hides the gift box and the emojis and blocks input. Show lifts the block once
 * the popup reports that it is shown, and presents either the rising badge or one random emoji.
 */
#include "game/stage/InGameClearPopup.h"

#include <random>

#include "app/sound/KelAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/stage/StageStyle.h"
#include "outgame/gift_box/GiftBoxAnimView.h"
#include "outgame/win_streak/WinStreakModel.h"
#include "outgame/win_streak_badge/WinStreakVM.h"

namespace ProjectName::InGame {

namespace {
// Any entry of a list; none of an empty one.
template <typename T> const T* PickOne(const std::vector<T>& list) {
    if (list.empty())
        return nullptr;
    // Being static, the generator is seeded once for each element type, and later picks continue
    // its sequence.
    static std::minstd_rand random(std::random_device{}());
    // The distribution includes both bounds, so three entries give an index from 0 to 2; on an
    // empty list size() - 1 would wrap around.
    return &list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
}
} // namespace

Engine::Rx::Observable<Engine::Unit>
InGameClearPopup::ClickOf(const Engine::WeakRef<Engine::Button>& button) {
    return ClickStream(button, _never);
}

void InGameClearPopup::Init(const InGameClearData& data,
                            std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak) {
    BasePopup::Init();
    _data = data;
    _winStreakModel = std::move(winStreak);
    if (auto* badge = _winStreak.Get(); badge && _winStreakModel)
        badge->Init(_winStreakModel);
    // No title words keeps the template's title.
    if (auto* title = _title.Get())
        if (const auto* word = PickOne(_titleWords))
            title->SetText(*word);
    if (auto* coins = _clearRewardCoinText.Get())
        coins->SetText("+" + std::to_string(data.ClearRewardCoin));
    if (auto* gift = _rewardReciveAnim.Get())
        gift->SetActive(false);
    for (const auto& emoji : _emojies)
        if (auto* e = emoji.Get())
            e->SetActive(false);
    SetInput(false);
}

void InGameClearPopup::Show() {
    Engine::WeakRef<InGameClearPopup> self = Engine::RefOf(this);
    // Subscribed before BasePopup::Show so that the event cannot pass unheard; the weak reference
    // covers a popup that is gone by then.
    OnShow()
        .Subscribe([self](Engine::Unit) {
            if (auto* me = self.Get())
                me->SetInput(true);
        })
        .AddTo(this);
    BasePopup::Show();
    auto* badge = _winStreak.Get();
    // The badge and an emoji exclude each other: without a badge, a model or a pending count-up,
    // the badge is hidden and an emoji takes its place.
    if (badge && _winStreakModel && _winStreakModel->IsPlayAddAnim()) {
        badge->PlayUpAnim();
    } else {
        if (badge)
            badge->SetActive(false);
        if (const auto* emoji = PickOne(_emojies))
            if (auto* e = emoji->Get())
                e->SetActive(true);
    }
    if (auto* audio = KelAudioManager::I())
        audio->PlaySE("ingame_clear");
}

void InGameClearPopup::SetInput(bool enable) {
    if (auto* block = _inputBlock.Get())
        block->SetActive(!enable);
}

} // namespace ProjectName::InGame

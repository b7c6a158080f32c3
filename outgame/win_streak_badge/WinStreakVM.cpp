/*
 * Drives the badge by copying the model's counts into its texts, switching its title, best label
 * and thunder objects, and starting an animator state for idle, count-up or reset. Those three
 * plays read _prop when called and do nothing while it is null, so a changed count shows up only
 * at the next play. Scene parts are held weakly, and a part that is gone is skipped.
 */
#include "outgame/win_streak_badge/WinStreakVM.h"

#include "app/anim/AnimatorExt.h"
#include "app/sound/KelAudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Kel::WinStreak {

const int WinStreakVM::IdleHash = Engine::Animator::StringToHash("Idle");
const int WinStreakVM::IdleZeroHash = Engine::Animator::StringToHash("IdleZero");
const int WinStreakVM::UpHash = Engine::Animator::StringToHash("Up");
const int WinStreakVM::UpFromZeroHash = Engine::Animator::StringToHash("UpFromZero");
const int WinStreakVM::ConfirmResetHash = Engine::Animator::StringToHash("ConfirmReset");

namespace {

void SetShown(const Engine::WeakRef<Engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.Get())
        o->SetActive(shown);
}

void SetText(const Engine::WeakRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get())
        t->SetText(value);
}

} // namespace

void WinStreakVM::Init(std::shared_ptr<WinStreakModel> model) {
    // Must come before the move below, which empties `model`; a null model hides the badge.
    SetActive(model && model->IsUnlock());
    VM::Init(std::move(model));
}

void WinStreakVM::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void WinStreakVM::PlayIdleAnim() {
    if (!_prop || !_prop->IsUnlock())
        return;
    SetTitle(false);
    SetBestLabel(_prop->IsBestCount());
    SetThunderEffect(_prop->CurrentCount() > 0);
    SetText(_currentCount, std::to_string(_prop->CurrentCount()));
    // A count of 0 plays IdleZero with the thunder off; from 1 up it is Idle with the thunder on.
    if (auto* anim = _anim.Get())
        anim->Play(_prop->CurrentCount() >= 1 ? IdleHash : IdleZeroHash);
}

void WinStreakVM::PlayUpAnim() {
    if (!_prop)
        return;
    SetText(_prevCount, std::to_string(_prop->PrevCount()));
    SetText(_currentCount, std::to_string(_prop->CurrentCount()));
    auto self = Engine::RefOf(this);
    // Going from 0 to 1 plays UpFromZero, from 3 to 4 plays Up. The callback holds a weak
    // reference because the badge may be gone when it runs.
    AnimatorExt::Play(_anim.Get(), _prop->PrevCount() > 0 ? UpHash : UpFromZeroHash, [self] {
        if (auto* vm = self.Get())
            vm->SetThunderEffect(true);
    });
}

void WinStreakVM::PlayComfirmResetAnim() {
    if (!_prop)
        return;
    SetTitle(true);
    SetBestLabel(_prop->IsBestCount());
    SetThunderEffect(false);
    PlaySE(_confirmResetSe, ConfirmResetSeDelay);
    // With a streak of 5 the two texts hold "0" and "5".
    SetText(_prevCount, "0");
    SetText(_currentCount, std::to_string(_prop->CurrentCount()));
    if (auto* anim = _anim.Get())
        anim->Play(ConfirmResetHash);
}

void WinStreakVM::PlaySE(const std::string& clip, float delay) {
    auto* audio = KelAudioManager::I();
    if (!audio || clip.empty())
        return;
    _seTween.Kill();
    // The clip name is copied and the manager looked up again, since neither is sure to outlast
    // the delay.
    _seTween = Engine::Tweens::DelayedCall(delay, [clip] {
                   if (auto* a = KelAudioManager::I())
                       a->PlaySE(clip);
               }).SetLink(this);
}

void WinStreakVM::SetTitle(bool shown) {
    SetShown(_title, shown);
}
void WinStreakVM::SetBestLabel(bool shown) {
    SetShown(_bestLabel, shown);
}
void WinStreakVM::SetThunderEffect(bool shown) {
    SetShown(_thunderEffect, shown);
}

} // namespace Kel::WinStreak

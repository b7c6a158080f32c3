#pragma once

#include <string>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "outgame/win_streak/WinStreakModel.h"

namespace Engine {
class Animator;
class GameObject;
class Text;
} // namespace Engine

namespace Kel::WinStreak {

// The win-streak badge: idle on the home panel, counting up in the clear popup, warning of the loss in the
// failure and quit popups. Hidden while the streak is locked.
class WinStreakVM : public Shared::MVVM::VM<WinStreakModel> {
public:
    static const int IdleHash;
    static const int IdleZeroHash;
    static const int UpHash;
    static const int UpFromZeroHash;
    static const int ConfirmResetHash;
    static constexpr float ConfirmResetSeDelay = 0.3f;

    Engine::WeakRef<Engine::Animator> _anim;
    Engine::WeakRef<Engine::GameObject> _title;
    Engine::WeakRef<Engine::Text> _currentCount;
    Engine::WeakRef<Engine::Text> _prevCount;
    Engine::WeakRef<Engine::GameObject> _bestLabel;
    Engine::WeakRef<Engine::GameObject> _thunderEffect;
    // Clip name under "SE"; empty for none.
    std::string _confirmResetSe;

    // Shown only when the model is unlocked.
    void Init(std::shared_ptr<WinStreakModel> model) override;
    void SetActive(bool active);
    void PlayIdleAnim();
    void PlayUpAnim();
    void PlayComfirmResetAnim();
    // Cancels a sound still waiting, then plays the clip after `delay` seconds (dropped with the badge).
    void PlaySE(const std::string& clip, float delay);
    void PlayHideAnim() {}
    virtual void SetTitle(bool shown);
    virtual void SetBestLabel(bool shown);
    virtual void SetThunderEffect(bool shown);

private:
    Engine::Tween _seTween;
};

} // namespace Kel::WinStreak

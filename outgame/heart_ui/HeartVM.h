#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/rx/Observable.h"
#include "outgame/heart_ui/HeartModel.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

class HeartRecoveryPopup;

// The header's hearts: count, countdown ("MAX" when full), unlimited icon and "+" button; owns the refill
// popup (at most one open).
class HeartVM : public Shared::MVVM::VM<HeartModel> {
public:
    static inline const std::string MaxText = "MAX";

    Engine::WeakRef<Engine::Button> _addButton;
    Engine::WeakRef<Engine::Text> _heartCountText;
    Engine::WeakRef<Engine::GameObject> _heartCountPlus;
    Engine::WeakRef<Engine::GameObject> _infiniteIcon;
    Engine::WeakRef<Engine::Text> _timerText;
    Engine::Color _defaultHeratCountColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _overflowHeratCountColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    Engine::Rx::Observable<Engine::Unit> OnClickAdd() const;

    void Bind() override;
    // The "+" shows when isShow and, unless forced, only below the maximum.
    void SetAddIcon(bool isShow, bool isForce);
    // The open popup, or a new one; a press refills when the player can, else runs onShop (closing the
    // popup only when isCloseAtShop).
    HeartRecoveryPopup* ShowHeartRecoveryPopup(std::function<void()> onShop, bool isCloseAtShop);
    void HideHeartRecoveryPopup();
    void UpdateHeartRecoveryPopup();
    HeartRecoveryPopup* RecoveryPopup() const { return _recoveryPopup.Get(); }

    // "mm:ss" below an hour, "hh:mm:ss" below a day, else "dd:hh:mm:ss".
    static std::string FormatRemainTime(std::int64_t seconds);

private:
    void SetHeartCountText(int count);
    void SetInfiniteIcon(bool isInfinite);
    void SetRemainTime(std::int64_t seconds);
    void RecoveryOrShop(const std::function<void()>& onShop, bool isCloseAtShop);
    std::string RemainText(std::int64_t seconds) const;

    Engine::WeakRef<HeartRecoveryPopup> _recoveryPopup;
};

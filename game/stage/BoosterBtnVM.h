#pragma once

#include <memory>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "game/stage/BoosterBtnModel.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace ProjectName::InGame {

class InGameBoosterBuyPopup;

// A booster button of the stage's footer: its icon, stock or plus sign, lock; a press takes one use from
// the stock, or opens the purchase offer (coins or a video) when the stock is empty.
class BoosterBtnVM : public Shared::MVVM::VM<BoosterBtnModel> {
public:
    Engine::WeakRef<Engine::Button> _btn;
    Engine::WeakRef<Engine::Image> _icon;
    Engine::WeakRef<Engine::Text> _countText;
    Engine::WeakRef<Engine::GameObject> _plusIcon;
    Engine::WeakRef<Engine::GameObject> _lockLabel;
    Engine::WeakRef<Engine::GameObject> _lockCover;
    Engine::WeakRef<Engine::GameObject> _fingerIcon;

    void Init(std::shared_ptr<BoosterBtnModel> model) override;
    void Bind() override;
    void SetEvent() override;
    // The purchase offer for one use; null when its template is missing.
    InGameBoosterBuyPopup* ShowBuyPopup();
    void SetTutorial(bool enable);

private:
    void OnPress();
};

} // namespace ProjectName::InGame

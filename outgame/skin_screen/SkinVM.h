#pragma once

#include <functional>
#include <vector>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "outgame/skin_screen/SkinModel.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace Engine

class SkinCellVM;

namespace Kel::Skin {

// The unlock overlay: the new skin with a close button, brought in by the animator state "Show" and taken
// away by "Hide". The close button answers only once "Show" has ended.
class SkinUnlockAnimView : public Engine::Component {
public:
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";

    Engine::WeakRef<Engine::Animator> _anim;
    Engine::WeakRef<Engine::Image> _skin;
    Engine::WeakRef<Engine::Button> _closeBtn;
    void Init();
    void Show(const std::string& thumbPath);
    void Hide();
    bool IsShown() const;
    int ShowCount = 0;

private:
    void SetCloseInteractable(bool on);
    // Each show or hide outdates the end of the one before (a skin may arrive while the overlay hides).
    int _serial = 0;
};

// The skin screen: piece and background tabs over their lists.
class SkinVM : public Shared::MVVM::VM<SkinModel> {
public:
    Engine::WeakRef<Engine::Button> _pieceTab;
    Engine::WeakRef<Engine::Button> _bgTab;
    Engine::WeakRef<Engine::RectTransform> _pieceList;
    Engine::WeakRef<Engine::RectTransform> _bgList;
    // Where the cells go (the lists' scrolled contents); the lists themselves when unset.
    Engine::WeakRef<Engine::RectTransform> _pieceContent;
    Engine::WeakRef<Engine::RectTransform> _bgContent;
    std::function<SkinCellVM*(Engine::Transform*)> _cellTemplate;
    Engine::WeakRef<SkinUnlockAnimView> _unlockAnim;

    void Init(std::shared_ptr<SkinModel> model) override;
    void Bind() override;
    void SetEvent() override;
    // Equips the cell's skin and shows it in the overlay.
    void PlaySkinUnlockAnim(const std::shared_ptr<SkinCellModel>& cell);
    SkinCellVM* CellView(int skinId) const;

private:
    std::vector<Engine::WeakRef<SkinCellVM>> _cells;
};

} // namespace Kel::Skin

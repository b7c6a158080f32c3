/*
 * Ties the widgets of one skin cell to its model and offers two event streams, one for buying and
 * one for equipping. The name and thumbnail references must be set before Init, which reads them
 * once. A widget that is not set is passed over, so a cell can do without it.
 */
#pragma once

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/rx/Subject.h"
#include "outgame/skin_screen/SkinCellModel.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

// One cell of the skin list: name, thumbnail and one button that buys, selects or shows the equipped mark.
class SkinCellVM : public Shared::MVVM::VM<SkinCellModel> {
public:
    Engine::WeakRef<Engine::Text> _name;
    Engine::WeakRef<Engine::Image> _skinImg;
    // Stands in for the thumbnail when the skin may not be previewed or has no usable path.
    const char* _lockSkinSprite = "Sprites/SkinThumb/lock";
    Engine::WeakRef<Engine::Button> _btn;
    Engine::WeakRef<Engine::Text> _btnText;
    Engine::WeakRef<Engine::GameObject> _btnCoinIcon;
    Engine::WeakRef<Engine::Text> _equipText;
    Engine::WeakRef<Engine::Image> _bg;
    // One background tint for each StateType value, picked in ShowState.
    Engine::Color _notAppearColor{0.80f, 0.80f, 0.84f, 1.0f};
    Engine::Color _appearColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _unequipColor{0.90f, 0.96f, 0.90f, 1.0f};
    Engine::Color _equipColor{1.0f, 0.90f, 0.55f, 1.0f};

    void Init(std::shared_ptr<SkinCellModel> model) override;
    void Bind() override;
    void SetEvent() override;
    Engine::Rx::Observable<std::shared_ptr<SkinCellModel>> OnUnlock() const {
        return _onUnlock.AsObservable();
    }
    Engine::Rx::Observable<std::shared_ptr<SkinCellModel>> OnEquip() const { return _onEquip.AsObservable(); }

private:
    void ShowState(SkinCellModel::StateType state);
    // Private, so that other code can subscribe but not send events.
    Engine::Rx::Subject<std::shared_ptr<SkinCellModel>> _onUnlock;
    Engine::Rx::Subject<std::shared_ptr<SkinCellModel>> _onEquip;
};

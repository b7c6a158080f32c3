#pragma once

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Observable.h"
#include "outgame/header/CoinModel.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace ProjectName::Common {

// The header's coin widget: icon, count and add button.
class CoinVM : public Shared::MVVM::VM<CoinModel> {
public:
    Engine::WeakRef<Engine::Button> _addButton;
    Engine::WeakRef<Engine::Image> _icon;
    Engine::WeakRef<Engine::Text> _countText;

    void Bind() override;
    Engine::Rx::Observable<Engine::Unit> OnClickAdd() const;
    Engine::RectTransform* GetIconRect() const;
};

} // namespace ProjectName::Common

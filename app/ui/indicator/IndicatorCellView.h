#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
}

namespace Shared::UI::Indicator {

// One page dot: its image shows the on or the off sprite.
class IndicatorCellView : public Engine::Component {
public:
    Engine::WeakRef<Engine::Image> _img;
    Engine::SpritePtr _onImg;
    Engine::SpritePtr _offImg;

    virtual void SetOn(bool isOn);
    bool IsOn() const { return _isOn; }

private:
    bool _isOn = false;
};

} // namespace Shared::UI::Indicator

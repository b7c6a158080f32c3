#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/rx/Subject.h"

namespace ProjectName::InGame {

// Turns a pointer going down on this object's collider into OnClick (balls and ropes use it). The stage
// scene's pointer routing, or a test, calls OnPointerDown.
class ClickDetector : public Engine::Component {
public:
    virtual void OnPointerDown() { OnClick.OnNext(Engine::Unit{}); }
    Engine::Rx::Subject<Engine::Unit> OnClick;
};

} // namespace ProjectName::InGame

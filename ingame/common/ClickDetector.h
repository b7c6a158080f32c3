#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventHandlers.h"

namespace ProjectName::InGame {

// Turns a pointer going down on this object's collider into OnClick (balls and ropes use it). The physics
// raycaster routes taps here when no UI element is over the point.
class ClickDetector : public Engine::Component, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(Engine::PointerEventData& /*data*/) override { OnPointerDown(); }
    virtual void OnPointerDown() { OnClick.OnNext(Engine::Unit{}); }
    Engine::Rx::Subject<Engine::Unit> OnClick;
};

} // namespace ProjectName::InGame

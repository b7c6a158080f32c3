#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventHandlers.h"

// The pointer events of its own object as streams: down, up and the start of a drag (a drag handler, so
// the event system lets this object take drags).
class PointerEventTrigger : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler {
public:
    Engine::Rx::Observable<Engine::PointerEventData> OnPointerDownAsObservable() const { return _down; }
    Engine::Rx::Observable<Engine::PointerEventData> OnPointerUpAsObservable() const { return _up; }
    Engine::Rx::Observable<Engine::PointerEventData> OnBeginDragAsObservable() const { return _beginDrag; }

    void OnPointerDown(Engine::PointerEventData& data) override { _down.OnNext(data); }
    void OnPointerUp(Engine::PointerEventData& data) override { _up.OnNext(data); }
    void OnBeginDrag(Engine::PointerEventData& data) override { _beginDrag.OnNext(data); }
    void OnDrag(Engine::PointerEventData&) override {}

private:
    Engine::Rx::Subject<Engine::PointerEventData> _down, _up, _beginDrag;
};
